/*
 * Builds the nodes that screens are laid out from. A new node becomes a child of the given parent,
 * is sized or styled, and goes through PlaceAt, which positions it and hands it back with its own
 * type. The two kinds of label are created differently and then share AddLabel. Strings, money
 * amounts and the choice by language or font are read through DataMgr::s_pDataMgr, so that
 * instance must exist before those helpers run.
 */
#include "Classes/ui/Builders.h"

#include <algorithm>
#include <limits>

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/KxSound.h"
#include "Classes/core/ZOrder.h"
#include "Classes/screen/effects/EffectTools.h"
#include "Classes/screen/effects/Particles.h"

namespace act = engine::act;
using calendar::kSecondsPerDay;
using calendar::kSecondsPerHour;
using calendar::kSecondsPerMinute;

namespace ui {
namespace {

constexpr float kBurstSeconds = 0.8f;
constexpr int kLargestBadgeCount = 99;

// Lies behind everything else in its parent, and so takes the touches that the parent's buttons leave.
class TouchShield : public engine::Node {
public:
    explicit TouchShield(std::function<void()> onTouch) : m_fnOnTouch(std::move(onTouch)) { listenToTouches(); }

    // The position is ignored, so the shield takes touches anywhere on the screen, not just within
    // its parent's bounds, for as long as it and its ancestors are visible.
    bool wouldTakeTouch(engine::Vec2) const override { return isVisibleWithAncestors(); }
    bool onTouchBegan(const engine::Touch& touch) override {
        if (!wouldTakeTouch(touch.location)) return false;
        if (m_fnOnTouch) m_fnOnTouch();
        return true;
    }

private:
    std::function<void()> m_fnOnTouch;
};

template <class T>
T* PlaceAt(T* node, engine::Vec2 at) {
    node->setPosition(at);
    return node;
}

engine::Label* AddLabel(engine::Node* parent, engine::Label* label, engine::Vec2 at, const TextStyle& style, int z) {
    SetStyle(label, style);
    parent->addChild(label, z);
    return PlaceAt(label, at);
}

}  // namespace

engine::Sprite* AddPicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale, int z) {
    auto* sprite = parent->add<engine::Sprite>(z, file);
    sprite->setScale(scale);
    return PlaceAt(sprite, at);
}

engine::NineSlice* AddNineSlice(engine::Node* parent, const std::string& file, engine::Vec2 at, engine::Size size,
                                engine::Rect insets) {
    auto* sprite = parent->add<engine::NineSlice>(0, file, insets);
    sprite->setContentSize(size);
    return PlaceAt(sprite, at);
}

engine::NineSlice* AddPlate(engine::Node* parent, engine::Vec2 at, engine::Size size) {
    return AddNineSlice(parent, "shop/bg_popup_reward_7.png", at, size);
}

engine::LoadingBar* AddGauge(engine::Node* parent, const std::string& file, engine::Vec2 at, engine::Size size,
                             engine::Rect insets) {
    return PlaceAt(parent->add<engine::LoadingBar>(0, file, size, insets), at);
}

engine::Sprite* AddScreenShade(engine::Node* parent, std::uint8_t opacity) {
    engine::Sprite* shade = AddPicture(parent, kBlackPicture, GameConst::s_WinCenter);
    // AddPicture knows one scale for both axes, so width and height are set afterwards; the
    // picture is one unit square, which makes the scale equal to the size.
    shade->setScale(GameConst::s_WinSize.width, GameConst::s_WinSize.height);
    shade->setOpacity(opacity);
    return shade;
}

void AddBurst(engine::Node* parent, const std::string& file, engine::Vec2 at, int z) {
    effects::ShowBurst(parent, at, {.file = file.c_str(), .seconds = kBurstSeconds, .z = z});
}

void ShowRewardBurst(engine::Vec2 at) {
    AddBurst(KxScene::s_pNowScene, particles::kReward, at, Z_MESSAGE);
}

TextStyle TitleStyle(float size, float maxWidth) {
    return {.size = size, .color = GameConst::COLOR_TITLE, .edge = Edge::Shadow, .maxWidth = maxWidth};
}

TextStyle ButtonStyle(float size, float maxWidth) {
    return {.size = size, .color = GameConst::COLOR_BTN, .edge = Edge::ByFont, .maxWidth = maxWidth};
}

engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Vec2 at, const TextStyle& style, int z) {
    engine::Label* label =
        GameConst::sCreateLabel(text, style.size, style.box, engine::HAlign::Center, engine::VAlign::Center);
    return AddLabel(parent, label, at, style, z);
}

engine::Label* AddNumber(engine::Node* parent, const std::string& text, engine::Vec2 at, const TextStyle& style,
                         int z) {
    return AddLabel(parent, GameConst::sCreateLevelLabel(text, style.size), at, style, z);
}

// Applies only colour, width limit and edge. The size and box of a style count when the label is
// created, so changing them here does nothing to an existing label.
void SetStyle(engine::Label* label, const TextStyle& style) {
    label->setTextColor(style.color);
    if (style.maxWidth > 0) label->setMaxWidth(style.maxWidth);
    SetEdge(label, style.edge);
}

void SetEdge(engine::Label* label, Edge edge) {
    // ByFont is resolved first, into one of the two edges tested below. None changes nothing, so
    // an edge set earlier stays.
    if (edge == Edge::ByFont) edge = DataMgr::s_pDataMgr->m_bSystemFont ? Edge::Shadow : Edge::Outline;
    if (edge == Edge::Shadow) label->setShadow(GameConst::COLOR_SHADOW, GameConst::SIZE_SHADOW);
    if (edge == Edge::Outline) label->setOutline(GameConst::COLOR_OUTLINE, 1);
}

// A count of 0 or less leaves the number empty and shows the plus, 7 shows "7" alone, and 120
// shows "99" with `more`. At exactly 99 `more` stays hidden.
void ShowBadgeCount(int count, engine::Label* number, engine::Node* plus, engine::Node* more) {
    number->setText(count > 0 ? std::to_string(std::min(count, kLargestBadgeCount)) : "");
    plus->setVisible(count <= 0);
    more->setVisible(count > kLargestBadgeCount);
}

std::string ShortText(int id) {
    return DataMgr::s_pDataMgr->GetShortString(id);
}

std::string LongText(int id) {
    return DataMgr::s_pDataMgr->GetLongString(id);
}

std::string MoneyText(int amount) {
    return DataMgr::s_pDataMgr->ConvertMoneyString(amount);
}

// The first entry that lists the current language wins, so a language named twice gets the earlier
// size.
float FontSize(float usual, std::initializer_list<LanguageFontSize> exceptions) {
    for (const auto& [size, languages] : exceptions) {
        if (std::ranges::count(languages, DataMgr::s_pDataMgr->m_eLanguageType) > 0) return size;
    }
    return usual;
}

std::string ClockText(std::int64_t seconds) {
    // The clamp turns a negative time into 0 and keeps a huge one within int, which the format's
    // fields expect. For example, 3725 seconds give 01:02:05. Hours are not wrapped into days, so
    // 100 of them show as 100.
    const int left = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
    return engine::format("%02d:%02d:%02d", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                          left % kSecondsPerMinute);
}

std::string CountdownText(std::int64_t seconds) {
    if (seconds < kSecondsPerDay) return ClockText(seconds);
    // Days are rounded down: one day and 23 hours still shows as 1.
    return std::to_string(seconds / kSecondsPerDay) + " " + ShortText(TEXT_DAYS);
}

GameUiButton* AddButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 at, ClickHandler click,
                        const ButtonOptions& options) {
    auto* button = parent->add<GameUiButton>(options.z, options.plainShrink, options.halo, look.normal, look.pressed,
                                             look.disabled);
    button->m_bTouchMoveHighlight = options.followsFinger;
    // At 1 by 1 the call is skipped, because the button already starts there and SetBtnScale would
    // start a needless action on a plainShrink button.
    if (options.scale != engine::Vec2{1, 1}) button->SetBtnScale(options.scale.x, options.scale.y);
    button->setClickListener(std::move(click));
    return PlaceAt(button, at);
}

void PlayClick(const engine::Ref* sender) {
    if (sender) KxSound::sPlay(SOUND_BUTTON_CLICK);
}

// With the defaults the scale goes to 0.9 by 1.1, then 1.1 by 0.9, then 1 by 1, in 0.4 seconds
// altogether. Ending on `base` itself keeps repeated presses from drifting.
engine::ActionPtr Squash(engine::Vec2 base, float amount) {
    const float less = 1 - amount;
    const float more = 1 + amount;
    return act::sequence(act::scaleTo(0.1f, base.x * less, base.y * more),
                         act::scaleTo(0.2f, base.x * more, base.y * less), act::scaleTo(0.1f, base.x, base.y));
}

void SwallowTouches(engine::Node* node, std::function<void()> onTouch) {
    // The lowest possible depth keeps the shield beneath siblings of any higher depth, so the
    // node's own buttons are offered a touch first.
    node->add<TouchShield>(std::numeric_limits<int>::min(), std::move(onTouch));
}

}  // namespace ui
