#include "platform/math/Gradient.h"

namespace nextstop {

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].position, next->position, position));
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
    std::ranges::stable_sort(read.stops, {}, &Gradient::Stop::position);
    gradient = std::move(read);
}

}  // namespace nextstop
