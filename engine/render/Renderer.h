// The drawing seam: textured quads in world coordinates, inside rectangle and stencil clips.
#pragma once

#include <array>

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;      // 0 to 1 over the texture, from its top left
    Color color;  // multiplied by its alpha; an alpha of 0 then adds light
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

struct Material {
    Texture* texture = nullptr;  // none: plain colour
    ShaderProgram* program = nullptr;
    bool grey = false;
};

Color premultiplied(Color color, bool additive = false);
// `area` of the node's own space, showing the part `uv` of a texture.
Quad makeQuad(const Transform& toWorld, const Rect& area, const Rect& uv, Color premultipliedColor);
// The texture coordinates of a rectangle that is given in design units.
Rect uvOf(const Texture& texture, const Rect& rect);

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Size viewSize, Vec2 viewPixelScale) = 0;
    virtual void endFrame() = 0;
    virtual void draw(const Material& material, const Quad& quad) = 0;

    // Clips nest: only what every clip lets through is drawn.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;
    // The part of the world that can be seen now.
    virtual Rect clipRect() const = 0;

    // What is drawn between beginStencil and endStencil shapes the clip, which holds until popStencil.
    // Pixels whose alpha is not above the threshold are left out of it; with 1, whole quads count.
    virtual void beginStencil(bool inverted, float alphaThreshold) = 0;
    virtual void endStencil() = 0;
    virtual void popStencil() = 0;

    // False when the program does not compile or link.
    virtual bool prepare(const ShaderProgram& program) = 0;
    // Real pixels of the surface to a design unit.
    virtual float pixelsPerUnit() const = 0;
    // Gives back the memory of pictures; those still in use are loaded again when next drawn.
    virtual void purge() = 0;
};

}  // namespace engine
