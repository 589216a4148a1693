/*
 * Thins a selector's results by what the entries draw: an image's sprite, a text's weight and
 * style, a mesh, or a renderer's materials. Each ApplyRules is called by the base class's
 * CullResult and hands its lists to Sift, SiftCount or SiftWords, which edit the shared `results`
 * in place. The rules run one after another, so an entry stays only if it passes them all.
 * MaterialReplace works on whatever is left there, so the query has to be run before it.
 */
#include "devtools/query/LookConditions.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {
namespace {

/// Makes a test of one material into a test of a renderer, which passes when any of its materials does.
auto AnyMaterial(auto matches) {
    // `matches` is captured by value, because the returned test is used after this function has
    // ended. Empty material slots are skipped before `matches` is given a reference, and a
    // renderer without materials matches nothing.
    return [matches](const MeshRenderer& renderer, const auto& item) {
        return std::ranges::any_of(renderer.SharedMaterials(),
                                   [&](const auto& material) { return material && matches(*material, item); });
    };
}

/// "Bus/car1#Wheel" is named Wheel, and "Props/town/Oak" Oak.
std::string MeshName(std::string_view path) {
    // A part's name wins over the path. Without a '#', `stem` drops the folders and the last
    // extension.
    if (const size_t part = path.rfind('#'); part != path.npos) return std::string(path.substr(part + 1));
    return std::filesystem::path(path).stem().string();
}

}  // namespace

void SelectorImageCondition::Describe(Description<SelectorImageCondition>& d) {
    d.Base<SelectorCondition>()
        .Field("exceptSprites", &SelectorImageCondition::exceptSprites)
        .Field("expectSprites", &SelectorImageCondition::expectSprites);
}

void SelectorImageCondition::ApplyRules() {
    // A filled expect list also removes the entries that are no images, since Sift lets those
    // match nothing.
    Sift<Image>(exceptSprites, expectSprites, [](Image& image, const auto& sprite) { return image.sprite == sprite; });
}

void SelectorTextCondition::Describe(Description<SelectorTextCondition>& d) {
    using Self = SelectorTextCondition;
    d.Base<SelectorCondition>()
        .Field("exceptFonts", &Self::exceptFonts)
        .Field("expectFonts", &Self::expectFonts)
        .Field("exceptFontsStyle", &Self::exceptFontsStyle)
        .Field("expectFontsStyle", &Self::expectFontsStyle);
}

SelectorTextCondition::FontStyle SelectorTextCondition::StyleOf(const Text& text) {
    const bool bold = text.weight != FontWeight::Regular;
    if (text.italic) return bold ? FontStyle::BoldAndItalic : FontStyle::Italic;
    return bold ? FontStyle::Bold : FontStyle::Normal;
}

void SelectorTextCondition::ApplyRules() {
    const auto hasStyle = [](Text& text, FontStyle style) { return StyleOf(text) == style; };
    // Unlike the styles below, a filled expectFonts removes entries that are no texts.
    Sift<Text>(exceptFonts, expectFonts, [](Text& text, FontWeight font) { return text.weight == font; });
    // The styles are sifted in two steps so that entries that are no texts survive both. In an
    // except list they match nothing and stay by themselves.
    Sift<Text>(exceptFontsStyle, {}, hasStyle);
    // In an expect list, matching nothing would remove them. So this step takes every Entity and
    // counts one that is no text as a match.
    Sift<Entity>({}, expectFontsStyle, [&](Entity& entry, FontStyle style) {
        Text* text = dynamic_cast<Text*>(&entry);
        return !text || hasStyle(*text, style);
    });
}

void SelectorMeshFilterCondition::Describe(Description<SelectorMeshFilterCondition>& d) {
    using Self = SelectorMeshFilterCondition;
    d.Base<SelectorCondition>()
        .Field("exceptMeshs", &Self::exceptMeshs)
        .Field("expectMeshs", &Self::expectMeshs)
        .Field("selfExceptWords", &Self::selfExceptWords)
        .Field("selfExpectWords", &Self::selfExpectWords)
        .Field("requireSingleSubMesh", &Self::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &Self::requireMultiSubMesh);
}

void SelectorMeshFilterCondition::ApplyRules() {
    // A renderer without a mesh counts 0 sections and so passes as single. Entries that are no
    // MeshRenderer stay, whichever flag is set.
    SiftCount<MeshRenderer>(requireSingleSubMesh, requireMultiSubMesh,
                            [](MeshRenderer& shown) { return shown.mesh ? shown.mesh->Sections().size() : 0; });
    Sift<MeshRenderer>(exceptMeshs, expectMeshs,
                       [](MeshRenderer& shown, const auto& mesh) { return shown.mesh == mesh; });
    // An entry without a mesh reads as an empty text, in which no word is found: the except words
    // leave it alone, and any expect word removes it.
    SiftWords(selfExceptWords, selfExpectWords, [](Entity& entry) {
        const auto* shown = dynamic_cast<MeshRenderer*>(&entry);
        return shown && shown->mesh ? MeshName(shown->mesh->name) : "";
    });
}

void SelectorRendererCondition::Describe(Description<SelectorRendererCondition>& d) {
    using Self = SelectorRendererCondition;
    d.Base<SelectorCondition>()
        .Field("exceptMaterials", &Self::exceptMaterials)
        .Field("expectMaterials", &Self::expectMaterials)
        .Field("exceptTextures", &Self::exceptTextures)
        .Field("expectTextures", &Self::expectTextures)
        .Field("exceptShaders", &Self::exceptShaders)
        .Field("expectShaders", &Self::expectShaders)
        .Field("requireSingleMatetrial", &Self::requireSingleMatetrial)
        .Field("requireMultiMatetrial", &Self::requireMultiMatetrial)
        .Field("texturePropertyName", &Self::texturePropertyName);
}

void SelectorRendererCondition::ApplyRules() {
    // Counts the slots, not the different materials: two slots with the same material are "multi".
    SiftCount<MeshRenderer>(requireSingleMatetrial, requireMultiMatetrial,
                            [](MeshRenderer& renderer) { return renderer.SharedMaterials().size(); });
    // Materials are compared by address, so a copy with equal values does not match. As empty
    // slots are skipped, a null in these lists matches nothing.
    Sift<MeshRenderer>(exceptMaterials, expectMaterials,
                       AnyMaterial([](Material& material, const auto& wanted) { return &material == wanted.get(); }));
    // One matching material is enough. An except texture removes a renderer even if its other
    // materials do not use it.
    Sift<MeshRenderer>(exceptTextures, expectTextures, AnyMaterial([this](Material& material, const auto& texture) {
                           return Shows(material, texture);
                       }));
    Sift<MeshRenderer>(exceptShaders, expectShaders,
                       AnyMaterial([](Material& material, Shading shading) { return material.shading == shading; }));
}

bool SelectorRendererCondition::Shows(Material& material, const std::shared_ptr<Texture>& texture) const {
    // The default name is answered by the member directly; other names are looked up in the
    // description of Material.
    if (texturePropertyName == "_MainTex") return material.mainTexture == texture;
    const FieldInfo* field = TypeOf<Material>().FindField(texturePropertyName);
    // The field's type is known only at run time, so both sides are compared as a Value. A name
    // that fits no field shows no texture: the except list then removes no renderer, and a filled
    // expect list removes them all.
    return field && field->get(&material) == ToValue(texture);
}

void MaterialReplace::Describe(Description<MaterialReplace>& d) {
    using Self = MaterialReplace;
    d.Field("oldMaterials", &Self::oldMaterials)
        .Field("newMaterials", &Self::newMaterials)
        .Field("selector", &Self::selector)
        .Method("Reset", &Self::Reset)
        .Method("Replace", &Self::Replace)
        .Method("ReplaceMaterial",
                [](Self&, Materials array, std::shared_ptr<Material> from, std::shared_ptr<Material> to) {
                    // `array` is a copy here, so the changed copy is returned. Callers from C++
                    // have their own array changed in place.
                    ReplaceMaterial(array, from, to);
                    return array;
                });
}

void MaterialReplace::ReplaceMaterial(Materials& array, const std::shared_ptr<Material>& oldMaterial,
                                      const std::shared_ptr<Material>& newMaterial) {
    // Replaces each slot that holds the old material, not just the first. A null `oldMaterial`
    // equals the empty slots and so fills them.
    std::ranges::replace(array, oldMaterial, newMaterial);
}

void MaterialReplace::Replace() {
    // Checked before the loop, so that lists of unequal length change no renderer at all and no
    // index runs past the shorter one.
    if (oldMaterials.size() != newMaterials.size()) {
        Log::Error("{}: {} old materials cannot be paired with {} new ones", object().name, oldMaterials.size(),
                   newMaterials.size());
        return;
    }
    for (Entity* entry : selector->targetSelector->results) {
        // The cast of a null pointer is null, so the check below passes over empty entries as well
        // as those of another type.
        auto* renderer = dynamic_cast<MeshRenderer*>(entry);
        if (!renderer) continue;
        // The pairs work on a copy, which goes back to the renderer once, after the last pair.
        Materials materials = renderer->SharedMaterials();
        // With old {A, B} and new {B, C}, a slot of A becomes B in the first round and C in the
        // second.
        for (size_t i = 0; i < oldMaterials.size(); ++i) ReplaceMaterial(materials, oldMaterials[i], newMaterials[i]);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace nextstop
