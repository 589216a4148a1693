#pragma once

#include "platform/math/Curve.h"
#include "platform/reflect/Description.h"

namespace nextstop {

/// How far a joint is from the pose that its template gives it. The default is not at all.
struct JointOffset {
    Vec3 position;
    Vec3 angles;
    Vec3 growth;  ///< Added to a scale factor of 1.
};

/// The motion of one object in one state. Each curve runs over 0..1 of the state's length; an empty one stays at 0.
struct AnimationTrack {
    static void Describe(Description<AnimationTrack>& d);

    std::string path;  ///< From the animator's object; empty for that object itself.
    Curve x, y, z, pitch, yaw, roll, growth;
    float phase = 0;  ///< Of the length; how far it runs ahead, so that two legs can have one curve.

    JointOffset Sample(float progress) const;
};

struct AnimationState {
    static void Describe(Description<AnimationState>& d);

    std::string name;
    float length = 1;  ///< s
    bool loop = true;  ///< If not, it stays at its end.
    std::vector<AnimationTrack> tracks;
};

/// The states that an Animator can be in: a list of them in content/data/animations/<path>.json.
class AnimationSet : public Resource {
public:
    static std::shared_ptr<AnimationSet> Load(const std::string& path);

    std::vector<AnimationState> states;

    /// Throws when there is none of that name.
    const AnimationState& Get(std::string_view stateName) const;
};

}  // namespace nextstop
