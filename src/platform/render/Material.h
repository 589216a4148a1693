#pragma once

#include "platform/reflect/Description.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

enum class Shading { Lit, Unlit };
BOOST_DESCRIBE_ENUM(Shading, Lit, Unlit)

enum class Blending { Opaque, Transparent, Additive };
BOOST_DESCRIBE_ENUM(Blending, Opaque, Transparent, Additive)

/// How a surface looks: a file under content/materials/. A change shows on everything that shares it.
class Material : public Resource {
public:
    static std::shared_ptr<Material> Load(const std::string& path);
    static void Describe(Description<Material>& d);

    /// The texture, the colour and the mesh's vertex colours are multiplied.
    std::shared_ptr<Texture> mainTexture;
    Color color = kWhite;
    /// Added whatever the light.
    Color emission = kBlack;
    Vec2 tiling{1};
    Vec2 offset{0};
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    /// How strongly it mirrors the sky and the sun, 0..1. Above 0 it is shaded for each pixel, at twice the cost.
    float gloss = 0;
    /// Varies the gloss over the surface: its opacity scales it, and its red makes the mirroring that of a metal.
    std::shared_ptr<Texture> reflectionMap;
    bool twoSided = false;
    /// Lies on another surface, and wins against it at any distance.
    bool decal = false;
    /// Fades into the sky with distance.
    bool haze = true;
};

}  // namespace nextstop
