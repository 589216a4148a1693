#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/gl/GlContext.h"

namespace nextstop {

/// A linked program. Its sources are GLSL ES 3.00 without the version and precision lines.
class Shader {
public:
    /// Throws with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // Each sets a uniform of the shader in use. One that the compiler dropped is ignored.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, Color value) const;
    void Set(std::string_view uniform, const glm::mat3& value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

    int Location(std::string_view uniform) const;

private:
    GlObject program_{GlObject::Kind::Program};
    mutable std::map<std::string, int, std::less<>> locations_;
};

}  // namespace nextstop
