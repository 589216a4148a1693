/*
 * Compiles a vertex and a fragment source, links them into one program and sets its uniforms by
 * name. The constructor throws GL's log when a step fails, so a Shader that exists has linked.
 * Each Set() writes to the program in use, so Use() must come before it; locations are looked up
 * once and remembered.
 */
#include "platform/render/gl/Shader.h"

#include <GLES3/gl3.h>

namespace nextstop {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = fmt::format("#version 300 es\nprecision highp float;\n#line 1\n{}", source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before its status is known, so that the status and the log can still be read after
    // the deletion below.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, and cut by GL at 2047 characters and a terminator, so it always reads as a string.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(
        fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data()));
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    // If this or a later step throws, program_ is already built and its destructor deletes the
    // program.
    Attach(program_.Name(), GL_VERTEX_SHADER, vertexSource);
    Attach(program_.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program_.Name());

    GLint linked = 0;
    glGetProgramiv(program_.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(program_.Name(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("linking a shader: {}", message.data()));
}

void Shader::Use() const {
    glUseProgram(program_.Name());
}

int Shader::Location(std::string_view uniform) const {
    // Searches by string_view without making a string, which the map's std::less<> allows. A
    // missing uniform's -1 is remembered too, and GL ignores a value set at -1.
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(program_.Name(), name.c_str());
}

void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Color value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(std::string_view uniform, const glm::mat3& value) const {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL reads them.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace nextstop
