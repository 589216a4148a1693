/*
 * Evaluates a curve through keys that AddKey keeps sorted by time, with no two at the same time.
 * Evaluate first wraps the time into the keys' range, then finds the two keys around it and blends
 * them; both binary searches rely on the order.
 */
#include "platform/math/Curve.h"

namespace nextstop {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

void Curve::AddKey(CurveKey key) {
    const auto after = std::ranges::lower_bound(keys_, key.time, {}, &CurveKey::time);
    if (after == keys_.end() || after->time != key.time) keys_.insert(after, key);
}

// Needs at least one key, which Evaluate checks first.
float Curve::Wrap(float time) const {
    const float first = keys_.front().time, last = keys_.back().time;
    if (time >= first && time <= last) return time;
    switch (time < first ? preWrap : postWrap) {
        // With keys from 0 to 2, a time of 3 loops to 1, and 3.5 to 1.5; PingPong turns 3.5 back
        // to 0.5.
        case WrapMode::Loop: return first + Repeat(time - first, last - first);
        case WrapMode::PingPong: return first + PingPong(time - first, last - first);
        default: return time < first ? first : last;
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    time = Wrap(time);
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // The search goes past a key at exactly this time, so `from` is at or before it, `to` is after
    // it and the span is above zero.
    const CurveKey &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    // A cubic Hermite piece. The slopes are per unit of time, so the span scales them to the
    // piece. With flat slopes from 0 to 1, a quarter of the way gives 0.15625.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

}  // namespace nextstop
