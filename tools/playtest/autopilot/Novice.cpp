#include "playtest/autopilot/Novice.h"

#include "platform/app/Random.h"

namespace nextstop::playtest {
namespace {

// A beginner keeps well within what the bus can do, and looks further ahead than the autopilot needs to.
constexpr Style kCautious{.cornering = 2.4f, .braking = 2.2f, .topSpeed = 13, .lookAhead = 0.9f, .lineUp = 2};

constexpr float kFirmTurn = 0.6f;       ///< of the lock wanted: the key stays down until the next thought
constexpr float kTapWorth = 0.08f;      ///< lock-seconds that a short press gives
constexpr float kTooSlow = 1.2f;        ///< m/s under the wanted speed: the accelerator
constexpr float kTooFast = 1.8f;        ///< m/s over it: the brake
constexpr float kAtTheStop = 0.7f;      ///< m either way
constexpr float kLaneMisjudged = 0.8f;  ///< m
constexpr float kStopMisjudged = 1.2f;  ///< m
constexpr float kShareOfRoom = 0.35f;   ///< of the room that a bay leaves the bus: the most it errs by there
constexpr float kBayInView = 40;        ///< m: from here on it judges by the bay's lines
constexpr double kPatience = 2.5;       ///< s standing where it gets nowhere
constexpr double kBackingUp = 2.5;      ///< s, from something in the way
constexpr double kLongestBacking = 12;  ///< s, from a bay
constexpr float kBackingSpeed = 2.5f;   ///< m/s
constexpr float kLeastRunUp = 8;        ///< m before a bay's stop, to line up in
constexpr float kCreepFrom = 10;        ///< m from the front of the bus to the stop
constexpr float kSlowest = 1.5f;        ///< m/s that it creeps at
constexpr float kOverrun = 0.4f;        ///< s of speed that it rolls on for, beyond where it meant to stop

constexpr std::array kKeys{&Keys::left, &Keys::right, &Keys::up, &Keys::down, &Keys::space};

}  // namespace

Novice::Novice(ZuvCarControllerV2& bus)
    : autopilot_(bus, kCautious), aside_(Random::Range(-1.0f, 1.0f)), stopMisjudged_(Random::Range(-1.0f, 1.0f)) {
    length_ = Footprint(bus).y;
}

Keys Novice::Decide() {
    // How careful it is comes of what it saw, as late as the rest.
    if (!seen_.empty()) {
        const Sight& seen = Remembered();
        care_ = seen.toStop < kBayInView ? std::min(1.0f, kShareOfRoom * seen.room.x / kLaneMisjudged) : 1;
    }
    seen_.push_back(autopilot_.Look(aside_ * kLaneMisjudged * care_));
    Sight& sight = seen_.back();
    sight.toStop += stopMisjudged_ * std::min(kStopMisjudged, kShareOfRoom * sight.room.y);
    const double now = seen_.back().at;
    while (seen_.size() > 2 && seen_[1].at <= now - kReaction) seen_.pop_front();
    if (now >= tapEnds_) Hold(&Keys::left, false, now), Hold(&Keys::right, false, now);
    if (now >= nextThought_) {
        // Some thoughts take longer than others.
        const double thought = kLeastThought + Random::Range(0.0f, 0.1f);
        MakeUpMind(Remembered(), now, thought);
        nextThought_ = now + thought;
    }
    return keys_;
}

Keys Novice::LetGo() {
    // Lifting the keys is no new decision: the next one still waits its turn.
    for (bool Keys::*key : kKeys) Hold(key, false, Clock::Real());
    return keys_;
}

const Sight& Novice::Remembered() const {
    return seen_.front();
}

void Novice::Hold(bool Keys::*key, bool down, double now) {
    const auto index = static_cast<size_t>(std::ranges::find(kKeys, key) - kKeys.begin());
    if (keys_.*key == down) return;
    if (!down && now < pressedAt_[index] + kShortestPress) return;
    keys_.*key = down;
    if (down) pressedAt_[index] = now;
}

void Novice::MakeUpMind(const Sight& sight, double now, double thought) {
    const auto pedals = [&](bool up, bool down, bool space) {
        Hold(&Keys::up, up, now);
        Hold(&Keys::down, down, now);
        Hold(&Keys::space, space, now);
    };
    // Where the lane's middle is, and where the bay's, it sees only roughly, and a little differently each time.
    if (Random::Range(0.0f, 1.0f) < 0.05f) aside_ = Random::Range(-1.0f, 1.0f);
    if (!sight.canControl) {
        stopMisjudged_ = Random::Range(-1.0f, 1.0f);
        pedals(false, false, true);
        Steer(0, now, thought);
        waitingSince_ = INFINITY;
        return;
    }

    const bool standing = std::abs(sight.speed) < 0.3f;
    const bool atTheStop = std::abs(sight.toStop) < std::min(kAtTheStop, kShareOfRoom * sight.room.y);
    if (now < backingUntil_) {
        if (std::isfinite(backTo_) && sight.toStop >= backTo_) backingUntil_ = now;
        if (sight.speed > 0.3f) {
            pedals(false, true, false);
        } else if (keys_.down && !reversePressed_) {
            pedals(false, false, false);  // The brake reverses only on a fresh press, once the bus stands.
        } else {
            const bool backing = now < backingUntil_;
            pedals(false, backing && sight.speed > -kBackingSpeed, !backing);
            reversePressed_ = keys_.down;
        }
        Steer(sight.backingSteering, now, thought);
        return;
    }

    float wanted = atTheStop ? 0 : sight.wantedSpeed;
    // Into a bay that leaves the bus little room it creeps, so as to stop within that room of where it meant to.
    if (sight.toStop < length_ / 2 + kCreepFrom)
        wanted = std::min(wanted, std::max(kSlowest, sight.room.y / kOverrun - kTooFast));
    // In a bay, or near one, only a bar that fills is getting somewhere; elsewhere, only going on is.
    const bool atABay = sight.toStop < std::max(length_, kLeastRunUp);
    const bool filling = sight.parked > parkedBefore_;
    const bool waiting = standing && !filling && (wanted > 0.5f || atABay);
    parkedBefore_ = sight.parked;
    if (!waiting)
        waitingSince_ = INFINITY;
    else if (waitingSince_ == INFINITY)
        waitingSince_ = now;
    if (now - waitingSince_ > kPatience) {
        // From a bay it backs up a bus length, to come in again straighter, aiming away from the line it stood over
        // and misjudging less than before.
        backTo_ = INFINITY;
        backingUntil_ = now + kBackingUp;
        if (atABay) {
            aside_ = Clamp(aside_ / 2 - sight.overLine.x / 2, -1, 1);
            stopMisjudged_ = Clamp(stopMisjudged_ / 2 - sight.overLine.y / 2, -1, 1);
            backTo_ = std::max(length_, kLeastRunUp);
            backingUntil_ = now + kLongestBacking;
        }
        reversePressed_ = false;
        waitingSince_ = INFINITY;
        pedals(false, false, false);
        Steer(0, now, thought);
        return;
    }
    const bool brake = sight.speed > wanted + kTooFast || (atTheStop && sight.speed > 0.8f);
    pedals(sight.speed < wanted - kTooSlow, brake && sight.speed > 0.3f, atTheStop && sight.speed < 1.5f);
    Steer(sight.steering, now, thought);
}

// A key is all or nothing, so a gentle turn is a run of short presses, as many as the turn is sharp.
void Novice::Steer(float wanted, double now, double thought) {
    // The eye misjudges a bend now and then, and holds that view for a while.
    if (Random::Range(0.0f, 1.0f) < 0.2f) misjudged_ = Random::Range(-0.1f, 0.1f);
    wanted = Clamp(wanted + misjudged_ * care_, -1, 1);
    if (wanted * owed_ < 0) owed_ = 0;
    owed_ += wanted * static_cast<float>(thought);
    const bool firm = std::abs(wanted) >= kFirmTurn;
    const bool tap = firm || std::abs(owed_) >= kTapWorth / 2;
    if (tap) owed_ -= firm ? wanted * static_cast<float>(thought) : std::copysign(kTapWorth, owed_);
    Hold(&Keys::right, tap && wanted > 0, now);
    Hold(&Keys::left, tap && wanted < 0, now);
    tapEnds_ = firm ? INFINITY : now + kShortestPress;
}

}  // namespace nextstop::playtest
