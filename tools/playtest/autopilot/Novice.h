#pragma once

#include <deque>

#include "playtest/autopilot/Autopilot.h"

namespace nextstop::playtest {

/// The keys that a player holds down.
struct Keys {
    bool left = false, right = false, up = false, down = false, space = false;
    bool operator==(const Keys&) const = default;
};

/// A first-time player at the keyboard. It reads the road as the autopilot does, but cautiously, and late: it acts on
/// what it saw 0.3 s ago, makes up its mind at most every 0.15 s, and has only whole key presses, none shorter than
/// 0.1 s. Its slips come from the game's random numbers, so a seed repeats a run.
class Novice {
public:
    explicit Novice(ZuvCarControllerV2& bus);

    bool Drives(const ZuvCarControllerV2& bus) const { return autopilot_.Drives(bus); }
    /// Once a frame: the keys to hold down now.
    Keys Decide();
    /// Once a frame when it is over: lifts each key once it has been down long enough.
    Keys LetGo();

    static constexpr double kReaction = 0.3;       ///< s from seeing to acting
    static constexpr double kLeastThought = 0.15;  ///< s between two decisions
    static constexpr double kShortestPress = 0.1;  ///< s

private:
    /// What it saw `kReaction` ago, or the first thing it saw.
    const Sight& Remembered() const;
    void MakeUpMind(const Sight& sight, double now, double thought);
    /// `wanted` is of the lock, -1..1.
    void Steer(float wanted, double now, double thought);
    /// A key that has been down long enough may go up.
    void Hold(bool Keys::*key, bool down, double now);

    Autopilot autopilot_;
    float length_ = 0;  ///< m, of the bus
    std::deque<Sight> seen_;
    Keys keys_;
    std::array<double, 5> pressedAt_{};
    double nextThought_ = 0;
    double tapEnds_ = 0;  ///< when a steering tap is let go
    double waitingSince_ = INFINITY;
    float parkedBefore_ = 0;
    double backingUntil_ = 0;
    float backTo_ = INFINITY;  ///< m before the stop, where backing up ends
    bool reversePressed_ = false;
    float misjudged_ = 0;  ///< of the steering it wants, from a slip of the eye
    float care_ = 1;       ///< of its usual slips that it makes: fewer at a bay that leaves the bus little room
    // Of the most that it gets wrong, -1..1: more on the open road, less at a bay whose lines leave the bus little
    // room.
    float aside_ = 0;          ///< to the right, where it takes the lane's middle to be
    float stopMisjudged_ = 0;  ///< beyond the stop, where it takes the stop to be
    float owed_ = 0;           ///< lock-seconds of steering wanted and not yet given
};

}  // namespace nextstop::playtest
