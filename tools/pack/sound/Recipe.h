// One effect or music track as its source describes it, and its way from there to samples.
#pragma once

#include <map>

#include "tools/pack/markup/Xml.h"
#include "tools/pack/sound/Instrument.h"

namespace pack {

// No sound may be higher, so that several can be mixed over the music.
constexpr float kHighestPeak = 0.4f;

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Recipe {
    std::vector<Part> parts;
    double loudness = 0;  // decibels of full scale
    double reverb = 0;
    double hallSeconds = 0;
    double loopSeconds = 0;  // 0 for a sound that plays once
};

using Instruments = std::map<std::string, Instrument>;

// From an <instrument> element.
Instrument readInstrument(const XmlNode& node);
// From an <effect> or <music> element.
Recipe readRecipe(const XmlNode& node, const Instruments& instruments);

// Throws std::invalid_argument for a recipe that is silent or too loud.
Signal render(const Recipe& recipe);

}  // namespace pack
