#include "tools/pack/sound/Reverb.h"

#include <array>
#include <numeric>

namespace pack {
namespace {

// In frames. Primes, so that no two echoes keep falling together.
constexpr std::array kDiffuserLengths = {113, 241, 379, 557};
constexpr std::array kEchoLengths = {1061, 1327, 1553, 1847, 2129, 2437, 2791, 3187};
constexpr size_t kEchoes = kEchoLengths.size();
constexpr float kDiffusion = 0.6f;
// Below 1, the treble dies before the bass.
constexpr float kBrightness = 0.55f;
constexpr double kDiedAwayDecibels = -60;

class Delay {
public:
    explicit Delay(int length) : samples_(length) {}

    float out() const { return samples_[at_]; }
    void feed(float sample) {
        samples_[at_] = sample;
        if (++at_ == samples_.size()) at_ = 0;
    }

private:
    std::vector<float> samples_;
    size_t at_ = 0;
};

// All-pass filters smear the input; then it circles in delay lines that each feed all the others.
class Hall {
public:
    explicit Hall(double seconds)
        : diffusers_(kDiffuserLengths.begin(), kDiffuserLengths.end()),
          echoes_(kEchoLengths.begin(), kEchoLengths.end()) {
        for (size_t i = 0; i < kEchoes; ++i) {
            keeps_[i] = gainOf(kDiedAwayDecibels * kEchoLengths[i] / (seconds * kSampleRate));
        }
    }

    Frame answer(float input) {
        input = diffuse(input);
        for (size_t i = 0; i < kEchoes; ++i) heard_[i] += kBrightness * (keeps_[i] * echoes_[i].out() - heard_[i]);
        const float reflected = std::accumulate(heard_.begin(), heard_.end(), 0.f) * 2 / kEchoes;
        Frame output;
        for (size_t i = 0; i < kEchoes; ++i) {
            echoes_[i].feed(heard_[i] - reflected + (i < kEchoes / 2 ? input : -input));
            (i % 2 == 0 ? output.left : output.right) += heard_[i];
        }
        return output * (2.f / kEchoes);
    }

private:
    float diffuse(float sample) {
        for (Delay& delay : diffusers_) {
            const float fed = sample + kDiffusion * delay.out();
            sample = delay.out() - kDiffusion * fed;
            delay.feed(fed);
        }
        return sample;
    }

    std::vector<Delay> diffusers_;
    std::vector<Delay> echoes_;
    std::array<float, kEchoes> keeps_{};
    std::array<float, kEchoes> heard_{};
};

}  // namespace

void addReverb(Signal& signal, double amount, double seconds) {
    // Keeps the dying echoes out of the subnormal numbers, which are very slow.
    constexpr float kFloor = 1e-12f;
    Hall hall(seconds);
    signal.resize(signal.size() + framesIn(seconds));
    for (Frame& frame : signal) {
        frame += hall.answer((frame.left + frame.right) / 2 + kFloor) * static_cast<float>(amount);
    }
}

}  // namespace pack
