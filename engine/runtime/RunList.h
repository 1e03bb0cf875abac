// Things that are stepped every frame in the order they were added, and that may come and go in mid-step.
#pragma once

#include <vector>

namespace engine {

inline constexpr int kNoSlot = -1;

// Each item remembers its place in its member `Slot`, which makes removal constant in time.
template <class T, int T::*Slot>
class RunList {
public:
    void add(T* item) {
        if (item->*Slot != kNoSlot) return;
        item->*Slot = static_cast<int>(items_.size());
        items_.push_back(item);
    }

    void remove(T* item) {
        if (item->*Slot == kNoSlot) return;
        items_[item->*Slot] = nullptr;
        item->*Slot = kNoSlot;
        hasGaps_ = true;
    }

    // What is added during the walk waits for the next one.
    template <class Step>
    void forEach(Step step) {
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = items_[i]) step(*item);
        }
        closeGaps();
    }

private:
    void closeGaps() {
        if (!hasGaps_) return;
        hasGaps_ = false;
        int kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            item->*Slot = kept;
            items_[kept++] = item;
        }
        items_.resize(kept);
    }

    std::vector<T*> items_;
    bool hasGaps_ = false;
};

}  // namespace engine
