// The backdrop and header of a level, and the moves and score that the header shows.
#include <algorithm>

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/chain/EventLevelManager.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/Mission.h"
#include "Classes/match/StageLayers.h"
#include "Classes/screen/GameScene.h"
#include "Classes/screen/Tutorial.h"
#include "Classes/screen/decor/Gauge.h"
#include "Classes/screen/effects/TextSprite.h"
#include "Classes/screen/skeletons/SpineGirl.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;
namespace anchor = engine::anchor;

namespace {

constexpr float kTopBarHeight = 113.f;
constexpr float kBottomBarHeight = 48.f;
constexpr engine::Size kDigitCell{18, 23};  // 36 by 46 pixels
// Right of the middle, so that two digits stay clear of the screen's edge as they swell.
constexpr engine::Vec2 kMovesAnchor{0.66f, 0.5f};
constexpr float kLevelFontSize = 12.f;
constexpr float kLevelLabelWidth = 95.f;

constexpr int kFewMoves = 5;
constexpr int kMinMovesForWarning = 10;
constexpr float kScoreRollSeconds = 0.3f;

// The bar is anchored at its bottom edge, so its height is taken off as well. A window 600 high
// with s_fUiCenterY at 20 gives 600 - 113 - 20 = 467.
float TopBarY() {
    return GameConst::s_WinSize.height - kTopBarHeight - GameConst::s_fUiCenterY;
}

// The stem keeps its trailing underscore: a suffix of "en" would turn "play/moves_" into
// "play/moves_en.png".
std::string LocalPicture(const std::string& stem) {
    return stem + DataMgr::s_pDataMgr->GetLanguageSuffix() + ".png";
}

void AddPortrait(engine::Node* bar) {
    auto* stencil = engine::create<engine::Sprite>("play/face_stencil.png");
    auto* frame = bar->add<engine::ClipNode>(0, stencil, false, 0.99f);
    frame->setPosition({44, 48});
    // A child of the clip node, so the stencil cuts away whatever of the girl lies outside the
    // frame.
    auto* girl = frame->add<SpineGirl>(0, false);
    girl->IdleMotion();
    girl->setPosition({0, -136});
    girl->setScale(0.6f);
    girl->SetFlipX();
}

}  // namespace

void GameManager::InitUI() {
    // Set first, because both the item tab and the top bar are built from it.
    s_bHardLevel = DataMgr::s_pDataMgr->IsHardLevel(DataMgr::s_pDataMgr->m_iPlayLevel);
    m_pGameScene->CreateItemTab(s_bHardLevel);
    ui::AddPicture(this, "play/bg_play.jpg", {0, GameConst::s_fUiCenterY}, 2.f)->setAnchor(anchor::kBottomLeft);
    InitTopBar();
    ui::AddPicture(this, "play/bg_play_bottom.png", {0, GameConst::s_fUiCenterY + kBottomBarHeight}, 1.f,
                   LEVEL_DEPTH_HEADER)
        ->setAnchor(anchor::kTopLeft);
    m_pStageContainer = add<engine::Node>(LEVEL_DEPTH_STAGES);
}

void GameManager::InitTopBar() {
    // The portrait, labels, gauge and mission bar are children of this picture, so their positions
    // count from the bar and not from the screen.
    engine::Sprite* bar = ui::AddPicture(this, "play/bg_play_top.png", {0, TopBarY()}, 1.f, LEVEL_DEPTH_HEADER);
    bar->setAnchor(anchor::kBottomLeft);
    AddPortrait(bar);
    if (s_bHardLevel) ui::AddPicture(bar, "play/bg_play_top_hard.png", {})->setAnchor(anchor::kBottomLeft);

    ui::AddPicture(bar, LocalPicture("play/moves_"), {248, 39});
    m_pMoveLabel = bar->add<engine::DigitLabel>(0, "0", "fonts/number.png", kDigitCell);
    m_pMoveLabel->setAnchor(kMovesAnchor);
    m_pMoveLabel->setPosition({300, 41});

    const EventLevelManager* chain = EventLevelManager::s_pEventLevelManager;
    const bool inChain = chain->IsEventLevelPlay();
    // An event level shows its step in the chain instead of the number of the level being played.
    const int number = inChain ? chain->GetEventPlayStep() : DataMgr::s_pDataMgr->m_iPlayLevel;
    const std::string title = ui::ShortText(inChain ? TEXT_EVENT_LEVEL : TEXT_LEVEL) + " : " + std::to_string(number);
    const float size = inChain ? GetEventLevelFontSize() : kLevelFontSize;
    ui::AddText(bar, title, {52, 10}, {.size = size, .color = GameConst::COLOR_STAGE})->setMaxWidth(kLevelLabelWidth);

    m_pGauge = bar->add<Gauge>(0);
    m_pGauge->setPosition({106, 30.5f});
    m_pMission = bar->add<Mission>(0);
    m_pMission->setPosition({138, 17});
}

float GameManager::GetEventLevelFontSize() const {
    // The size follows the row that lists the current language, from 12 for English or Korean down
    // to 8 for French.
    return ui::FontSize(11, {{12,
                              {LANGUAGE_ENGLISH, LANGUAGE_CHINESE, LANGUAGE_KOREAN, LANGUAGE_JAPANESE, LANGUAGE_ARABIC,
                               LANGUAGE_INDONESIAN, LANGUAGE_THAI}},
                             {10, {LANGUAGE_RUSSIAN, LANGUAGE_PORTUGUESE}},
                             {9, {LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH, LANGUAGE_MALAY}},
                             {8, {LANGUAGE_FRENCH}}});
}

void GameManager::InitTapSkip() {
    const engine::Vec2 position{GameConst::s_WinCenter.x, GameConst::s_fUiCenterY + 50};
    m_pTapSkip = ui::AddPicture(this, LocalPicture("play/tap_"), position, 1.f, LEVEL_DEPTH_MESSAGE);
    m_pTapSkip->setAnchor(anchor::kBottom);
    // Stays hidden until the bonus needs it. onTouchBegan hides it again without a null test, so
    // it has to exist before touches are listened to.
    m_pTapSkip->setVisible(false);
}

void GameManager::ShowTextSprite(int index) {
    m_pTextSprite[index]->ShowTextSprite();
}

void GameManager::OnPlayerMove() {
    // Counted first, so the label, the warning and the tutorial all see the move as spent.
    ++m_iUsedMove;
    OnChangeRemainMove(GetRemainMove(), true);
    if (m_pGameScene->m_pTutorial) m_pGameScene->m_pTutorial->OnPlayerMove();
}

void GameManager::OnChangeRemainMove(int left, bool byMove) {
    // Only the text stops at zero; the test below uses the value as given.
    m_pMoveLabel->setText(std::to_string(std::max(left, 0)));
    AnimateGain(m_pMoveLabel);
    // The test is for equality, so the warning comes on the move that reaches 5 and not on the
    // ones after it. A level of 20 moves warns on its 15th, while one of 8 gives no warning.
    if (byMove && left == kFewMoves && m_iTotalMove >= kMinMovesForWarning) {
        ShowMoveWarnning();
        m_pGameScene->ShowTabButtonHalo(true);
    }
}

void GameManager::AnimateGain(engine::Node* node) {
    // Changes in quick succession would otherwise run several swells at once. The new sequence
    // still ends at scale 1, wherever the old one was stopped. Any other action on the node is
    // stopped too.
    node->stopAllActions();
    node->runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1.f)));
}

void GameManager::ShowMoveWarnning() {
    const engine::Vec2 outside{-150, TopBarY() + 1};
    const engine::Vec2 inside{-14, outside.y};
    engine::Sprite* warning = ui::AddPicture(this, "play/move_warn.png", outside, 1.f, LEVEL_DEPTH_EFFECTS);
    warning->setAnchor(anchor::kTopLeft);
    // Slides in for 0.5 seconds, stays for 2, slides out for 1 and then removes itself, so no
    // pointer to it is kept.
    warning->runAction(act::sequence(act::backOut(act::moveTo(0.5f, inside)), act::delay(2.f),
                                     act::backOut(act::moveTo(1.f, outside)), act::removeSelf()));
}

void GameManager::IncreaseScore(int score) {
    // A gain of zero or less is dropped, so the score never falls here.
    if (score <= 0) return;
    m_iScore += score;
    stopActionByTag(ACTION_TAG_SCORE);
    // The roll restarts from the number on show, not from the old target, so it doesn't jump. If
    // 120 is shown on the way to 300 and 100 more arrive, it runs from 120 to 400.
    runAction(ScrollingNumberAction::create(static_cast<float>(m_iShownScore), static_cast<float>(m_iScore),
                                            kScoreRollSeconds),
              ACTION_TAG_SCORE);
    // Searches from the highest star down and reports just the first one reached. With thresholds
    // of 100, 200 and 300, a leap from 50 to 250 reports index 1 and passes over index 0.
    for (int star = kStarCount - 1; star >= 0; --star) {
        if (m_iScore < m_iStarScore[star]) continue;
        m_pGauge->OnAchieveStar(star);
        break;
    }
}

int GameManager::GetStarCount() const {
    // The gauge counts stars from index 0, so an index of 1 means two stars.
    return m_pGauge->m_iStarIndex + 1;
}

void GameManager::updateScrollingNumber(float value) {
    // The roll passes fractions, and steps within the same whole number leave the gauge alone.
    if (static_cast<int>(value) == m_iShownScore) return;
    m_iShownScore = static_cast<int>(value);
    // The gauge is full at the last star's threshold, while m_iShownScore goes on past it so that
    // the next roll starts from the right number.
    m_pGauge->SetGaugeScore(std::min(m_iShownScore, m_iStarScore[kStarCount - 1]));
}
