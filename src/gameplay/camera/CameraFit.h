#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Brings the rig that follows its object nearer or takes it further off, so that vehicles of any size fill the
/// picture.
class CameraFit : public Component {
public:
    static void Describe(Description<CameraFit>& d);

    float distanceScale = 1;  ///< Replaces that of every preset.

    void OnFirstFrame() override;
};

}  // namespace nextstop
