/*
 * Turns the colliders that meet in a physics step into enter, stay and exit events for the
 * components on both sides. Report finds this step's overlaps and touches, Advance compares each
 * set with the one remembered from the step before, and Tell calls the listeners. Both comparisons
 * are finished before the first listener runs, because a listener may change the scene that they
 * read.
 */
#include "platform/physics/ContactEvents.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/Layers.h"

namespace nextstop {
namespace {

enum Stage { kEnter, kStay, kExit };

struct Change {
    Collision collision;
    Stage stage;
};

/// The components of a collider's object, and of its body's, that are a Listener.
template <class Listener>
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Component>> found;
    const auto collect = [&](const Object& object) {
        for (Component* component : object.Components()) {
            if (dynamic_cast<Listener*>(component)) found.emplace_back(component);
        }
    };
    collect(collider.object());
    const RigidBody* body = collider.AttachedBody();
    // When the body sits on the collider's own object, its components are already collected; a
    // second pass would tell them twice.
    if (body && &body->object() != &collider.object()) collect(body->object());
    return found;
}

// The map keeps each meeting once, as the collider with the lower id sees it. This gives the
// other's view, with the velocity and every normal reversed.
Collision FromOtherSide(Collision collision) {
    std::swap(collision.own, collision.other);
    collision.relativeVelocity *= -1;
    for (ContactPoint& contact : collision.contacts) contact.normal *= -1;
    return collision;
}

/// What differs between two steps, and what does not. `before` becomes `now`.
template <class Meetings>
std::vector<Change> Advance(Meetings& before, Meetings now) {
    std::vector<Change> changes;
    for (const auto& [key, collision] : before) {
        // Built from the two colliders alone, so an exit carries no contacts and no velocity. If
        // pairs 1-2 and 1-3 met before and 1-3 and 1-4 meet now, the changes are exit for 1-2,
        // stay for 1-3 and enter for 1-4, with exits first.
        if (!now.contains(key)) changes.push_back({{collision.own, collision.other}, kExit});
    }
    for (const auto& [key, collision] : now) changes.push_back({collision, before.contains(key) ? kStay : kEnter});
    before = std::move(now);
    return changes;
}

/// Any listener may destroy or switch off anything, so everything is looked at afresh for each.
template <class Listener, class Call>
void Tell(const std::vector<Change>& changes, Call call) {
    for (const auto& [collision, stage] : changes) {
        for (const Collision& side : {collision, FromOtherSide(collision)}) {
            // Leaving the loop loses nothing: for the second side, the collider that is gone would
            // be `other`, and nobody is told of that.
            if (!side.own) break;
            // The list is a copy, so a listener may add or remove components while it is walked.
            for (const Ref<Component>& listener : ListenersOf<Listener>(*side.own)) {
                // Repeated for each listener, since the one before may have destroyed this
                // listener or either collider.
                if (!listener || !listener->object().IsActive() || !side.own || !side.other) continue;
                Guarded(listener->Type().name, [&] { call(dynamic_cast<Listener&>(*listener), side, stage); });
            }
        }
    }
}

}  // namespace

void ContactEvents::Report(bullet::Simulation& simulation, const std::vector<Collider*>& colliders) {
    const std::vector<Change> overlaps = Advance(overlaps_, FindOverlaps(simulation, colliders));
    const std::vector<Change> collisions = Advance(collisions_, FindCollisions(simulation));
    Tell<TriggerListener>(overlaps, [](TriggerListener& listener, const Collision& side, Stage stage) {
        if (stage == kEnter) listener.OnTriggerEnter(*side.other);
        if (stage == kStay) listener.OnTriggerStay(*side.other);
        if (stage == kExit) listener.OnTriggerExit(*side.other);
    });
    Tell<CollisionListener>(collisions, [](CollisionListener& listener, const Collision& side, Stage stage) {
        if (stage == kEnter) listener.OnCollisionEnter(side);
        if (stage == kStay) listener.OnCollisionStay(side);
        if (stage == kExit) listener.OnCollisionExit(side);
    });
}

// With the pair gone from both maps, the next step finds nothing to end, so no exit is sent;
// should the two meet again, it counts as an enter.
void ContactEvents::Forget(const Collider& collider) {
    const auto involves = [id = collider.Id()](const auto& meeting) {
        return meeting.first.first == id || meeting.first.second == id;
    };
    std::erase_if(overlaps_, involves);
    std::erase_if(collisions_, involves);
}

// Finds or adds the pair's entry. Swapping the arguments makes `own` the collider with the lower
// id, so a pair reported from both sides, or touching at several points, still has one entry.
Collision& ContactEvents::Meeting(Meetings& meetings, Collider& a, Collider& b) {
    if (a.Id() > b.Id()) return Meeting(meetings, b, a);
    return meetings.try_emplace({a.Id(), b.Id()}, Collision{a, b}).first->second;
}

ContactEvents::Meetings ContactEvents::FindOverlaps(bullet::Simulation& simulation,
                                                    const std::vector<Collider*>& colliders) {
    Meetings meetings;
    for (Collider* mover : colliders) {
        // At least one of the pair must have a body or be a walker, so two fixed colliders are
        // never tested against each other.
        if (!mover->fixture_ || !(mover->body_ || mover->IsWalker())) continue;
        const bullet::FixtureSettings& own = mover->fixture_->Settings();
        const LayerMask met{simulation.LayersMet(own.layer)};
        const auto matters = [&](const bullet::Fixture& fixture) {
            const bullet::FixtureSettings& other = fixture.Settings();
            if (!(own.isTrigger || other.isTrigger) || !met.Has(other.layer)) return false;
            // Colliders of one body do not meet each other. The null check matters, as two
            // colliders without a body would otherwise count as sharing one.
            if (&fixture.Owner() == mover || (own.body && own.body == other.body)) return false;
            // A trigger on a vehicle is forever near the road, and testing it against triangles is not cheap.
            return !ListenersOf<TriggerListener>(fixture.Owner()).empty() ||
                   !ListenersOf<TriggerListener>(*mover).empty();
        };
        for (bullet::Fixture* other : bullet::Overlaps(simulation, *mover->fixture_, matters)) {
            Meeting(meetings, *mover, other->Owner());
        }
    }
    return meetings;
}

ContactEvents::Meetings ContactEvents::FindCollisions(const bullet::Simulation& simulation) {
    const auto velocityOf = [](const Collider& collider) {
        // The speed from before the contacts were solved, since afterwards the impact has already
        // been taken out of it. A collider without a body counts as standing still: for a body
        // falling at 5 m/s onto fixed ground, its own side sees the ground come up at 5 m/s.
        return collider.AttachedBody() ? collider.AttachedBody()->velocityBeforeContacts_ : Vec3();
    };
    Meetings meetings;
    for (const bullet::Touch& touch : simulation.Touches()) {
        Collision& collision = Meeting(meetings, touch.a->Owner(), touch.b->Owner());
        collision.relativeVelocity = velocityOf(*collision.other) - velocityOf(*collision.own);
        // The touch's normal is given for its `a`, so it is reversed when `own` turned out to be
        // `b`.
        collision.contacts.push_back({touch.point, collision.own == &touch.a->Owner() ? touch.normal : -touch.normal});
    }
    return meetings;
}

}  // namespace nextstop
