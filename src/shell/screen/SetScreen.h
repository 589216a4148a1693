#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Works out the resolution that would do for a screen larger than the design, and logs it. It sets none.
class SetScreen : public Component {
public:
    enum class SetScreenType { DontSet, SetMobileResolutionScale, SetDesignResolutionScale };
    BOOST_DESCRIBE_NESTED_ENUM(SetScreenType, DontSet, SetMobileResolutionScale, SetDesignResolutionScale)

    static void Describe(Description<SetScreen>& d);

    SetScreenType setType = SetScreenType::SetMobileResolutionScale;
    int designedWidth = 1280, designedHight = 768;
    bool autoSet = true;
    /// 0 until worked out.
    int scaleWidth = 0, scaleHeight = 0;

    void Set();
    void SetMobileResolutionScale();
    /// The canvases already scale to the design, so this type needs nothing done.
    void SetDesignResolutionScale() {}

    void OnCreate() override;
};

}  // namespace nextstop
