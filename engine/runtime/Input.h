// Delivers the one finger, the keys and named events to the nodes of the running scene, topmost first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

inline constexpr int kKeyBack = 6;
inline constexpr std::string_view kEventRendererRecreated = "event_renderer_recreated";

class Input {
public:
    // Off, no touch or key gets through; a touch that is lifted meanwhile is cancelled. Named events still do.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Called by the host, in design units.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // Scrolls the vertical list under the point; a positive distance moves its content up.
    void wheel(Vec2 point, float distance);

    void dispatchEvent(std::string_view name);

    // The topmost listener that says it would take a touch there (Node::wouldTakeTouch), or null.
    Node* nodeAt(Vec2 point) const;

private:
    void moveTo(Vec2 point);
    void deliver(std::vector<RefPtr<Node>> takers, void (Node::*handler)(const Touch&));
    void sendKey(int keyCode, void (Node::*handler)(int));

    bool enabled_ = true;
    Touch touch_;
    std::vector<RefPtr<Node>> takers_;
};

}  // namespace engine
