// Reads instruments and recipes from their elements. Every fault is an Error at the element's line.

#include <algorithm>
#include <limits>

#include "tools/pack/markup/Expression.h"
#include "tools/pack/sound/Notation.h"
#include "tools/pack/sound/Recipe.h"

namespace pack {
namespace {

constexpr double kSecondsPerMinute = 60;
// lowest() and not min(), which for a double is the smallest positive number.
constexpr double kAnyNumber = std::numeric_limits<double>::lowest();
// For values that are divided by, such as an attack or a glide, which must not be 0.
constexpr double kLeastPositive = 0.001;

// Hands out each attribute of an element once, so that a misspelt one is found by being left over.
class Attributes {
public:
    // A copy without the children, because taking an attribute removes it and the caller's node is
    // const.
    explicit Attributes(const XmlNode& node)
        : node_{.name = node.name, .attributes = node.attributes, .place = node.place} {}

    std::string text(std::string_view name) { return node_.take(name); }

    double number(const std::string& name, double fallback, double least = kAnyNumber) {
        const std::string value = node_.take(name);
        // The fallback is not held to `least`. `loop` uses this: 0 stands for a missing loop,
        // while one that is written must be positive.
        if (value.empty()) return fallback;
        const double number = located([&] { return toNumber(value); });
        if (number < least) throw Error(node_.place, name + " must be at least " + toText(least));
        return number;
    }

    Phrase phrase(std::string_view name) {
        return located([&] { return parsePhrase(node_.take(name)); });
    }

    // To be called after all the known attributes have been taken, or it would blame one of them.
    void expectNoMore() const {
        if (node_.attributes.empty()) return;
        throw Error(node_.place, "<" + node_.name + "> has no attribute " + node_.attributes.front().first);
    }

private:
    // Gives a parser's std::invalid_argument the place of the element.
    template <class Read>
    std::invoke_result_t<Read> located(Read read) const {
        try {
            return read();
        } catch (const std::invalid_argument& fault) {
            throw Error(node_.place, fault.what());
        }
    }

    XmlNode node_;
};

// Attribute, field and least value. The bend alone may be negative.
constexpr struct {
    const char* name;
    double Layer::*field;
    double least;
} kLayerFields[] = {
    {"ratio", &Layer::ratio, kLeastPositive},
    {"q", &Layer::q, kLeastPositive},
    {"gain", &Layer::gain, 0},
    {"attack", &Layer::attack, kLeastPositive},
    {"decay", &Layer::decay, 0},
    {"release", &Layer::release, 0},
    {"bend", &Layer::bend, kAnyNumber},
    {"glide", &Layer::glide, kLeastPositive},
    {"vibrato", &Layer::vibrato, 0},
    {"tremolo", &Layer::tremolo, 0},
    {"rate", &Layer::rate, 0},
};

Layer readLayer(const XmlNode& node) {
    if (node.name != "tone" && node.name != "noise") throw Error(node.place, "expected <tone> or <noise>");
    Attributes attributes(node);
    Layer layer{.isNoise = node.name == "noise"};
    // The field's initial value in Layer serves as the fallback, so the defaults are kept in one
    // place.
    for (const auto& [name, field, least] : kLayerFields) layer.*field = attributes.number(name, layer.*field, least);
    attributes.expectNoMore();
    // With neither, secondsOf() would cut the layer off right after its attack.
    if (layer.decay == 0 && layer.release == 0) throw Error(node.place, "needs a decay or a release to end");
    return layer;
}

Instrument instrumentOf(const XmlNode& play, const std::string& name, const Instruments& instruments) {
    // Without `on`, the children of <play> itself are the layers.
    if (name.empty()) return readInstrument(play);
    if (!instruments.contains(name)) throw Error(play.place, "there is no instrument " + name);
    return instruments.at(name);
}

Part readPart(const XmlNode& node, double beatSeconds, const Instruments& instruments, Chance& chance) {
    if (node.name != "play") throw Error(node.place, "expected <play>");
    Attributes attributes(node);
    Part part{.instrument = instrumentOf(node, attributes.text("on"), instruments)};
    const Phrase phrase = attributes.phrase("notes");
    // `at` and `step` count beats. At half a second per beat, a step of 0.5 lasts 0.25 seconds.
    const double start = attributes.number("at", 0, 0) * beatSeconds;
    const double step = attributes.number("step", 0.1, kLeastPositive) * beatSeconds;
    const double transpose = attributes.number("transpose", 0);
    const double gain = attributes.number("gain", 1, 0);
    const double fade = attributes.number("fade", 0);
    const double pan = attributes.number("pan", 0);
    const double spread = attributes.number("spread", 0);
    const double loose = attributes.number("loose", 0, 0);
    attributes.expectNoMore();

    for (Note note : phrase.notes) {
        // Worked out while start still counts steps; below it becomes seconds. The phrase has at
        // least one step if it has a note. With a fade of -12, a note at step 3 of 4 gets -9
        // decibels.
        const double progress = note.start / phrase.steps;
        // From 0 to `loose` steps late, never early. Each note of a chord draws its own slip.
        const double slip = loose * (drawSigned(chance) + 1) / 2;
        // Notes on the first step stay put, so the part begins on time. With `at` giving 2
        // seconds, a step of 0.25 and a slip of 0.2, a note at step 3 starts at 2 + 0.25 * 3.2 =
        // 2.8 seconds.
        note.start = start + step * (note.start + (note.start > 0 ? slip : 0));
        note.length *= step;
        note.pitch += transpose;
        note.gain = gain * gainOf(fade * progress);
        // May go beyond -1 or 1, which playLayer() clamps.
        note.pan = pan + spread * drawSigned(chance);
        part.notes.push_back(note);
    }
    return part;
}

}  // namespace

Instrument readInstrument(const XmlNode& node) {
    // Also catches a <play> that has neither `on` nor layers of its own.
    if (node.children.empty()) throw Error(node.place, "an instrument needs a <tone> or a <noise>");
    Instrument instrument;
    for (const XmlNode& child : node.children) instrument.push_back(readLayer(child));
    return instrument;
}

Recipe readRecipe(const XmlNode& node, const Instruments& instruments) {
    Attributes attributes(node);
    // Taken and dropped, so that expectNoMore() does not complain about it.
    attributes.text("name");
    // Without a tempo a beat is one second, so beats can be read as seconds. A tempo of 120 gives
    // 0.5.
    const double beatSeconds = kSecondsPerMinute / attributes.number("tempo", kSecondsPerMinute, 1);
    // `loop` is written in beats: 16 at a tempo of 120 make 8 seconds.
    Recipe recipe{
        .loudness = attributes.number("loudness", -23),
        .reverb = attributes.number("reverb", 0.3, 0),
        .hallSeconds = attributes.number("hall", 0.9, kLeastPositive),
        .loopSeconds = attributes.number("loop", 0, kLeastPositive) * beatSeconds,
    };
    attributes.expectNoMore();

    // Starts from the same seed for each recipe, so a recipe does not depend on those read before
    // it. The parts share it in turn, and a note added early changes the draws of the later ones.
    Chance chance;
    for (const XmlNode& child : node.children)
        recipe.parts.push_back(readPart(child, beatSeconds, instruments, chance));
    return recipe;
}

}  // namespace pack
