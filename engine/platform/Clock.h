// The time seam. The game reads the time nowhere else.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch as the device has them; the player can set this back.
    virtual std::int64_t now() const = 0;
    // Seconds since an arbitrary moment; never goes back.
    virtual double steadySeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t now() const override;
    double steadySeconds() const override;
};

// Moves only when told to.
class SteppedClock final : public Clock {
public:
    static constexpr int kTicksPerSecond = 60;

    explicit SteppedClock(std::int64_t now) : origin_(now) {}

    std::int64_t now() const override { return origin_ + (ticks_ - originTick_) / kTicksPerSecond; }
    double steadySeconds() const override { return static_cast<double>(ticks_) / kTicksPerSecond; }

    void tick() { ++ticks_; }
    void set(std::int64_t now) {
        origin_ = now;
        originTick_ = ticks_;
    }

private:
    std::int64_t origin_;
    std::int64_t originTick_ = 0;
    std::int64_t ticks_ = 0;
};

}  // namespace engine
