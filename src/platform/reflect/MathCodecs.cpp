/*
 * Stores curves and gradients as lists of number groups and reads them back. Both Read methods
 * fill a local object and move it over the target at the end, so input that throws leaves the
 * target as it was.
 */
#include "platform/reflect/Codec.h"

namespace nextstop {

Value Codec<Curve>::Write(const Curve& curve) {
    Value::List keys;
    for (const CurveKey& key : curve.Keys())
        keys.push_back(ToValue(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
    // The bare list carries no modes; reading it back leaves them as a new Curve has them.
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
        // A two-number key gets flat tangents: [0.5, 2] is read as time 0.5, value 2 and tangents
        // 0 and 0.
        const Vec4 numbers = key.AsList().size() == 2 ? Vec4(FromValue<Vec2>(key), 0, 0) : FromValue<Vec4>(key);
        read.AddKey({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    curve = std::move(read);
}

Value Codec<Gradient>::Write(const Gradient& gradient) {
    Value::List stops;
    for (const Gradient::Stop& stop : gradient.stops) stops.push_back(Value::List{stop.position, ToValue(stop.color)});
    return stops;
}

void Codec<Gradient>::Read(const Value& value, Gradient& gradient, const Resolver&) {
    Gradient read;
    for (const Value& stop : value.AsList())
        read.stops.push_back({FromValue<float>(stop[0]), FromValue<Color>(stop[1])});
    // The sort is stable, so stops that share a position keep their written order.
    std::ranges::stable_sort(read.stops, {}, &Gradient::Stop::position);
    gradient = std::move(read);
}

}  // namespace nextstop
