/*
 * Turns the layer names and numbers found in data files into layer indices and bit masks; the mask
 * reader gets each listed layer's bit through the index lookup.
 */
#include "platform/scene/Layers.h"

#include "platform/reflect/DataFile.h"

namespace nextstop {

int LayerIndex(const Value& layer) {
    const Value* number =
        layer.IsText() ? Resources::Get<DataFile>("project")->root["layers"].Find(layer.AsText()) : &layer;
    if (!number) layer.Reject("a layer named in data/project.json");
    const int index = FromValue<int>(*number);
    if (index < 0 || index >= kLayerCount) layer.Reject("a layer from 0 to 31");
    return index;
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& mask, const Resolver& resolver) {
    if (value.IsTable()) {
        // The exception may take any of the forms a mask can: {"except": [0, 2]} reads the list as
        // 5 and gives ~5, every layer but those two.
        mask.bits = ~FromValue<LayerMask>(value["except"], resolver).bits;
    } else if (value.IsList()) {
        mask.bits = 0;
        for (const Value& layer : value.AsList()) mask.bits |= LayerMask::Of(LayerIndex(layer)).bits;
    } else {
        mask.bits = static_cast<uint32_t>(value.AsInteger());
    }
}

}  // namespace nextstop
