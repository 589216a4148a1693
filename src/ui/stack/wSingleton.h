#pragma once

#include "platform/scene/Find.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

/// The base of a component T of which a scene has one. The first wins; later ones destroy their object.
template <class T>
class wSingleton : public Component {
public:
    /// Null when the scene has none.
    static T* Instance() {
        if (!m_instance()) m_instance() = Find<T>();
        return m_instance();
    }

    void OnCreate() override {
        if (!m_instance()) m_instance() = static_cast<T*>(this);
        if (m_instance() != this) Destroy(object());
    }

protected:
    static Ref<T>& m_instance() { return InstanceSlot<T>(); }
};

}  // namespace nextstop
