#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The application's slot for the one T, for components that have an instance. A destroyed one reads as null.
template <class T>
Ref<T>& InstanceSlot() {
    return State<Ref<T>>();
}

/// A new object that survives scene loads.
inline Object& CreateKeptObject(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

}  // namespace nextstop
