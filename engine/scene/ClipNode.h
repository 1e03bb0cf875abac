// Nodes that let only a part of their children be seen.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children where the stencil draws, or, inverted, everywhere else.
class ClipNode : public Node {
public:
    // The stencil is a node tree in this node's space. It is owned, but is no child.
    explicit ClipNode(Node* stencil = nullptr, bool inverted = false, float alphaThreshold = 1);

    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Stencil pixels count when their alpha is above this; with 1, whole quads count.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_;
    float alphaThreshold_;
};

// Shows its children inside a rectangle of its own space.
class RectClipNode : public Node {
public:
    explicit RectClipNode(const Rect& clipRect = {}) : clipRect_(clipRect) {}

    void setClipRect(const Rect& clipRect) { clipRect_ = clipRect; }
    Rect clipRect() const { return clipRect_; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld, Color color) override;

private:
    Rect clipRect_;
};

}  // namespace engine
