/*
 * Reads animation states from data files and samples their curves. Load builds a set and checks
 * it, Get finds a state by name, and Sample turns a share of the state's length into a joint's
 * offset from rest.
 */
#include "platform/animation/AnimationSet.h"

#include "platform/reflect/DataFile.h"

namespace nextstop {

void AnimationTrack::Describe(Description<AnimationTrack>& d) {
    d.Field("path", &AnimationTrack::path)
        .Field("x", &AnimationTrack::x)
        .Field("y", &AnimationTrack::y)
        .Field("z", &AnimationTrack::z)
        .Field("pitch", &AnimationTrack::pitch)
        .Field("yaw", &AnimationTrack::yaw)
        .Field("roll", &AnimationTrack::roll)
        .Field("growth", &AnimationTrack::growth)
        .Field("phase", &AnimationTrack::phase);
}

JointOffset AnimationTrack::Sample(float progress) const {
    // A phase of 0.5 at progress 0.75 samples at 0.25. Without a phase, progress is used as it is,
    // because wrapping would turn the 1 at the end of a state that does not loop into 0.
    const float t = phase == 0 ? progress : Repeat(progress + phase, 1);
    return {{x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)},
            {pitch.Evaluate(t), yaw.Evaluate(t), roll.Evaluate(t)},
            Vec3(growth.Evaluate(t))};
}

void AnimationState::Describe(Description<AnimationState>& d) {
    d.Field("name", &AnimationState::name)
        .Field("length", &AnimationState::length)
        .Field("loop", &AnimationState::loop)
        .Field("tracks", &AnimationState::tracks);
}

std::shared_ptr<AnimationSet> AnimationSet::Load(const std::string& path) {
    const auto file = DataFile::Load("animations/" + path);
    if (!file) return nullptr;
    auto set = std::make_shared<AnimationSet>();
    set->states = FromValue<std::vector<AnimationState>>(file->root);
    for (const AnimationState& state : set->states) {
        // Animator divides its time by this length, so zero must not get through.
        if (state.length <= 0) throw DataError(fmt::format("animations/{}: {} needs a length", path, state.name));
    }
    return set;
}

const AnimationState& AnimationSet::Get(std::string_view stateName) const {
    // If names repeat, the first wins. The reference points into `states` and is good only while
    // that list stays unchanged.
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    if (found == states.end()) throw DataError(fmt::format("animations/{} has no state \"{}\"", name, stateName));
    return *found;
}

}  // namespace nextstop
