/*
 * Expands the sound sources through shared templates and adds a job for each effect or piece of
 * music. The shared templates must be registered before anything is expanded, and the instruments
 * read before the recipes, which are built with them. Recipes are read while the jobs are listed,
 * so a fault in one shows up there; only rendering and encoding wait for the job.
 */
#include "tools/pack/markup/Template.h"
#include "tools/pack/sound/Encode.h"
#include "tools/pack/sound/Recipe.h"
#include "tools/pack/steps/Steps.h"

namespace pack {
namespace {

// The element name selects the folder, extension and encoder, so a new kind of sound needs only a
// row here.
constexpr struct SoundKind {
    std::string_view element;
    const char* folder;
    const char* extension;
    std::string (*encode)(const Signal&);
} kSoundKinds[] = {
    {"effect", "sound_ogg/", ".ogg", encodeOgg},
    {"music", "bgm/", ".mp3", encodeMp3},
};

const SoundKind& kindOf(const XmlNode& sound) {
    for (const SoundKind& kind : kSoundKinds) {
        if (kind.element == sound.name) return kind;
    }
    throw Error(sound.place, "expected <effect> or <music>");
}

Instruments readInstruments(const XmlNode& document) {
    Instruments instruments;
    for (const XmlNode& node : document.children) {
        // emplace leaves an existing name alone and reports false, which exposes a duplicate.
        if (!instruments.emplace(node.get("name"), readInstrument(node)).second) {
            throw Error(node.place, node.get("name") + " is defined twice");
        }
    }
    return instruments;
}

}  // namespace

void addSoundJobs(const fs::path& assets, Jobs& jobs) {
    const fs::path folder = assets / "sounds";
    Templates templates;
    for (const fs::path& file : listFiles(folder / "shared", ".xml")) templates.share(readXml(file));
    const XmlNode band = templates.expand(readXml(folder / "instruments.xml"));
    const Instruments instruments = readInstruments(band);

    for (const char* group : {"music", "effects"}) {
        for (const fs::path& file : listFiles(folder / group, ".xml")) {
            for (const XmlNode& sound : templates.expand(readXml(file)).children) {
                const SoundKind& kind = kindOf(sound);
                // The inputs include the whole expanded band, so a change to one instrument alters
                // those of every sound. `kind` may be held by reference because it lies in the
                // static table.
                jobs.push_back({
                    .source = sound.place,
                    .outputs = {kind.folder + sound.get("name") + kind.extension},
                    .inputs = writeXml(band) + writeXml(sound),
                    .make = [&kind, recipe = readRecipe(
                                        sound, instruments)] { return std::vector{kind.encode(render(recipe))}; },
                });
            }
        }
    }
}

}  // namespace pack
