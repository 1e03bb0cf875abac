// Drawing with OpenGL ES 2 into the current context.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    // A context with a stencil buffer must be current, and stay so for the renderer's life.
    static std::unique_ptr<GlRenderer> create();

    // The pixels of the surface that the view is drawn into, from its bottom left. The rest is black.
    virtual void setViewport(const Rect& pixels) = 0;
    // What has been drawn into the viewport.
    virtual Bitmap readPixels() = 0;
    // Waits until the frame has really been drawn.
    virtual void finish() = 0;
    // Of the last frame.
    virtual int drawCalls() const = 0;
};

}  // namespace engine
