/*
 * Limits where children are drawn, either through a stencil tree or to a rectangle. As the stencil
 * is no child, ClipNode itself passes on entering, leaving and cleanup to it, and visits it
 * between beginStencil() and endStencil(), ahead of the children.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClipNode::ClipNode(Node* stencil, bool inverted, float alphaThreshold)
    : stencil_(stencil), inverted_(inverted), alphaThreshold_(alphaThreshold) {}

void ClipNode::setStencil(Node* stencil) {
    // The reference keeps the old stencil alive until it has left.
    const RefPtr<Node> old = std::exchange(stencil_, stencil);
    if (old && old->isRunning()) old->onExit();
    if (stencil && isRunning()) stencil->onEnter();
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClipNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClipNode::drawTree(Renderer& renderer, const Transform& toWorld, Color color) {
    if (children().empty()) return;
    renderer.beginStencil(inverted_, alphaThreshold_);
    if (stencil_) stencil_->visit(renderer, toWorld);
    renderer.endStencil();
    Node::drawTree(renderer, toWorld, color);
    renderer.popStencil();
}

void RectClipNode::drawTree(Renderer& renderer, const Transform& toWorld, Color color) {
    const Rect area = toWorld.apply(clipRect_);
    // Leaves before the push, so that pushes and pops stay paired, and spares drawing a subtree
    // wholly outside the present clip.
    if (!area.intersects(renderer.clipRect())) return;
    renderer.pushClipRect(area);
    Node::drawTree(renderer, toWorld, color);
    renderer.popClipRect();
}

}  // namespace engine
