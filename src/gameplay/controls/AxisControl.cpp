/*
 * Gives an axis a resting value when its control is enabled and puts it back to rest when the
 * control is disabled.
 */
#include "gameplay/controls/AxisControl.h"

namespace nextstop {

void AxisControl::Describe(Description<AxisControl>& d) {
    d.Field("axisName", &AxisControl::axisName)
        .Field("axisLayer", &AxisControl::axisLayer)
        .ReadOnly("valueAxis", [](AxisControl& self) { return Input::Axis(self.axisName, self.axisLayer); });
}

void AxisControl::OnEnable() {
    // An axis that already exists keeps its value, so enabling a second control does not reset the
    // first.
    if (!Input::HasAxis(axisName, axisLayer)) Write(0);
}

void AxisControl::OnDisable() {
    ReleaseAxis(axisName, axisLayer);
}

void ReleaseAxis(std::string_view name, InputAxisLayer layer) {
    if (layer == InputAxisLayer::TouchAxes) {
        Input::RemoveAxis(name, layer);
    } else {
        Input::SetAxis(name, 0, layer);
    }
}

}  // namespace nextstop
