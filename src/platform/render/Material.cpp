/*
 * Reads a material from a JSON file and lists its fields by name for reflection. The strings in
 * Describe are data names, so renaming one affects whatever refers to the field by that string.
 */
#include "platform/render/Material.h"

#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"

namespace nextstop {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const auto file = Content::Find("materials", path, ".json");
    // Each call parses the file again and makes a new object, so sharing one instance is up to the
    // caller. A path without a file gives null.
    return file ? std::make_shared<Material>(FromValue<Material>(ParseJson(ReadFile(*file)))) : nullptr;
}

void Material::Describe(Description<Material>& d) {
    d.Field("mainTexture", &Material::mainTexture)
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("shading", &Material::shading)
        .Field("blending", &Material::blending)
        .Field("gloss", &Material::gloss)
        .Field("reflectionMap", &Material::reflectionMap)
        .Field("twoSided", &Material::twoSided)
        .Field("decal", &Material::decal)
        .Field("haze", &Material::haze);
}

}  // namespace nextstop
