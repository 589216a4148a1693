#include "platform/math/Curve.h"

namespace nextstop {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

void Curve::AddKey(CurveKey key) {
    const auto after = std::ranges::lower_bound(keys_, key.time, {}, &CurveKey::time);
    if (after == keys_.end() || after->time != key.time) keys_.insert(after, key);
}

void Curve::AddSmoothKey(float time, float value) {
    AddKey({time, value});
    const size_t index = std::ranges::lower_bound(keys_, time, {}, &CurveKey::time) - keys_.begin();
    for (size_t i = std::max<size_t>(index, 1) - 1; i <= index + 1 && i < keys_.size(); ++i) Smooth(i);
}

void Curve::Smooth(size_t index) {
    const CurveKey& before = keys_[std::max<size_t>(index, 1) - 1];
    const CurveKey& after = keys_[std::min(index + 1, keys_.size() - 1)];
    const float slope = after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
    keys_[index].inTangent = keys_[index].outTangent = slope;
}

float Curve::Wrap(float time) const {
    const float first = keys_.front().time, last = keys_.back().time;
    if (time >= first && time <= last) return time;
    switch (time < first ? preWrap : postWrap) {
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

    const CurveKey &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

Value Codec<Curve>::Write(const Curve& curve) {
    Value::List keys;
    for (const CurveKey& key : curve.Keys())
        keys.push_back(ToValue(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
    if (curve.preWrap == WrapMode::Clamp && curve.postWrap == WrapMode::Clamp) return keys;
    return Value::Table{{"keys", keys}, {"preWrap", ToValue(curve.preWrap)}, {"postWrap", ToValue(curve.postWrap)}};
}

void Codec<Curve>::Read(const Value& value, Curve& curve, const Resolver&) {
    Curve read;
    if (value.IsTable()) {
        if (const Value* mode = value.Find("preWrap")) read.preWrap = FromValue<WrapMode>(*mode);
        if (const Value* mode = value.Find("postWrap")) read.postWrap = FromValue<WrapMode>(*mode);
    }
    for (const Value& key : (value.IsTable() ? value["keys"] : value).AsList()) {
        const Vec4 numbers = key.AsList().size() == 2 ? Vec4(FromValue<Vec2>(key), 0, 0) : FromValue<Vec4>(key);
        read.AddKey({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    curve = std::move(read);
}

}  // namespace nextstop
