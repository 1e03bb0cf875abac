// What every screen shares: the window's metrics in design units, the colours and sizes of the interface, labels in
// the right font, and the parser of the tables' number lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

class GameConst {
public:
    GameConst() = delete;

    // The block for which screens are laid out; a taller window shows more above and below it.
    static constexpr engine::Size SIZE_DESIGN{320, 480};

    // Set once at start-up.
    static inline engine::Size s_OriWinSize;  // in pixels
    static inline engine::Size s_WinSize;
    static inline engine::Vec2 s_WinCenter;
    static inline float s_fScaleFactorX = 1.f;  // pixels to a unit
    static inline float s_fScaleFactorY = 1.f;
    static inline float s_fUiCenterY = 0.f;  // the design block's distance from the bottom
    static constexpr int s_iSafeTopY = 0;

    static constexpr engine::Color COLOR_SHADOW{10, 10, 10, 180};
    static constexpr engine::Color COLOR_OUTLINE{84, 46, 18, 255};
    static constexpr engine::Color COLOR_TITLE{255, 250, 230, 255};
    static constexpr engine::Color COLOR_COIN{255, 220, 60, 255};
    static constexpr engine::Color COLOR_BANK_COIN{59, 52, 36, 255};
    static constexpr engine::Color COLOR_ITEM{250, 255, 74, 255};
    static constexpr engine::Color COLOR_CONTENT{224, 212, 236, 255};
    static constexpr engine::Color COLOR_FREE{197, 154, 0, 255};
    static constexpr engine::Color COLOR_BTN{255, 244, 187, 255};
    static constexpr engine::Color COLOR_PREMIUM{184, 213, 255, 255};
    static constexpr engine::Color COLOR_WARN{250, 100, 100, 255};
    static constexpr engine::Color COLOR_STAGE{207, 160, 80, 255};
    static constexpr engine::Color EPISODE_COLOR_SELECT{200, 200, 200, 255};
    static constexpr std::array<engine::Color, 6> s_LetterColor = {{
        {250, 250, 250, 255},
        {72, 45, 6, 255},
        {20, 250, 20, 255},
        {250, 127, 20, 255},
        {235, 135, 124, 255},
        {72, 0, 255, 255},
    }};

    static constexpr engine::Size SIZE_SHADOW{1.5f, -1.5f};
    static constexpr engine::Size SIZE_MAP_TOP{320, 59};
    static constexpr engine::Size SIZE_COMING_SOON{320, 200};
    static constexpr engine::Size SIZE_EPISODE_UNSELECT{320, 60};
    static constexpr engine::Size SIZE_EPISODE_SELECT{320, 316};
    static constexpr engine::Size SIZE_SEASON_ITEM{320, 116};
    static constexpr engine::Size SIZE_SEASON_BOTTOM{320, 40};
    static constexpr engine::Size SIZE_SHOP_COIN{320, 124};
    static constexpr engine::Size SIZE_SHOP_TEXT_TOP{320, 30};
    static constexpr engine::Rect RECT_EPISODE_LOADING_CAPINSETS{10, 6, 98, 1};

    // Labels in the language's font, the number font and the system font, for the caller to add to a parent.
    static engine::Label* sCreateLabel(const std::string& text, float size, engine::Size dimensions = {},
                                       engine::HAlign hAlign = engine::HAlign::Center,
                                       engine::VAlign vAlign = engine::VAlign::Center);
    static engine::Label* sCreateLevelLabel(const std::string& text, float size);
    static engine::Label* sCreateSystemLabel(const std::string& text, float size);

    static engine::Color sGetLabelLetterColor(int index);
    // Colours the letters from `first` up to, not including, `last`.
    static void sLabel_Color(engine::Label* label, int first, int last, engine::Color colour);
    // Shows a text with coloured spans: with the marker "#c", "a #c2 green#c2  word".
    static void sSetLetterColor(const std::string& text, const std::string& marker, engine::Label* label);
    // UTF-8 characters, not bytes.
    static int sGetStringCount(const std::string& text);

    // Like strtok, but two delimiters in a row give an empty token.
    static char* sStringToken(char* text, const char* delimiters);
    // Parses up to `count` integers from the first 63 characters; values beyond the last token are left alone.
    static void sGetStringToCount(int* values, const char* text, int count, const char* delimiters);

    // The icon of an eSEASON_ITEM with its count, or with its minutes when it has any.
    static engine::Sprite* sGetSeasonItem(int kind, int count, int minutes);
    static std::string sGetSeasonItemName(int kind);
};

std::vector<unsigned char> str_to_vector(const std::string& text);
std::string vec_to_string(const std::vector<unsigned char>& bytes);
// At most 255 characters.
[[gnu::format(printf, 1, 2)]] std::string __printf(const char* format, ...);
