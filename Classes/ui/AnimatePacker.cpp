/*
 * Reads an XML list in two steps: the handler gathers sheet names and animation records, then
 * loadAnimations puts them into the engine's caches and notes under the list's path what it added.
 * freeAnimations works from those notes. An animation is looked up in the cache, while its flips
 * come from the record kept here, so a sequence needs both.
 */
#include "Classes/ui/AnimatePacker.h"

#include <charconv>
#include <string_view>

namespace act = engine::act;

namespace {

// A decimal number read as a double, in any locale; the spaces around it and a plus sign are allowed, and what cannot
// be read is 0.
float ReadDelay(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\r\f\v";
    // Blank text gives npos; taking the smaller of that and the size empties the view instead of
    // running past its end.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    double seconds = 0;
    // from_chars accepts no plus sign, hence the step above, and leaves seconds at 0 when it
    // fails; "+0.05" gives 0.05.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return static_cast<float>(seconds);
}

// Collects the sheets and animations of one list. Elements it does not know are ignored, and so are the fields of an
// animation that has not been opened.
class AnimateSaxDelegator : public engine::XmlHandler {
public:
    void startElement(const char* name, const char**) override {
        m_strElement = name;
        if (m_strElement == "animation") animates.emplace_back();
    }

    void textHandler(const char* text, int length) override {
        const std::string_view value(text, length);
        if (m_strElement == "plist") {
            plists.emplace_back(value);
        } else if (!animates.empty()) {
            SetField(animates.back(), value);
        }
    }

    // Text between two elements then belongs to none; otherwise white space after a sheet name
    // could be taken for another sheet.
    void endElement(const char*) override { m_strElement.clear(); }

    std::vector<std::string> plists;
    std::vector<stAnimate> animates;

private:
    void SetField(stAnimate& animate, std::string_view value) const {
        if (m_strElement == "name") animate.name = value;
        if (m_strElement == "delay") animate.delay = ReadDelay(value);
        if (m_strElement == "flipX") animate.flipX = value == "true";
        if (m_strElement == "flipY") animate.flipY = value == "true";
        if (m_strElement == "spriteFrame") animate.frames.emplace_back(value);
    }

    std::string m_strElement;
};

engine::RefPtr<engine::Animation> MakeAnimation(const stAnimate& animate) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (const std::string& name : animate.frames) {
        // A frame missing from the cache is left out, so an animation can end up with no frames,
        // which getAnimate treats as not found.
        if (engine::SpriteFrame* frame = engine::spriteFrames().find(name)) frames.emplace_back(frame);
    }
    return engine::makeRef<engine::Animation>(std::move(frames), animate.delay);
}

}  // namespace

void AnimatePacker::loadAnimations(const std::string& xmlPath) {
    AnimateSaxDelegator list;
    if (const auto document = engine::files().read(xmlPath)) engine::parseXml(*document, list);

    std::vector<std::string> sheets;
    // The sheets go in before the animations, because MakeAnimation looks their frames up by name.
    // A file that cannot be read leaves both lists empty.
    for (const std::string& name : list.plists) {
        sheets.push_back(engine::Files::besideFile(name, xmlPath));
        engine::spriteFrames().addSheet(sheets.back());
    }
    std::set<std::string> names;
    for (const stAnimate& animate : list.animates) {
        names.insert(animate.name);
        engine::animations().add(animate.name, MakeAnimation(animate));
        nameToAnimateMap[animate.name] = animate;
    }
    pathToPlistsMap[xmlPath] = std::move(sheets);
    pathToNameMap[xmlPath] = std::move(names);
}

void AnimatePacker::freeAnimations(const std::string& xmlPath) {
    // Indexing an unknown path makes an empty entry, which the erase below takes away again, so
    // freeing a list that was not loaded changes nothing.
    for (const std::string& sheet : pathToPlistsMap[xmlPath]) engine::spriteFrames().removeSheet(sheet);
    pathToPlistsMap.erase(xmlPath);

    for (const std::string& name : pathToNameMap[xmlPath]) {
        engine::animations().remove(name);
        nameToAnimateMap.erase(name);
    }
    pathToNameMap.erase(xmlPath);
}

engine::ActionPtr AnimatePacker::getAnimate(const std::string& name) const {
    engine::Animation* animation = engine::animations().find(name);
    return animation && !animation->frames.empty() ? act::animate(animation) : nullptr;
}

engine::ActionPtr AnimatePacker::getSequence(const std::string& name) const {
    const auto record = nameToAnimateMap.find(name);
    const engine::ActionPtr animate = getAnimate(name);
    if (record == nameToAnimateMap.end() || !animate) return nullptr;
    // Both flips are set even when false, so a sprite mirrored earlier is turned back.
    return createSequence(act::flipX(record->second.flipX), act::flipY(record->second.flipY), animate);
}

engine::ActionPtr AnimatePacker::createSequence(std::vector<engine::ActionPtr> actions) {
    // Everything from the first null on is dropped: {a, null, b} leaves one action, and the result
    // is null.
    actions.erase(std::find(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.size() < 2) {
        engine::log("%s function:%s line:%d", "AnimatePacker.cpp", __func__, __LINE__);
        return nullptr;
    }
    return act::sequence(std::move(actions));
}
