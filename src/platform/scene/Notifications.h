#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

struct Notification {
    static void Describe(Description<Notification>& d);

    Ref<Component> sender;
    std::string name;
    /// Named members, or null.
    Value table;
};

/// The application's publish and subscribe centre.
namespace Notifications {

/// From now on, posting `name` calls the observer's described operation of that name, which takes the Notification or
/// nothing. An observer on an inactive object is passed over, and a destroyed one is dropped.
void Observe(Component& observer, const std::string& name);
void Post(Component* sender, const std::string& name, Value table = {});

}  // namespace Notifications
}  // namespace nextstop
