#pragma once

#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

/// True until the first attempt to find or make the one T.
template <class T>
bool& FirstInit() {
    struct Slot {
        bool first = true;
    };
    return State<Slot>().first;
}

/// The recorded T, else one in the world, else what `create` makes. Once one has been found or made, no other is: the
/// answer is then null when it is gone, so that nothing brings a service back while the game shuts down.
template <class T>
T* FindOrCreateOnce(Object& (*create)()) {
    Ref<T>& instance = InstanceSlot<T>();
    if (!instance) {
        instance = Find<T>();
        if (instance) FirstInit<T>() = false;
    }
    if (!instance && std::exchange(FirstInit<T>(), false)) instance = create().template Require<T>();
    return instance;
}

}  // namespace nextstop
