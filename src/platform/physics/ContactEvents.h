#pragma once

#include <map>

#include "platform/physics/Listeners.h"

namespace nextstop {

namespace bullet {
class Simulation;
}

/// Remembers which colliders met in the last step, and tells listeners what has begun, lasts and has ended.
class ContactEvents {
public:
    void Report(bullet::Simulation& simulation, const std::vector<Collider*>& colliders);
    /// Drops a collider's meetings without a word.
    void Forget(const Collider& collider);

private:
    /// By the two colliders' ids, the lower first, so that events come in the same order in every run.
    using Meetings = std::map<std::pair<int, int>, Collision>;

    static Collision& Meeting(Meetings& meetings, Collider& a, Collider& b);
    static Meetings FindOverlaps(bullet::Simulation& simulation, const std::vector<Collider*>& colliders);
    static Meetings FindCollisions(const bullet::Simulation& simulation);

    Meetings overlaps_;
    Meetings collisions_;
};

}  // namespace nextstop
