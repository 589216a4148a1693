#pragma once

#include "platform/animation/AnimationSet.h"
#include "platform/scene/Component.h"

namespace nextstop {

BOOST_DEFINE_ENUM_CLASS(AvatarGoal, LeftFoot, RightFoot, LeftHand, RightHand)

/// For a component on an animator's object that places hands or feet. It is asked after each frame's pose.
class IkClient {
public:
    virtual void OnAnimatorIK() = 0;

protected:
    ~IkClient() = default;
};

/// Moves the objects under its own by the curves of one state at a time, on game time.
class Animator : public Component {
public:
    static void Describe(Description<Animator>& d);

    std::shared_ptr<AnimationSet> animations;
    std::string defaultState;  ///< When empty, the first.
    float speed = 1;
    /// By AvatarGoal: the last of a limb's three joints, each a child of the one before.
    std::vector<Ref<Object>> limbEnds;

    /// From its start, at once. An unknown state throws.
    void Play(const std::string& state) { CrossFade(state, 0); }
    /// Blends into the state's start over that share of the present state's length.
    void CrossFade(const std::string& state, float normalizedDuration);
    void CrossFadeSeconds(const std::string& state, float seconds);
    /// A trigger leads, with a short blend, to the state of its name.
    void SetTrigger(const std::string& trigger) { CrossFadeSeconds(trigger, 0.15f); }

    /// During a blend, the state it leads to.
    std::string CurrentState() const { return state_ ? state_->name : ""; }
    /// Whether a state that does not loop has reached its end.
    bool IsFinished() const { return state_ && !state_->loop && time_ >= state_->length; }

    /// For OnAnimatorIK: bends a limb so that its end comes as near to `position` as it can.
    void Reach(AvatarGoal goal, Vec3 position);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Joint {
        Ref<Object> object;
        Vec3 restPosition, restScale;
        Quat restRotation;
        JointOffset shown, blendFrom;
        const AnimationTrack* track = nullptr;  ///< Of the present state.
    };

    Joint& JointOf(Object& object);
    void Advance(float seconds);

    std::vector<Joint> joints_;
    const AnimationState* state_ = nullptr;
    std::shared_ptr<AnimationSet> stateOwner_;  ///< Keeps `state_` alive if `animations` is replaced.
    float time_ = 0;
    float blendTime_ = 0;
};

}  // namespace nextstop
