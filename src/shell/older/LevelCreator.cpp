/*
 * Cuts a level down at random to `number` missions, a start and one finish. Erasing an entry from
 * a list is what saves its object: whatever is still listed at the end is destroyed.
 */
#include "shell/older/LevelCreator.h"

#include "platform/app/Random.h"

namespace nextstop {
namespace {

constexpr float kStartHeight = 2.5f;  ///< metres

auto AnyOf(std::vector<Ref<Object>>& list) {
    // The list must not be empty, since the result is dereferenced or erased.
    return list.begin() + Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void LevelCreator::Describe(Description<LevelCreator>& d) {
    d.Field("missionlist", &LevelCreator::missionlist)
        .Field("finallist", &LevelCreator::finallist)
        .Field("startpoint", &LevelCreator::startpoint)
        .Field("number", &LevelCreator::number)
        .Method("CreartLevel", &LevelCreator::CreartLevel);
}

void LevelCreator::CreartLevel() {
    // One mission more than `number` is needed, to lend its place to the start: for 3, at least 4.
    if (std::ssize(missionlist) <= std::max(number, 0) || finallist.empty()) {
        return Log::Error("{} needs more than {} missions, and a finish", object().name, number);
    }
    for (int i = 0; i < number; ++i) missionlist.erase(AnyOf(missionlist));
    // This mission stays listed and is destroyed below, so its pose is copied first.
    const Transform& start = (*AnyOf(missionlist))->transform();
    startpoint->transform().SetPose(start.Position(), start.Rotation());
    finallist.erase(AnyOf(finallist));
    startpoint->transform().Translate(kUp * kStartHeight);

    for (const auto* unused : {&missionlist, &finallist}) {
        for (Object* each : *unused) {
            if (each) DestroyNow(*each);
        }
    }
}

}  // namespace nextstop
