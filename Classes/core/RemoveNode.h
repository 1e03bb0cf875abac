// For the members that point to a node which its parent owns and which is not always there.
#pragma once

#include <utility>

// Takes the node, if there is one, out of its parent and forgets it.
template <typename NodeType>
void RemoveNode(NodeType*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}
