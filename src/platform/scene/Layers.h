#pragma once

#include "platform/reflect/Codec.h"

namespace nextstop {

constexpr int kLayerCount = 32;

/// A layer's number, from the number itself or from its name in content/data/project.json. Throws DataError.
int LayerIndex(const Value& layer);

/// A set of layers, a bit for each.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(int layer) { return {1u << layer}; }
    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The bits as a number (-1 is every layer), a list of layers, or {"except": [layers]}.
template <>
struct Codec<LayerMask> {
    static constexpr auto kKind = Shape::Kind::Integer;
    static Value Write(LayerMask mask) { return static_cast<int32_t>(mask.bits); }
    static void Read(const Value& value, LayerMask& mask, const Resolver& resolver);
};

}  // namespace nextstop
