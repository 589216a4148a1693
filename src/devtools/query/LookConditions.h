#pragma once

#include "devtools/query/SelectorCondition.h"
#include "platform/canvas/text/Fonts.h"
#include "platform/render/MeshRenderer.h"

// The conditions that judge what an entry draws, and the batch tool that changes it.
namespace nextstop {

class Text;

class SelectorImageCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorImageCondition>& d);

    std::vector<std::shared_ptr<Texture>> exceptSprites, expectSprites;

private:
    std::string JudgedType() const override { return "Image"; }
    void ApplyRules() override;
};

/// The game has one family of type, so a font is one of its weights. Its style is bold from the weight Bold up, and
/// italic when slanted.
class SelectorTextCondition : public SelectorCondition {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    BOOST_DESCRIBE_NESTED_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

    static FontStyle StyleOf(const Text& text);

    static void Describe(Description<SelectorTextCondition>& d);

    std::vector<FontWeight> exceptFonts, expectFonts;
    /// Entries that are no texts pass both.
    std::vector<FontStyle> exceptFontsStyle, expectFontsStyle;

private:
    std::string JudgedType() const override { return "Text"; }
    void ApplyRules() override;
};

/// Judges a MeshRenderer by its mesh, whose sections are its sub-meshes.
class SelectorMeshFilterCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorMeshFilterCondition>& d);

    std::vector<std::shared_ptr<Mesh>> exceptMeshs, expectMeshs;
    /// Words within the mesh's name, in their own case: its part's name, or else its file's without the folders.
    Words selfExceptWords, selfExpectWords;
    bool requireSingleSubMesh = false, requireMultiSubMesh = false;

private:
    std::string JudgedType() const override { return "MeshRenderer"; }
    void ApplyRules() override;
};

/// Judges a MeshRenderer by its materials. A material's shader is its `shading`.
class SelectorRendererCondition : public SelectorCondition {
public:
    static void Describe(Description<SelectorRendererCondition>& d);

    Materials exceptMaterials, expectMaterials;
    std::vector<std::shared_ptr<Texture>> exceptTextures, expectTextures;
    std::vector<Shading> exceptShaders, expectShaders;
    bool requireSingleMatetrial = false, requireMultiMatetrial = false;
    /// The main texture, or the name of any texture field of a material.
    std::string texturePropertyName = "_MainTex";

private:
    std::string JudgedType() const override { return "MeshRenderer"; }
    void ApplyRules() override;
    bool Shows(Material& material, const std::shared_ptr<Texture>& texture) const;
};

/// Swaps materials on the renderers that a query has left.
class MaterialReplace : public Component {
public:
    static void Describe(Description<MaterialReplace>& d);
    static void ReplaceMaterial(Materials& array, const std::shared_ptr<Material>& oldMaterial,
                                const std::shared_ptr<Material>& newMaterial);

    /// Paired by index. The pairs apply in turn, so a later one may replace what an earlier one put in.
    Materials oldMaterials, newMaterials;
    Ref<SelectorRendererCondition> selector;

    void Reset() { selector = object().Get<SelectorRendererCondition>(); }
    void Replace();
};

}  // namespace nextstop
