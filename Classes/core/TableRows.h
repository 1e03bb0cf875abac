// The rows of the data tables, byte for byte as they lie in data/*.data. The game reads them in place and the packer
// fills the same records, so a layout is written down only here.
#pragma once

#include <bit>
#include <cstdint>

#include "Classes/core/formats/RowText.h"

static_assert(std::endian::native == std::endian::little, "table rows are little-endian and read in place");

struct stShortString {
    int32_t id;
    LocalizedText<&stLanguage::shortTextBytes> text;
};

struct stLongString {
    int32_t id;
    LocalizedText<&stLanguage::longTextBytes> text;
};

enum eDIFFICULTY { DIFFICULTY_NORMAL = 0, DIFFICULTY_HARD = 1 };

struct stBtnMission {
    int32_t level;
    int32_t difficulty;
};

// One step of a lesson.
struct stTutorial {
    // The step's text in the current language.
    const char* GetText() const;

    int32_t id;
    int32_t level;
    int32_t stage;       // board of that level, from 0
    int32_t next;        // id of the following step, 0 for none
    int32_t buttons;     // 1 skip, 2 skip and next, 3 done
    int32_t type;        // the gesture asked for
    int32_t uiTarget;    // the control pointed at
    int32_t multiCell;   // 0: a spotlight on the first cell; else all cells are cut out
    RowText<64> cells;   // cell indexes joined by "&"
    int32_t fingerCell;  // where the swap must start; negative: anywhere
    int32_t pose;
    int32_t textSlot;
    LocalizedText<&stLanguage::tutorialTextBytes> text;
    char reserved[80];
};

// A flight along a Bezier path relative to its start.
struct stBezierData {
    // The dust table keeps other values in the last three fields.
    int GetDustDelayMs() const { return rotation; }
    int GetDustScalePercent() const { return fadeMs; }

    int32_t id;
    int32_t control1X, control1Y;
    int32_t control2X, control2Y;
    int32_t endX, endY;
    int32_t rotation;  // degrees at the end
    int32_t flightMs;
    int32_t fadeMs;  // the fade ends with the flight
};

struct stAchieveData {
    int32_t m_iId;
    RowText<32> m_szName;  // for people; the game does not read it
    RowText<96> m_szOnlineId;
    int32_t m_iAchieveType;
    int32_t m_iTarget;
};

struct stLeaderData {
    int32_t m_iId;
    RowText<32> m_szName;  // for people; the game does not read it
    RowText<100> m_szOnlineId;
};

// A timed event.
struct stEvent {
    int32_t type;
    RowText<40> name;  // for people; the game does not read it
    int32_t title;     // short text id
    int32_t level;     // unlock level
    int32_t count;     // goal
    int32_t lastItem;  // extra eREWARD_ITEM of the last step
    RowText<40> coin;  // up to seven amounts joined by "&"
    RowText<40> item;  // up to seven eREWARD_ITEM joined by "&"
    int32_t contents;  // long text id
};

// A product of the shop or of an offer.
struct stIap {
    const char* GetTitle() const;
    const char* GetName() const;

    int32_t m_iId;
    RowText<64> m_szCode;  // not read by the game
    uint8_t m_bPackage;    // a bundle rather than a coin pack
    uint8_t m_bShop;       // may appear in the shop
    uint8_t m_bShopOther;  // not read by the game
    uint8_t m_bShopShort;  // listed before the player asks for more offers
    int32_t m_iOrderOther;
    int32_t m_iOrder;
    int32_t m_iTitleId;
    int32_t m_iNameId;
    int32_t m_iBadgeTextId;  // 0 for none
    RowText<32> m_szImage;   // pictures in shop/, without ".png"
    RowText<32> m_szCornerImage;
    RowText<32> m_szBadgeImage;
    int32_t m_iCoin;
    int32_t m_iUseItem;                  // this many of each in-game booster
    int32_t m_iReadyItem;                // this many of each pre-level booster
    int32_t m_iStartMonth, m_iStartDay;  // sale window of a season bundle
    int32_t m_iEndMonth, m_iEndDay;
};

// One weekend chain of six levels.
struct stEventLevel {
    int32_t id;
    int32_t theme;
    int32_t title;  // short text id
    int32_t level[6];
    int32_t reward[5];  // eREWARD_ITEM of steps 1 to 5
};

// One rank of the season pass: p_ is the premium lane, f_ the free one. Lists are joined by "&".
struct stSeason {
    int32_t rank;
    int32_t need;  // stars
    int32_t p_box;
    int32_t p_count;
    RowText<20> p_kind;
    RowText<40> p_amount;
    RowText<40> p_minutes;
    int32_t f_box;
    int32_t f_count;
    RowText<20> f_kind;
    RowText<40> f_amount;
    RowText<40> f_minutes;
};

static_assert(sizeof(stShortString) == 1188);
static_assert(sizeof(stLongString) == 6484);
static_assert(sizeof(stBtnMission) == 8);
static_assert(sizeof(stTutorial) == 3848);
static_assert(sizeof(stBezierData) == 40);
static_assert(sizeof(stAchieveData) == 140);
static_assert(sizeof(stLeaderData) == 136);
static_assert(sizeof(stEvent) == 144);
static_assert(sizeof(stIap) == 216);
static_assert(sizeof(stEventLevel) == 56);
static_assert(sizeof(stSeason) == 224);
