#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref*> frameReferences;

// While an object is being deleted its count stays out of reach of zero, so that a destructor may hold it briefly.
constexpr int kBeingDeleted = 1 << 30;

}  // namespace

void Ref::release() {
    if (--references_ > 0) return;
    references_ = kBeingDeleted;
    delete this;
}

void Ref::releaseAtFrameEnd() {
    frameReferences.push_back(this);
}

void Ref::endFrame() {
    while (!frameReferences.empty()) {
        for (Ref* object : std::exchange(frameReferences, {})) object->release();
    }
}

}  // namespace engine
