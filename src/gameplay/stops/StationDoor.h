#pragma once

#include "platform/physics/Listeners.h"
#include "ui/tween/UITween.h"

namespace nextstop {

/// Opens a station's two doors for whatever enters its trigger.
class StationDoor : public Component, public TriggerListener {
public:
    static void Describe(Description<StationDoor>& d) { d.Field("doors", &StationDoor::doors); }

    std::vector<Ref<UITween>> doors;

    /// Steps out of its parent, so that it stays when that goes.
    void OnCreate() override {
        if (const Object* parent = object().Parent()) object().SetParent(parent->Parent());
    }
    void OnTriggerEnter(Collider&) override {
        doors.at(0)->Show();
        doors.at(1)->Show();
    }
};

}  // namespace nextstop
