#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Keeps the Text on its object showing one described field of a component. References read as their objects' names.
class FieldReadout : public Component {
public:
    static void Describe(Description<FieldReadout>& d);

    Ref<Component> source;
    /// "valueInfo.pivot" reaches into a record, or into each record of a list.
    std::string field;
    /// Comes before the value.
    std::string label;

    void OnAfterFrame() override;
};

}  // namespace nextstop
