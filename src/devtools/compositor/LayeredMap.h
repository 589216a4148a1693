#pragma once

#include "platform/reflect/Description.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

class PictureMaterial;

/// RGBA weighs each channel by the same channel of the mask.
BOOST_DEFINE_ENUM_CLASS(eMaskChannel, Red, Green, Blue, Alpha, RGBA)
/// Subtract takes the layer from what lies below it, and InvSubtract the other way round.
BOOST_DEFINE_ENUM_CLASS(eLayerOperation, Normal, Multiply, Add, Subtract, InvSubtract)

/// A tinted picture, and where and how it goes onto the layers before it. A missing texture is white.
struct LayeredMapLayer {
    static void Describe(Description<LayeredMapLayer>& d);

    LayeredMapLayer() = default;
    explicit LayeredMapLayer(std::shared_ptr<Texture> mask) : Mask(std::move(mask)) {}

    bool Enabled = true;
    std::shared_ptr<Texture> Mask;
    eMaskChannel MaskChannel = eMaskChannel::Red;
    bool InverseMask = false;
    Color Mul = kWhite;
    std::shared_ptr<Texture> Map;
    eLayerOperation LayerOperation = eLayerOperation::Normal;
    /// How much of red, green, blue and opacity it writes.
    Vec4 WriteMask{1};

    Vec2 GetDimensions() const;
};

/// A texture built from layers on the graphics card: a file under content/data/. A copy shares the output texture.
class LayeredMap : public Resource {
public:
    static std::shared_ptr<LayeredMap> Load(const std::string& path);
    static void Describe(Description<LayeredMap>& d);

    std::vector<LayeredMapLayer> Layers;
    /// Made at the first render, and of that size from then on.
    std::shared_ptr<Texture> OutputTexture;
    /// Where Save writes the output: a picture path under art/, as "Compositor/ToyPaint". Empty saves nothing.
    std::string OutputPath;
    /// Has the demo save a changed map when it closes, in the editor.
    bool AutoSaveOnClose = true;
    /// Edited since it was loaded or saved.
    bool Changed = false;

    void Render();
    Vec2 GetOutputFileDimensions() const;
    void MarkAsChanged() { Changed = true; }
    /// Writes the output, rendered first if need be, into the content being edited, and gives the file. Only with
    /// --editor, and only to a path that stays inside art/.
    std::filesystem::path Save();

private:
    std::shared_ptr<PictureMaterial> material_;
};

}  // namespace nextstop
