#pragma once

#include "platform/scene/Instantiate.h"

namespace nextstop {

/// Makes its object a top-level one when the level starts.
class SetParent : public Component {
public:
    static void Describe(Description<SetParent>& d) { d.Method("Init", &SetParent::Init); }

    void Init() { object().SetParent(nullptr); }

    void OnFirstFrame() override { Init(); }
};

/// Gives way to a copy of a template.
class Replace : public Component {
public:
    static void Describe(Description<Replace>& d) { d.Field("replaceObj", &Replace::replaceObj); }

    Ref<Object> replaceObj;

    void OnCreate() override {
        Log::Info("xdcfds");
        Instantiate(*replaceObj, transform().Position(), transform().Rotation(), object().Parent());
        Destroy(object());
    }
};

}  // namespace nextstop
