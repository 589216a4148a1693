/*
 * Poses objects from animation curves, blends between states and bends limbs towards targets.
 * Enabled animators are listed in one AnimationSystem, which advances them in the Animation phase.
 * A state change only assigns tracks to joints; Advance then writes each joint's transform as its
 * rest pose plus an offset. After the pose is written, IkClient components get their turn and may
 * call Reach to adjust it.
 */
#include "platform/animation/Animator.h"

namespace nextstop {

class AnimationSystem : public System {
public:
    std::vector<Ref<Animator>> animators;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        // Runs over a copy, because code called from Advance may enable or disable animators and
        // so change the list.
        for (const Ref<Animator>& animator : std::vector(animators)) {
            if (animator) Guarded("Animator", [&] { animator->Advance(Clock::Delta()); });
        }
    }
};

namespace {

/// Turns a joint so that the point `from` of its limb comes to lie towards `to`.
void Aim(Transform& joint, Vec3 from, Vec3 to) {
    const Vec3 origin = joint.Position();
    // The turn from one direction to the other is in world space, so it is multiplied on the left
    // of the joint's world rotation.
    joint.SetRotation(Quat(Normalized(from - origin), Normalized(to - origin)) * joint.Rotation());
}

}  // namespace

void Animator::Describe(Description<Animator>& d) {
    d.Field("animations", &Animator::animations)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("limbEnds", &Animator::limbEnds)
        .ReadOnly("currentState", &Animator::CurrentState)
        .Method("Play", &Animator::Play)
        .Method("CrossFade", &Animator::CrossFade)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnCreate() {
    if (state_ || !animations || animations->states.empty()) return;
    Play(defaultState.empty() ? animations->states.front().name : defaultState);
}

void Animator::OnEnable() {
    State<AnimationSystem>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(State<AnimationSystem>().animators, this);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration) {
    // Fading by 0.25 out of a state of 2 seconds takes 0.5 seconds. With no present state there is
    // no length to take a share of, and the change is immediate.
    CrossFadeSeconds(state, state_ ? normalizedDuration * state_->length : 0);
}

void Animator::CrossFadeSeconds(const std::string& state, float seconds) {
    if (!animations) throw DataError(object().Path() + " has no animations");
    // Get throws before anything has changed, so an unknown name leaves the present state playing.
    state_ = &animations->Get(state);
    stateOwner_ = animations;
    time_ = 0;
    blendTime_ = seconds;
    for (Joint& joint : joints_) {
        // Blending starts from the offset now shown, so interrupting a blend causes no jump. A
        // joint without a track in the new state blends back to rest.
        joint.blendFrom = joint.shown;
        joint.track = nullptr;
    }
    for (const AnimationTrack& track : state_->tracks) {
        Object* target = track.path.empty() ? &object() : object().Child(track.path);
        if (!target)
            throw DataError(fmt::format("{} has no \"{}\" for {} to move", object().Path(), track.path, state));
        JointOf(*target).track = &track;
    }
}

// The rest pose is whatever the object has when it is first asked for, and it is not read again.
// The reference lasts only until the next call, which may grow the list and move its elements.
Animator::Joint& Animator::JointOf(Object& object) {
    const auto known = std::ranges::find_if(joints_, [&](const Joint& joint) { return joint.object == &object; });
    if (known != joints_.end()) return *known;
    const Transform& rest = object.transform();
    return joints_.emplace_back(Joint{object, rest.LocalPosition(), rest.LocalScale(), rest.LocalRotation()});
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    time_ += seconds * speed;
    const float progress = state_->loop ? Repeat(time_ / state_->length, 1) : Clamp01(time_ / state_->length);
    // Blending uses the same scaled time as the state: at speed 2, a blend of 0.3 seconds is over
    // in 0.15.
    const float blend = blendTime_ > 0 ? time_ / blendTime_ : 1;
    for (Joint& joint : joints_) {
        if (!joint.object) continue;
        const JointOffset wanted = joint.track ? joint.track->Sample(progress) : JointOffset();
        const JointOffset& from = joint.blendFrom;
        const Vec3 lastMove = joint.shown.position;
        joint.shown = {Lerp(from.position, wanted.position, blend), Lerp(from.angles, wanted.angles, blend),
                       Lerp(from.growth, wanted.growth, blend)};

        Transform& transform = joint.object->transform();
        // A joint that no curve moves stays free to be placed by a layout or a tween.
        if (joint.shown.position != lastMove) transform.SetLocalPosition(joint.restPosition + joint.shown.position);
        // Unlike position, rotation and scale are written every frame, which also undoes the turns
        // that Reach made in the last one.
        transform.SetLocalRotation(joint.restRotation * FromEuler(joint.shown.angles));
        transform.SetLocalScale(joint.restScale * (1.0f + joint.shown.growth));
    }
    // This has to follow the loop over the joints, since Reach may add to that list.
    for (const Ref<Component>& component : object().GetAll<Component>()) {
        auto* client = dynamic_cast<IkClient*>(component.Get());
        if (client && component->IsRunning()) client->OnAnimatorIK();
    }
}

void Animator::Reach(AvatarGoal goal, Vec3 position) {
    Object& end = *limbEnds.at(static_cast<size_t>(goal));
    Object& lower = *Ref<Object>(end.Parent());
    Object& upper = *Ref<Object>(lower.Parent());
    // As joints, they return to the animated pose before each frame's reach.
    JointOf(upper);
    JointOf(lower);

    const Vec3 root = upper.transform().Position();
    const float a = glm::distance(root, lower.transform().Position());
    const float b = glm::distance(lower.transform().Position(), end.transform().Position());
    // Keeps the three lengths a possible triangle and the divisor below above zero. Bones of 3 and
    // 2 allow 1.001 to 5, so a target 7 away is treated as 5 and the limb goes straight.
    const float span = Clamp(glm::distance(root, position), std::abs(a - b) + 1e-3f, a + b);
    const Vec3 along = Normalized(position - root);

    // Knees bend forward and up; elbows back and down.
    const bool isLeg = goal == AvatarGoal::LeftFoot || goal == AvatarGoal::RightFoot;
    const Vec3 pole = (transform().Forward() + transform().Up()) * (isLeg ? 1.0f : -1.0f);
    const Vec3 aside = Normalized(pole - along * glm::dot(pole, along));
    // By the law of cosines, this is how far along the line to the target the middle joint lies.
    // Bones of 3 and 2 with a span of 4 give 21 / 8 = 2.625, and the joint stands about 1.45
    // aside. The max below keeps rounding from putting a negative number under the root.
    const float reach = (a * a - b * b + span * span) / (2 * span);
    const Vec3 bend = root + along * reach + aside * std::sqrt(std::max(a * a - reach * reach, 0.0f));

    // The upper joint goes first: turning it carries the lower one along, whose positions are then
    // read afresh for the second turn.
    Aim(upper.transform(), lower.transform().Position(), bend);
    Aim(lower.transform(), end.transform().Position(), position);
}

}  // namespace nextstop
