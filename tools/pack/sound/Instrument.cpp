/*
 * Renders notes by adding up their layers, sample by sample, into a shared signal. For each layer
 * playNote() picks a source, a sine or filtered noise, and playLayer() retunes it once per block
 * and applies the envelope. The sources offer the same two calls, tune() and next(), and tune()
 * must come first. Noise draws from the caller's generator, so the order of notes and layers
 * decides what it sounds like.
 */
#include "tools/pack/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

using std::numbers::pi;

// Pitch and envelope are worked out once for so many frames.
constexpr size_t kBlockFrames = 32;
constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / kSampleRate;
constexpr double kHighestHertz = 16000;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
// What is left of a layer after its decay time.
constexpr double kDecayed = 0.001;

class Sine {
public:
    // Changes only the step per sample and keeps the phase, so the pitch can move without a click.
    void tune(double hertz) {
        const double angle = 2 * pi * hertz / kSampleRate;
        turnCos_ = std::cos(angle);
        turnSin_ = std::sin(angle);
    }

    double next() {
        // Both new values need the old sine, so it is kept before being overwritten.
        const double sine = sin_;
        sin_ = sine * turnCos_ + cos_ * turnSin_;
        cos_ = cos_ * turnCos_ - sine * turnSin_;
        return sine;
    }

private:
    double sin_ = 0, cos_ = 1;
    double turnSin_ = 0, turnCos_ = 1;
};

// White noise through a state-variable band-pass filter, about as strong as a sine whatever its band.
class NoiseBand {
public:
    NoiseBand(double q, Chance& chance) : damping_(1 / q), chance_(chance) {}

    void tune(double hertz) {
        slope_ = std::tan(pi * hertz / kSampleRate);
        share_ = 1 / (1 + slope_ * (slope_ + damping_));
        // A narrow band lets less of the noise through, and this makes up for it.
        gain_ = std::sqrt(damping_ / slope_);
    }

    double next() {
        // Filtered once more, since the skirts of a single band-pass hiss.
        softened_ += slope_ / (slope_ + kSofteningSlope) * (drawSigned(chance_) - softened_);
        const double band = share_ * (band_ + slope_ * (softened_ - low_));
        band_ = 2 * band - band_;
        low_ += 2 * slope_ * band;
        return gain_ * band;
    }

private:
    static constexpr double kSofteningSlope = 0.3;

    double damping_;
    Chance& chance_;
    double slope_ = 0, share_ = 0, gain_ = 0;
    double softened_ = 0, band_ = 0, low_ = 0;
};

// From 0 to 1 without a corner.
double ease(double share) {
    // Callers pass shares outside the range, such as times past the attack or before the release,
    // and rely on the clamp.
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

double secondsOf(const Layer& layer, const Note& note) {
    // With a release the note's length counts. Without one the layer rings for its attack and
    // decay, however long the note is.
    return layer.release > 0 ? note.length + layer.release : layer.attack + layer.decay;
}

double wobbleAt(const Layer& layer, double time) {
    return std::sin(2 * pi * layer.rate * time);
}

double envelopeAt(const Layer& layer, const Note& note, double time) {
    double level = layer.gain * note.gain * ease(time / layer.attack);
    // The decay starts after the attack. Halfway through the decay time the level is the root of
    // 0.001, about 0.03.
    if (layer.decay > 0) level *= std::pow(kDecayed, std::max(0.0, time - layer.attack) / layer.decay);
    if (layer.release > 0) level *= 1 - ease((time - note.length) / layer.release);
    // Swings between full level and 1 - tremolo: a tremolo of 0.4 moves it between 0.6 and 1.
    if (layer.tremolo > 0) level *= 1 - layer.tremolo * (1 - wobbleAt(layer, time)) / 2;
    return level;
}

double hertzAt(const Layer& layer, const Note& note, double time) {
    double pitch = note.pitch + note.slide * ease(time / note.length);
    // The pitch starts off by about the whole bend and settles to the note's own; after one glide
    // time 37% of the bend is left.
    if (layer.bend != 0) pitch += layer.bend * std::exp(-time / layer.glide);
    if (layer.vibrato != 0) pitch += layer.vibrato * wobbleAt(layer, time);
    // Twelve semitones double the frequency: pitch 69 gives 440 Hz and 81 gives 880 Hz, times the
    // layer's ratio.
    return layer.ratio * kConcertHertz * std::exp2((pitch - kConcertPitch) / 12);
}

// The source is taken by value, so each note begins with a fresh phase and filter.
template <class Source>
void playLayer(Source source, const Layer& layer, const Note& note, Signal& signal) {
    const auto blocks = static_cast<size_t>(std::ceil(secondsOf(layer, note) / kBlockSeconds));
    size_t at = framesIn(note.start);
    // Only ever grows, since other notes may already reach further.
    signal.resize(std::max(signal.size(), at + blocks * kBlockFrames));

    // Keeps the power equal across the stereo field: the centre gives both sides 0.71, the far
    // left gives 1 and 0.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * pi / 4;
    const Frame sides = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    double level = 0;
    for (size_t block = 1; block <= blocks; ++block) {
        // The time at the end of the block, towards which the level moves.
        const double time = static_cast<double>(block) * kBlockSeconds;
        const double hertz = hertzAt(layer, note, time);
        // The last block, and any block pitched too high, heads for silence, so the sound fades
        // over a block and does not click.
        const bool sounds = hertz < kHighestHertz && block < blocks;
        const double rise = ((sounds ? envelopeAt(layer, note, time) : 0) - level) / kBlockFrames;
        source.tune(std::min(hertz, kHighestHertz));
        // The level carries over from block to block, which keeps the envelope free of steps.
        for (size_t i = 0; i < kBlockFrames; ++i, level += rise) {
            signal[at++] += sides * static_cast<float>(level * source.next());
        }
    }
}

}  // namespace

double drawSigned(Chance& chance) {
    // The generator yields 1 to modulus - 1, so neither -1 nor 1 is ever reached.
    return 2.0 * static_cast<double>(chance()) / Chance::modulus - 1;
}

void playNote(const Instrument& instrument, const Note& note, Chance& chance, Signal& signal) {
    for (const Layer& layer : instrument) {
        if (layer.isNoise) {
            playLayer(NoiseBand(layer.q, chance), layer, note, signal);
        } else {
            playLayer(Sine(), layer, note, signal);
        }
    }
}

}  // namespace pack
