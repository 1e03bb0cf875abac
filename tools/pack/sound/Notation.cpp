/*
 * Turns a line of music into notes timed in steps. parsePhrase() first compares the bars, then
 * walks through the words: each takes one step, and either holds the latest notes or starts new
 * ones.
 */
#include "tools/pack/sound/Notation.h"

#include <cctype>
#include <span>
#include <stdexcept>

#include "tools/pack/markup/Expression.h"

namespace pack {
namespace {

// A letter's place is its semitone.
constexpr std::string_view kOctave = "C D EF G A B";

double pitchOf(const std::string& name) {
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if ((name.size() != 2 && !isSharp) || kOctave.find(name[0]) == kOctave.npos || !std::isdigit(name.back())) {
        throw std::invalid_argument('"' + name + "\" is not a note");
    }
    // Twelve semitones an octave, with C-1 as 0: "A4" is 12 * 5 + 9 = 69, and "C#5" is 12 * 6 + 0
    // + 1 = 73.
    return static_cast<double>(kOctave.size() * (name.back() - '0' + 1) + kOctave.find(name[0]) + isSharp);
}

Note noteOf(const std::string& word, int step) {
    const size_t arrow = word.find('>');
    Note note{.start = static_cast<double>(step), .length = 1, .pitch = pitchOf(word.substr(0, arrow))};
    // The slide is the distance to the target: "A4>A5" starts at 69 and gains 12.
    if (arrow != word.npos) note.slide = pitchOf(word.substr(arrow + 1)) - note.pitch;
    return note;
}

void checkBars(std::string_view text) {
    const std::vector<std::string> bars = splitList(text, "|");
    for (size_t bar = 1; bar < bars.size(); ++bar) {
        if (splitList(bars[bar]).size() != splitList(bars.front()).size()) {
            throw std::invalid_argument("bar " + std::to_string(bar + 1) + " is not as long as the first");
        }
    }
}

}  // namespace

Phrase parsePhrase(std::string_view text) {
    checkBars(text);
    Phrase phrase;
    size_t firstHeld = 0;
    for (const std::string& word : splitList(text, " \t\n|")) {
        if (word == "-") {
            // Lengthens the whole latest chord. A hold at the very start finds no notes and only
            // takes up its step.
            for (Note& note : std::span(phrase.notes).subspan(firstHeld)) ++note.length;
        } else {
            // Moves on even if the word adds no notes, so a hold after a rest does not lengthen
            // the notes before it.
            firstHeld = phrase.notes.size();
            // In "C5 - E5+G5", C5 starts at 0 with length 2, and E5 and G5 both start at 2 with
            // length 1.
            for (const std::string& name : splitList(word, "+.")) phrase.notes.push_back(noteOf(name, phrase.steps));
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace pack
