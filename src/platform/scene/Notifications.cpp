/*
 * Keeps a list of component references for each name, and calls the operation of that name on each
 * of them when the name is posted. A name's list is cleared of null references each time it is
 * looked up, for observing and for posting.
 */
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

struct Centre {
    std::map<std::string, std::vector<Ref<Component>>> observers;
};

std::vector<Ref<Component>>& LivingObservers(const std::string& name) {
    std::vector<Ref<Component>>& observers = State<Centre>().observers[name];
    std::erase(observers, nullptr);
    return observers;
}

}  // namespace

void Notification::Describe(Description<Notification>& d) {
    d.Field("sender", &Notification::sender).Field("name", &Notification::name).Field("table", &Notification::table);
}

void Notifications::Observe(Component& observer, const std::string& name) {
    if (!observer.Type().FindMethod(name, 0) && !observer.Type().FindMethod(name, 1)) {
        throw DataError(fmt::format("{} observes \"{}\" but has no such operation", observer.Type().name, name));
    }
    AddOnce(LivingObservers(name), &observer);
}

void Notifications::Post(Component* sender, const std::string& name, Value table) {
    const Value notification = ToValue(Notification{sender, name, std::move(table)});
    // Loops over a copy, since an operation may itself observe or post this name and so change the
    // list. The null test catches an observer that an earlier one destroyed during this loop.
    for (const Ref<Component>& observer : std::vector(LivingObservers(name))) {
        if (observer) observer->Receive(name, notification);
    }
}

}  // namespace nextstop
