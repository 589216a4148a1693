#include "playtest/autopilot/Novice.h"

#include "platform/app/Random.h"

namespace nextstop::playtest {
namespace {

// A beginner keeps well within what the bus can do, and looks further ahead than the autopilot needs to.
constexpr Style kCautious{.cornering = 2.4f, .braking = 2.2f, .topSpeed = 13, .lookAhead = 0.9f};

constexpr float kFirmTurn = 0.6f;       ///< of the lock wanted: the key stays down until the next thought
constexpr float kTapWorth = 0.08f;      ///< lock-seconds that a short press gives
constexpr float kTooSlow = 1.2f;        ///< m/s under the wanted speed: the accelerator
constexpr float kTooFast = 1.8f;        ///< m/s over it: the brake
constexpr float kAtTheStop = 0.7f;      ///< m either way
constexpr float kOvershot = 2.5f;       ///< m past the stop
constexpr float kLaneMisjudged = 0.8f;  ///< m
constexpr float kStopMisjudged = 1.2f;  ///< m
constexpr double kPatience = 2.5;       ///< s standing where it wants to move, or in a bay whose bar does not fill
constexpr double kBackingUp = 2.5;      ///< s

constexpr std::array kKeys{&Keys::left, &Keys::right, &Keys::up, &Keys::down, &Keys::space};

}  // namespace

Novice::Novice(ZuvCarControllerV2& bus)
    : autopilot_(bus, kCautious),
      aside_(Random::Range(-kLaneMisjudged, kLaneMisjudged)),
      stopMisjudged_(Random::Range(-kStopMisjudged, kStopMisjudged)) {}

Keys Novice::Decide() {
    seen_.push_back(autopilot_.Look(aside_));
    seen_.back().toStop += stopMisjudged_;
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
    if (Random::Range(0.0f, 1.0f) < 0.05f) aside_ = Random::Range(-kLaneMisjudged, kLaneMisjudged);
    if (!sight.canControl) {
        stopMisjudged_ = Random::Range(-kStopMisjudged, kStopMisjudged);
        pedals(false, false, true);
        Steer(0, now, thought);
        waitingSince_ = INFINITY;
        return;
    }

    const bool standing = std::abs(sight.speed) < 0.3f;
    const bool atTheStop = std::abs(sight.toStop) < kAtTheStop;
    if (now < backingUntil_) {
        // Back to the stop when it went past it; else a little way, to try again.
        if ((backToTheStop_ && atTheStop) || sight.speed < -3) backingUntil_ = now;
        if (sight.speed > 0.3f) {
            pedals(false, true, false);
        } else if (keys_.down && !reversePressed_) {
            pedals(false, false, false);  // The brake reverses only on a fresh press, once the bus stands.
        } else {
            pedals(false, now < backingUntil_, now >= backingUntil_);
            reversePressed_ = keys_.down;
        }
        Steer(sight.backingSteering, now, thought);
        return;
    }

    const bool overshot = sight.toStop < -kOvershot;
    const float wanted = atTheStop ? 0 : sight.wantedSpeed;
    // Stuck against something, past the bay, or in it across a line: the bar does not fill.
    const bool waiting = standing && (wanted > 0.5f || overshot || (atTheStop && sight.parked <= parkedBefore_));
    parkedBefore_ = sight.parked;
    if (!waiting)
        waitingSince_ = INFINITY;
    else if (waitingSince_ == INFINITY)
        waitingSince_ = now;
    if (now - waitingSince_ > kPatience) {
        // Next time it aims away from the line that it stood over.
        if (atTheStop) {
            aside_ = Clamp(aside_ - sight.overLine.x * kLaneMisjudged, -2 * kLaneMisjudged, 2 * kLaneMisjudged);
            stopMisjudged_ =
                Clamp(stopMisjudged_ - sight.overLine.y * kStopMisjudged, -2 * kStopMisjudged, 2 * kStopMisjudged);
        }
        backingUntil_ = now + kBackingUp;
        backToTheStop_ = overshot;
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
    wanted = Clamp(wanted + misjudged_, -1, 1);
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
