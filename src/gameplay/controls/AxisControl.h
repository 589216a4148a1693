#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Something that writes one input axis, and leaves it at rest when it goes: an axis would otherwise hold its last
/// value, and steer or drive whatever reads it next.
class AxisControl : public Component {
public:
    static void Describe(Description<AxisControl>& d);

    std::string axisName = "Horizontal";
    InputAxisLayer axisLayer = InputAxisLayer::VirtualAxes;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Write(float value) const { Input::SetAxis(axisName, value, axisLayer); }
};

/// Zeroes a virtual axis, and removes a touch axis.
void ReleaseAxis(std::string_view name, InputAxisLayer layer);

}  // namespace nextstop
