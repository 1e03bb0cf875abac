// Seeded choices for the generator, the same with every standard library.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace levels {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    unsigned seed() { return static_cast<unsigned>(engine_()); }
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class Range>
    auto pick(const Range& range) {
        return *(std::begin(range) + between(0, static_cast<int>(std::size(range)) - 1));
    }
    int pick(std::initializer_list<int> choices) { return pick<std::initializer_list<int>>(choices); }

    // An index, in proportion to the weights; -1 when all are 0.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (const int weight : weights) total += weight;
        int index = -1;
        for (int roll = total > 0 ? between(1, total) : 0; roll > 0; roll -= weights[index]) ++index;
        return index;
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[between(0, last)]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace levels
