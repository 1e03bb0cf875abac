// The actions that run other actions. A callback inside one may stop it, so each looks at target() after every step.
#include "engine/action/Actions.h"

namespace engine::act {
namespace {

// Takes `part` to `seconds` after its start, starting it if need be. True when it has run to its end.
bool runPart(Action& part, Node* target, double seconds, bool toTheEnd) {
    // A part without a target is not running, so it is started on its first turn and reads its
    // start values then.
    if (!part.target()) part.start(target);
    const bool ends = toTheEnd || seconds + kTimeTolerance >= part.duration();
    // A part ends on exactly 1. The last alternative avoids dividing by a zero duration when an
    // easing has taken `seconds` below zero.
    part.update(ends ? 1.f : part.duration() > 0 ? static_cast<float>(seconds / part.duration()) : 1.f);
    if (ends) part.stop();
    return ends;
}

class Group : public Action {
protected:
    // Nulls go first, so the subclasses count and add up only real parts.
    explicit Group(std::vector<ActionPtr> parts) : parts_(std::move(parts)) { std::erase(parts_, nullptr); }

    // Parts that have not begun or are already through have no target, and stop() does nothing to
    // them.
    void onStop(Node&) override {
        for (const ActionPtr& part : parts_) part->stop();
    }

    std::vector<ActionPtr> parts_;
};

// Runs its parts in turn, `rounds` times over.
class Sequence final : public Group {
public:
    // A step is one part in one round: 3 parts in 2 rounds make 6 steps. parts_ is used because
    // the parameter has been moved from by now.
    Sequence(std::vector<ActionPtr> parts, int rounds) : Group(std::move(parts)), steps_(parts_.size() * rounds) {
        double seconds = 0;
        for (const ActionPtr& part : parts_) seconds += part->duration();
        setDuration(static_cast<float>(seconds * rounds));
    }

    // Several parts may run in one update, with the time left over going to the next. For parts of
    // 0.4, 0.2 and 0.1 s at 0.45 s, the first is brought to its end, and the second starts 0.05 s
    // in, at a quarter of its way. A part that calls back may stop the sequence, which clears
    // target() and ends the loop.
    void update(float t) override {
        const double now = static_cast<double>(t) * duration();
        while (target() && next_ < steps_) {
            Action& part = *parts_[next_ % parts_.size()];
            // At t >= 1 each remaining part is taken to its end, so a rounding error in the sums
            // cannot leave out a final callback.
            if (!runPart(part, target(), now - passed_, t >= 1)) return;
            passed_ += part.duration();
            ++next_;
        }
    }

private:
    // Starting again from the first part lets the same sequence be run repeatedly.
    void onStart() override {
        next_ = 0;
        passed_ = 0;
    }

    std::size_t steps_;
    std::size_t next_ = 0;
    double passed_ = 0;
};

class Parallel final : public Group {
public:
    explicit Parallel(std::vector<ActionPtr> parts) : Group(std::move(parts)) {
        for (const ActionPtr& part : parts_) setDuration(std::max(duration(), part->duration()));
    }

    // Under an easing t may pass 1 and come back; the longest parts then follow it.
    void update(float t) override {
        for (const ActionPtr& part : parts_) {
            if (!target()) return;
            // onStart() started all parts together, so one without a target has ended and must not
            // be started a second time by runPart().
            if (!part->target()) continue;
            // The longest parts get t unchanged, overshoot included. Shorter ones get seconds: in
            // a group of 1 s, a part of 0.5 s ends at t = 0.5.
            if (t != 1 && part->duration() == duration()) {
                part->update(t);
            } else {
                runPart(*part, target(), static_cast<double>(t) * duration(), t >= 1);
            }
        }
    }

private:
    void onStart() override {
        for (const ActionPtr& part : parts_) part->start(target());
    }
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr round) : round_(std::move(round)) {}

    // Time beyond the end of a round counts for the next. With a round of 0.5 s and time_ at 1.2,
    // two rounds end and the third shows 0.2 s, a progress of 0.4.
    void step(float seconds) override {
        time_ += seconds;
        while (target() && runPart(*round_, target(), time_, false)) {
            time_ = round_->duration() > 0 ? std::max(0.0, time_ - round_->duration()) : 0;
            // Leaves the next round to the next frame. A round of zero duration ends at time 0 as
            // well, and would otherwise keep this loop going for good.
            if (time_ == 0) return;
        }
    }
    // Groups drive their parts through update(), so inside one this action would stand still; only
    // step() moves it.
    void update(float) override {}
    bool isEndless() const override { return true; }

private:
    void onStart() override { time_ = 0; }
    void onStop(Node&) override { round_->stop(); }

    ActionPtr round_;
    double time_ = 0;
};

template <class Curve>
class Eased final : public Action {
public:
    // The base class is initialised before the members, so the duration is read before `inner` is
    // moved away.
    Eased(ActionPtr inner, Curve curve) : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    // The end bypasses the curve, because groups finish their parts only when they get the full 1.
    void update(float t) override { inner_->update(t == 1 ? 1 : curve_(t)); }

private:
    void onStart() override { inner_->start(target()); }
    void onStop(Node&) override { inner_->stop(); }

    ActionPtr inner_;
    Curve curve_;
};

template <class Curve>
ActionPtr eased(ActionPtr action, Curve curve) {
    if (!action) return nullptr;
    return makeRef<Eased<Curve>>(std::move(action), curve);
}

// Goes backwards first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. At 1 it is back on
// 1.
float backInCurve(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller bounces, all parabolas of one steepness.
float bounceOutCurve(float t) {
    struct Arc {
        float end, middle, lowest;
    };
    constexpr float kLength = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kLength, 2.625f, 0.984375f}};
    const float x = t * kLength;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.lowest;
    }
    return 1;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return makeRef<Sequence>(std::move(actions), 1);
}

ActionPtr parallel(std::vector<ActionPtr> actions) {
    return makeRef<Parallel>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count becomes 0, which makes an empty sequence that ends at once.
    return makeRef<Sequence>(std::vector{std::move(action)}, std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    if (!action) return nullptr;
    return makeRef<Forever>(std::move(action));
}

ActionPtr backIn(ActionPtr action) {
    return eased(std::move(action), backInCurve);
}

ActionPtr backOut(ActionPtr action) {
    // The backIn curve turned round in time and value, so it passes the destination near the end
    // and comes back.
    return eased(std::move(action), [](float t) { return 1 - backInCurve(1 - t); });
}

ActionPtr bounceOut(ActionPtr action) {
    return eased(std::move(action), bounceOutCurve);
}

ActionPtr sineIn(ActionPtr action) {
    return eased(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

ActionPtr sineOut(ActionPtr action) {
    return eased(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

ActionPtr sineInOut(ActionPtr action) {
    return eased(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

ActionPtr easeIn(ActionPtr action, float rate) {
    // An easing around this one may hand in a negative t, for which a fractional power has no real
    // result. Rate 2 turns 0.5 into 0.25.
    return eased(std::move(action), [rate](float t) { return std::pow(std::max(t, 0.f), rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

}  // namespace engine::act
