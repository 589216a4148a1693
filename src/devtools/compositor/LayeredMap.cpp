/*
 * Composes a stack of masked, tinted layers into one texture on the graphics card, and can write
 * the result as a PNG. Render sizes the output from the enabled layers, passes the picture from
 * layer to layer through two render targets, and reads it back into OutputTexture, whose bitmap
 * Save then writes. Changing a layer does not render by itself: callers render after an edit, or
 * Save writes the previous picture.
 */
#include "devtools/compositor/LayeredMap.h"

#include "platform/app/Application.h"
#include "platform/reflect/DataFile.h"
#include "platform/render/gl/PictureMaterial.h"
#include "platform/resources/Content.h"

namespace nextstop {

void LayeredMapLayer::Describe(Description<LayeredMapLayer>& d) {
    using Self = LayeredMapLayer;
    d.Field("Enabled", &Self::Enabled)
        .Field("Mask", &Self::Mask)
        .Field("MaskChannel", &Self::MaskChannel)
        .Field("InverseMask", &Self::InverseMask)
        .Field("Mul", &Self::Mul)
        .Field("Map", &Self::Map)
        .Field("LayerOperation", &Self::LayerOperation)
        .Field("WriteMask", &Self::WriteMask)
        .Method("GetDimensions", &Self::GetDimensions);
}

Vec2 LayeredMapLayer::GetDimensions() const {
    // One pixel is the least size, so a layer that is disabled or has no textures never yields an
    // empty output.
    Pixels size(1);
    if (Enabled && Mask) size = Mask->Size();
    if (Enabled && Map) size = glm::max(size, Map->Size());
    return size;
}

std::shared_ptr<LayeredMap> LayeredMap::Load(const std::string& path) {
    const auto file = DataFile::Load(path);
    if (!file) return nullptr;
    // The data fills only the described fields; material_ is not among them, and is made at the
    // first Render.
    return std::make_shared<LayeredMap>(FromValue<LayeredMap>(file->root));
}

void LayeredMap::Describe(Description<LayeredMap>& d) {
    d.Field("Layers", &LayeredMap::Layers)
        .Field("OutputTexture", &LayeredMap::OutputTexture)
        .Field("OutputPath", &LayeredMap::OutputPath)
        .Field("AutoSaveOnClose", &LayeredMap::AutoSaveOnClose)
        .Field("Changed", &LayeredMap::Changed)
        .Method("Render", &LayeredMap::Render)
        .Method("GetOutputFileDimensions", &LayeredMap::GetOutputFileDimensions)
        .Method("MarkAsChanged", &LayeredMap::MarkAsChanged)
        .Method("Save", [](LayeredMap& map) { return map.Save().string(); });
}

Vec2 LayeredMap::GetOutputFileDimensions() const {
    Vec2 size(1);
    // Width and height grow separately: layers of 512 by 256 and 256 by 512 need an output of 512
    // by 512.
    for (const LayeredMapLayer& layer : Layers) size = glm::max(size, layer.GetDimensions());
    return size;
}

void LayeredMap::Render() {
    if (!OutputTexture) {
        OutputTexture = std::make_shared<Texture>(Bitmap::Filled(Pixels(GetOutputFileDimensions()), kClear),
                                                  TextureSettings{.mipmaps = false});
    }
    if (!material_) material_ = std::make_shared<PictureMaterial>("Hidden/LayeredMap");

    // Two targets are needed because a pass reads the picture so far while drawing the next one,
    // and a texture should not be read while it is being drawn to.
    RenderTarget result(OutputTexture->Size(), RenderTarget::Depth::None);
    RenderTarget next(OutputTexture->Size(), RenderTarget::Depth::None);
    result.Clear(kClear);
    for (const LayeredMapLayer& layer : Layers) {
        if (!layer.Enabled) continue;
        material_->Set("_MainTex", result.GetTexture());
        material_->Set("layerMask", layer.Mask);
        material_->Set("layerMap", layer.Map);
        material_->Set("layerMul", layer.Mul);
        material_->Set("layerOp", static_cast<int>(layer.LayerOperation));
        material_->Set("layerMaskChannel", static_cast<int>(layer.MaskChannel));
        material_->Set("layerInverseMask", layer.InverseMask ? 1 : 0);
        material_->Set("layerWriteMask", layer.WriteMask);
        material_->Fill(next);
        // After the swap, result holds the newest picture, also when later layers are disabled or
        // there are none.
        std::swap(result, next);
    }
    OutputTexture->Edit() = result.ReadBack();
    // The material outlives this call but the targets do not, so it must let go of their texture.
    material_->Set("_MainTex", std::shared_ptr<Texture>());
    GlContext::Current()->BindScreen();
}

std::filesystem::path LayeredMap::Save() {
    const Options& options = Application::Current().GetOptions();
    // Both checks come before anything is rendered or written, so a refused save leaves the disk
    // and Changed as they were.
    if (!options.editedContent) throw std::runtime_error("no content folder is being edited: start with --editor");
    if (OutputPath.empty() || !Content::StaysInside(OutputPath)) {
        throw DataError(fmt::format("\"{}\" is no picture path", OutputPath));
    }
    if (!OutputTexture) Render();
    std::filesystem::path file = *options.editedContent / "art" / (OutputPath + ".png");
    // The picture goes to a draft beside the final file, as ToyPaint.png.new, and is then renamed
    // over it. A failed write thus leaves the old picture whole, and Changed stays set because it
    // is cleared last.
    const std::filesystem::path draft = file.string() + ".new";
    std::filesystem::create_directories(file.parent_path());
    OutputTexture->GetBitmap().WritePng(draft);
    std::filesystem::rename(draft, file);
    Changed = false;
    return file;
}

}  // namespace nextstop
