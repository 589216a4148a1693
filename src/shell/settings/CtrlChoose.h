#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The choice of steering controls: arrows, wheel or tilt.
class CtrlChoose : public Component {
public:
    static void Describe(Description<CtrlChoose>& d);

    /// The tick of each.
    std::vector<Ref<Object>> yess;
    int nowChoose = 0;

    /// A saved choice that names no controls reads as the first.
    void initCtrlChoose();
    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }
    void Freash();

    void OnFirstFrame() override { initCtrlChoose(); }

private:
    void Choose(int type);
};

}  // namespace nextstop
