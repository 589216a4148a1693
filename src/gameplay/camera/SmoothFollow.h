#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(SmoothFollowUpdateType, Frame, AfterFrame, PhysicsStep)

/// How a rig stands to its target.
struct CameraFraming {
    float distance = 10;        ///< m behind the target.
    float height = 5;           ///< m above it.
    float rotationDamping = 0;  ///< The share of the way to the wanted yaw covered in a second.
    float heightDamping = 0;    ///< The same for the height.
    float distanceScale = 1;    ///< On both distance and height.
    float angleOffset = 0;      ///< Degrees added to the target's yaw.
    bool isFirstPerson = false;
    Vec3 positionOffset;  ///< Of the anchor within the rig.
    Vec3 rotationOffset;
    bool isDetectWall = false;
    LayerMask cullLayer{0};  ///< What counts as a wall.
};

/// A named preset.
struct SmoothFollowData : CameraFraming {
    static void Describe(Description<SmoothFollowData>& d);

    std::string name = "Camera";
};

/// The camera rig: follows its target from behind, or rides on the target's "FirstPersonCameraTarget". The camera
/// itself hangs on the child "AnchorPoint".
class SmoothFollow : public Component, public CameraFraming {
public:
    static void Describe(Description<SmoothFollow>& d);

    std::string cameraName = "Camera1";
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::Frame;
    Ref<Object> target;
    std::vector<SmoothFollowData> cameraList;
    Ref<Object> AnchorPoint;

    Vec3 crossWallOffset;                     ///< Takes the anchor in front of a wall.
    std::optional<SmoothFollowData> sfdsave;  ///< The preset that waits for a fade.
    Ref<Object> firstPersonTarget;

    /// The first preset of that name.
    std::optional<SmoothFollowData> ReturnCamera(const std::string& getCameraName) const;
    void ChangeCameraByName(const std::string& getCameraName);
    /// Switches while the screen is black: `ftime` seconds to get there, and `keeptime` spent there. A rig that rides
    /// in the first person goes on doing so.
    void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
    void FadeChange();
    /// Replaces every preset of that name.
    void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);
    /// One step; with the flag on, straight to where the rig wants to be.
    void UpdateCamera(bool ignoreTimedeltaTime);

    void OnFrame() override { UpdateIf(SmoothFollowUpdateType::Frame); }
    void OnAfterFrame() override { UpdateIf(SmoothFollowUpdateType::AfterFrame); }
    void OnPhysicsStep() override { UpdateIf(SmoothFollowUpdateType::PhysicsStep); }

private:
    void UpdateIf(SmoothFollowUpdateType moment);
    /// False, and a line in the log, when there is no preset.
    bool Apply(const std::optional<SmoothFollowData>& preset);
    void MoveAnchor(bool atOnce);
    void Chase(bool atOnce);
};

}  // namespace nextstop
