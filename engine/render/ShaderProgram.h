// A GLSL ES 1.00 program that replaces the standard one for a sprite or a colour layer, with its uniforms.
//
// The engine supplies:
//   attribute vec2 a_position;    design units from the screen's bottom left
//   attribute vec2 a_texCoord;
//   attribute vec4 a_color;       multiplied by its alpha, as the fragment's colour must be
//   uniform mat4 u_projection;    gl_Position = u_projection * vec4(a_position, 0.0, 1.0)
//   uniform vec2 u_pixelScale;    the view's pixels to a unit
//   uniform sampler2D u_texture;
// Take a fragment's pixel from a varying of a_position * u_pixelScale, not from gl_FragCoord: the window may have
// been resized since start-up.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
public:
    struct Uniform {
        int components = 0;
        std::array<float, 4> values{};
    };

    // Null when a file is missing or the renderer cannot build the program.
    static RefPtr<ShaderProgram> load(const std::string& vertexFile, const std::string& fragmentFile);
    ShaderProgram(std::string vertexSource, std::string fragmentSource)
        : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

    // A value set after the node's own draw call, in the same draw(), still applies to it.
    void setUniform(const std::string& name, float value) { uniforms_[name] = {1, {value}}; }
    void setUniform(const std::string& name, Vec2 value) { uniforms_[name] = {2, {value.x, value.y}}; }
    void setUniform(const std::string& name, float x, float y, float z, float w) {
        uniforms_[name] = {4, {x, y, z, w}};
    }
    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }

    const std::string vertexSource;
    const std::string fragmentSource;

private:
    std::map<std::string, Uniform> uniforms_;
};

}  // namespace engine
