#pragma once

// The pieces that every screen is put together from, so that a constructor reads as a layout. Each Add function makes a
// node, places it in `parent` at depth `z` (or 0) and returns it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "Classes/ui/GameUiButton.h"
#include "engine/Engine.h"

namespace ui {

inline constexpr engine::Size kStandardPanel{290, 312};
inline constexpr char kBlackPicture[] = "bg/bg_black.png";  // Translucent, one unit square.
inline constexpr char kCoinPicture[] = "shop/coin_icon.png";
inline constexpr char kVideoPicture[] = "shop/ad_icon.png";

// Pictures.

engine::Sprite* AddPicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale = 1, int z = 0);
// Empty insets stretch the middle third.
engine::NineSlice* AddNineSlice(engine::Node* parent, const std::string& file, engine::Vec2 at, engine::Size size,
                                engine::Rect insets = {});
// The dark plate under goals, scores and rewards.
engine::NineSlice* AddPlate(engine::Node* parent, engine::Vec2 at, engine::Size size);
// An empty nine-slice loading bar.
engine::LoadingBar* AddGauge(engine::Node* parent, const std::string& file, engine::Vec2 at, engine::Size size,
                             engine::Rect insets = {});
// The translucent black picture stretched over the whole window.
engine::Sprite* AddScreenShade(engine::Node* parent, std::uint8_t opacity);
// A burst of particles that is removed after 0.8 s; nothing when the scene has no particle cache.
void AddBurst(engine::Node* parent, const std::string& file, engine::Vec2 at, int z = 0);
// The burst of an opened chest or a paid reward, over the running scene's popups.
void ShowRewardBurst(engine::Vec2 at);

// Text.

enum class Edge {
    None,
    Shadow,
    Outline,
    ByFont,  // A shadow where the language uses the system font, an outline elsewhere.
};

// Written with designated initialisers: {.size = 12, .color = GameConst::COLOR_CONTENT, .box = {240, 54}}.
struct TextStyle {
    float size = 14;
    engine::Color color{255, 255, 255, 255};
    Edge edge = Edge::None;
    engine::Size box{};  // Empty for a single line.
    float maxWidth = 0;  // A single line shrinks to this, when given.
};

TextStyle TitleStyle(float size, float maxWidth = 0);   // The title colour with a shadow.
TextStyle ButtonStyle(float size, float maxWidth = 0);  // The button colour with the font's edge.

// Centred text in the language's font; text in the number font.
engine::Label* AddText(engine::Node* parent, const std::string& text, engine::Vec2 at, const TextStyle& style,
                       int z = 0);
engine::Label* AddNumber(engine::Node* parent, const std::string& text, engine::Vec2 at, const TextStyle& style,
                         int z = 0);
void SetStyle(engine::Label* label, const TextStyle& style);
void SetEdge(engine::Label* label, Edge edge);

// Fills a count badge: `plus` alone for none, the number up to 99, and "99" with `more` above that.
void ShowBadgeCount(int count, engine::Label* number, engine::Node* plus, engine::Node* more);

// The current language's short and long texts, and an amount with its thousands grouped.
std::string ShortText(int id);
std::string LongText(int id);
std::string MoneyText(int amount);

struct LanguageFontSize {
    float size;
    std::initializer_list<int> languages;
};

// The size for the current language: FontSize(20, {{18, {French}}, {16, {German, Russian}}}).
float FontSize(float usual, std::initializer_list<LanguageFontSize> exceptions);

// "hh:mm:ss"; a time that has run out shows as zero.
std::string ClockText(std::int64_t seconds);
// The same under a day, whole days from a day on.
std::string CountdownText(std::int64_t seconds);

// Buttons.

using ClickHandler = std::function<void(engine::Ref* sender)>;

struct ButtonLook {
    const char* normal = "";
    const char* pressed = "";
    const char* disabled = "";
};

inline constexpr ButtonLook kMainButton{"shop/free_btn_off.png", "shop/free_btn_on.png"};
inline constexpr ButtonLook kSecondButton{"popup/cs_btn.png", "popup/cs_btn_on.png"};
inline constexpr ButtonLook kCloseButton{"shop/clossed.png", "shop/clossed_on.png"};

// {.halo = true, .scale = {0.9f, 0.9f}}
struct ButtonOptions {
    bool halo = false;
    engine::Vec2 scale{1, 1};  // The base scale. A narrow button's title is given the inverse by CreateTitleLabel.
    bool plainShrink = false;
    bool followsFinger = true;
    int z = 0;
};

GameUiButton* AddButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 at, ClickHandler click,
                        const ButtonOptions& options = {});

// A real tap clicks; the back key, which calls the same handlers without a sender, is silent.
void PlayClick(const engine::Ref* sender);

// The wobble of something pressed: tall, then wide, each by `amount`, then back to `base`.
engine::ActionPtr Squash(engine::Vec2 base = {1, 1}, float amount = 0.1f);

// Input.

// While `node` is visible, no touch reaches what is drawn beneath it; `onTouch` hears of each one.
void SwallowTouches(engine::Node* node, std::function<void()> onTouch = {});

}  // namespace ui
