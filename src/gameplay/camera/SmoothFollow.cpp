/*
 * Drives the rig by one of two paths: chasing the target from behind with damping, or taking the
 * pose of a mount on the target. The framing in use lies in the rig's own fields, and switching
 * presets copies new values over them. Each update moves the anchor child first and the rig
 * second, so a wall found by Chase shifts the anchor on the following update. Of the three engine
 * callbacks, only the one matching updateType does the work.
 */
#include "gameplay/camera/SmoothFollow.h"

#include "core/flow/FadeEffect.h"
#include "platform/physics/Physics.h"

namespace nextstop {
namespace {

// Shared by the preset and the rig, so a new framing field needs describing only here.
template <class T>
void DescribeFraming(Description<T>& d) {
    d.Field("distance", &T::distance)
        .Field("height", &T::height)
        .Field("rotationDamping", &T::rotationDamping)
        .Field("heightDamping", &T::heightDamping)
        .Field("distanceScale", &T::distanceScale)
        .Field("angleOffset", &T::angleOffset)
        .Field("isFirstPerson", &T::isFirstPerson)
        .Field("positionOffset", &T::positionOffset)
        .Field("rotationOffset", &T::rotationOffset)
        .Field("isDetectWall", &T::isDetectWall)
        .Field("cullLayer", &T::cullLayer);
}

}  // namespace

void SmoothFollowData::Describe(Description<SmoothFollowData>& d) {
    DescribeFraming(d.Field("name", &SmoothFollowData::name));
}

void SmoothFollow::Describe(Description<SmoothFollow>& d) {
    d.Field("cameraName", &SmoothFollow::cameraName)
        .Field("updateType", &SmoothFollow::updateType)
        .Field("target", &SmoothFollow::target);
    DescribeFraming(d);
    d.Field("cameraList", &SmoothFollow::cameraList)
        .Field("AnchorPoint", &SmoothFollow::AnchorPoint)
        .State("crossWallOffset", &SmoothFollow::crossWallOffset)
        .State("sfdsave", &SmoothFollow::sfdsave)
        .State("firstPersonTarget", &SmoothFollow::firstPersonTarget)
        .Method("ReturnCamera", &SmoothFollow::ReturnCamera)
        .Method("ChangeCameraByName", &SmoothFollow::ChangeCameraByName)
        .Method("ChangeCameraByNameWithFade", &SmoothFollow::ChangeCameraByNameWithFade)
        .Method("FadeChange", &SmoothFollow::FadeChange)
        .Method("FreashCameraData", &SmoothFollow::FreashCameraData)
        .Method("UpdateCamera", &SmoothFollow::UpdateCamera);
}

std::optional<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
    const auto found = std::ranges::find(cameraList, getCameraName, &SmoothFollowData::name);
    // Hands out a copy, so changing the result leaves the list untouched.
    return found == cameraList.end() ? std::nullopt : std::optional(*found);
}

bool SmoothFollow::Apply(const std::optional<SmoothFollowData>& preset) {
    if (!preset) {
        Log::Info("没有这个名字的摄像头.");
        return false;
    }
    cameraName = preset->name;
    // The cast limits the copy to the framing; the target, the preset list and the anchor stay.
    static_cast<CameraFraming&>(*this) = *preset;
    // The old offset was measured against the previous positionOffset and no longer fits.
    crossWallOffset = {};
    return true;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName) {
    // Apply must come first, as isFirstPerson then already holds the new preset's value.
    if (!Apply(ReturnCamera(getCameraName)) || !isFirstPerson) return;
    // Cleared first so that no mount of an earlier target survives; if none is found, the rig
    // stays where it is while in first person.
    firstPersonTarget = nullptr;
    if (!target) return;
    target->Search(Inactive::Skip, [&](Object& each) {
        if (each.name == "FirstPersonCameraTarget") firstPersonTarget = each;
        return false;
    });
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime) {
    // The preset is copied now, so a later FreashCameraData does not reach it, and a second call
    // before the switch replaces it. An unknown name still fades, but FadeChange then keeps the
    // present framing.
    sfdsave = ReturnCamera(getCameraName);
    FadeEffect::DoFade(ftime, &object(), "FadeChange", keeptime);
}

void SmoothFollow::FadeChange() {
    // Apply overwrites the flag, so it is put back afterwards. This holds both ways: a chasing rig
    // goes on chasing even when the preset is a first person one, and no mount is looked up here.
    const bool wasFirstPerson = isFirstPerson;
    Apply(sfdsave);
    isFirstPerson = wasFirstPerson;
}

void SmoothFollow::FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData) {
    // Matches by the old name but stores newData whole, including its name, so a different name
    // there renames the preset. With no match nothing changes.
    std::ranges::replace(cameraList, getCameraName, newData, &SmoothFollowData::name);
}

void SmoothFollow::UpdateIf(SmoothFollowUpdateType moment) {
    if (updateType == moment) UpdateCamera(false);
}

void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) {
    if (!target) return;
    MoveAnchor(ignoreTimedeltaTime);
    if (!isFirstPerson) {
        Chase(ignoreTimedeltaTime);
    } else if (firstPersonTarget) {
        const Transform& mount = firstPersonTarget->transform();
        // Only the mount's forward direction is used, so its roll does not tilt the view.
        transform().SetPose(mount.Position(), LookRotation(mount.Forward()));
    }
}

void SmoothFollow::MoveAnchor(bool atOnce) {
    if (!AnchorPoint) {
        // The update that looks for the child does not move it; while none is found, the search
        // repeats on each update.
        AnchorPoint = object().Child("AnchorPoint");
        return;
    }
    Transform& anchor = AnchorPoint->transform();
    const float share = atOnce ? 1 : Clock::Delta() * 10;
    // A jump leaves out crossWallOffset, which was measured from the rig's pose before the jump.
    anchor.SetLocalPosition(
        Lerp(anchor.LocalPosition(), atOnce ? positionOffset : positionOffset + crossWallOffset, share));
    anchor.SetLocalRotation(Slerp(anchor.LocalRotation(), FromEuler(rotationOffset), share));
}

void SmoothFollow::Chase(bool atOnce) {
    // A damping of 3 with a step of 0.02 s covers 0.06 of the gap; the default damping of 0 covers
    // none, so yaw and height then change only in a jump.
    const auto share = [atOnce](float damping) { return atOnce ? 1 : damping * Clock::Delta(); };
    Transform& rig = transform();
    const Vec3 focus = target->transform().Position();
    // Blends along the shorter arc, so going from 350 to 10 degrees turns by 20 and not by 340.
    const float yaw = LerpAngle(rig.Angles().y, target->transform().Angles().y + angleOffset, share(rotationDamping));

    // Only the yaw is eased; the horizontal distance is exact on each update. The height is filled
    // in separately below.
    Vec3 position = focus - AngleAxis(yaw, kUp) * kForward * distance * distanceScale;
    position.y = Lerp(rig.Position().y, focus.y + height * distanceScale, share(heightDamping));
    rig.SetPosition(position);
    // Needs the new position, and has to precede the wall check, which converts the hit point with
    // the finished pose.
    rig.LookAt(focus);

    if (!isDetectWall) return;
    const std::optional<RayHit> wall = Physics::Linecast(focus, position + positionOffset, cullLayer);
    // MoveAnchor adds positionOffset again, so it is taken off here: a hit at local (0, 0, 4) with
    // an offset of (0, 1, 0) stores (0, -1, 4), and the sum is the hit point. A clear line resets
    // it to zero.
    crossWallOffset = wall ? rig.PointToLocal(wall->point) - positionOffset : Vec3();
}

}  // namespace nextstop
