/*
 * Plays one tutorial step at a time over the level. OpenTutorial takes the pending step from the
 * game manager, darkens the screen around its target, slides the text in and starts the finger.
 * Touches are then swallowed, acted on or, for a swipe, let through to the board. CloseType
 * reports the following step to the manager and hides everything. m_bBusy bars opening and closing
 * while the text slides, and m_bClosed keeps a step from being opened or closed twice.
 */
#include "Classes/screen/Tutorial.h"

#include <cstdlib>

#include "Classes/board/BoardTypes.h"
#include "Classes/core/Boosters.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TableRows.h"
#include "Classes/core/TextIds.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"
#include "Classes/screen/decor/CellOutline.h"
#include "Classes/screen/skeletons/SpineClear.h"
#include "Classes/ui/Builders.h"
#include "Classes/ui/ShadowLayer.h"

namespace act = engine::act;

namespace {

// stTutorial's buttons.
enum Buttons { kSkipButton = 1, kSkipAndNextButtons, kDoneButton };

// The text enters from the left and stops at 160, the middle of the 320 wide screen.
constexpr float kTextEntryX = -180;
constexpr float kTextShownX = 160;
constexpr float kTextExitX = -160;
constexpr float kTextSlideSeconds = 0.3f;
constexpr float kButtonsBelowText = 56;
constexpr float kLeftButtonX = 50;
constexpr float kRightButtonX = 270;
constexpr float kCellSpotlightRadius = 25;

// How the character stands beside the text; a row's pose is an index into the table below.
struct Pose {
    void (SpineClear::*motion)();
    float x;
    bool mirrored;
};

constexpr Pose kPoses[] = {
    {&SpineClear::TutorialMotion1, 50, true},
    {&SpineClear::TutorialMotion1, 280, false},
    {&SpineClear::TutorialMotion2, 50, true},
    {&SpineClear::TutorialMotion2, 280, false},
};

// Slots count from 1 at the top: slot 1 lies 440 above the interface's base line. A value outside
// 1 to 5, such as 0, falls back to slot 2 at 400.
float TextSlotY(int slot) {
    constexpr float kSlotY[] = {440, 400, 360, 320, 280};
    constexpr int kUsualSlot = 2;
    if (slot < 1 || slot > std::ssize(kSlotY)) slot = kUsualSlot;
    return GameConst::s_fUiCenterY + kSlotY[slot - 1];
}

// This range and the table in SwipeStep both need the four swipe types to be consecutive in the
// order up, down, right, left.
bool IsSwipe(int type) {
    return type >= TUTORIAL_SWIPE_UP && type <= TUTORIAL_SWIPE_LEFT;
}

bool IsBoosterUse(int type) {
    return type >= TUTORIAL_HAMMER && type <= TUTORIAL_LIGHTNING;
}

// No step for a type that is not a swipe.
PT SwipeStep(int type) {
    constexpr eGM_DIR kDirs[] = {DIR_UP, DIR_DOWN, DIR_RIGHT, DIR_LEFT};
    return DirStep(IsSwipe(type) ? kDirs[type - TUTORIAL_SWIPE_UP] : DIR_NONE);
}

// The smallest rectangle that reaches `margin` beyond both points.
engine::Rect RectAround(engine::Vec2 a, engine::Vec2 b, float margin) {
    // Points (100, 200) and (140, 200) with margin 20 give a corner at (80, 180), width 80 and
    // height 40. Two equal points give a square with sides of twice the margin.
    return {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::abs(a.x - b.x) + 2 * margin,
            std::abs(a.y - b.y) + 2 * margin};
}

// Reads cell numbers separated by "&". The buffer starts out filled with -1, so unused places drop
// out together with numbers off the board: "12&13" leaves just those two. The order is kept, as
// the first cell may be the only one lit.
std::vector<int> ListedCells(const stTutorial& row) {
    constexpr int kUnused = -1;
    std::vector<int> cells(kCellCount, kUnused);
    GameConst::sGetStringToCount(cells.data(), row.cells.c_str(), kCellCount, "&");
    std::erase_if(cells, [](int cell) { return cell < 0 || cell >= kCellCount; });
    return cells;
}

// Needs a game manager. OpenTutorial asks PendingStep first, which is null without one.
GameStage* CurrentStage() {
    return GameManager::s_pGM->m_pCurStage;
}

const stTutorial* PendingStep() {
    return GameManager::s_pGM ? GameManager::s_pGM->m_pTutorialStep : nullptr;
}

}  // namespace

Tutorial::Tutorial(GameScene* scene) : m_pScene(scene) {
    CreateShade();
    CreateTextBox();
    m_pSkipBtn = CreateButton(TEXT_SKIP, &Tutorial::ClickSkip);
    m_pNextBtn = CreateButton(TEXT_NEXT, &Tutorial::ClickNext);
    m_pDoneBtn = CreateButton(TEXT_DONE, &Tutorial::ClickDone);

    m_pFinger = add<engine::Sprite>(0, "popup/finger.png");
    m_pFinger->setAnchor(engine::anchor::kTopLeft);
    // Transparent at first, because the finger's loop begins by fading it in.
    m_pFinger->setOpacity(0);
    m_pChar = add<SpineClear>(0);
    m_pChar->setScale(0.6f);

    // Has to come after the finger and the shade are made, since it resets both.
    CloseTutorial();
    listenToTouches();
}

// The clip is inverted: the shade is drawn except where the stencil has a picture, so each stencil
// block cuts a hole. The outline is added outside the clip so that it is not cut as well.
void Tutorial::CreateShade() {
    m_pStencil = engine::create<engine::Node>();
    m_pClip = add<engine::ClipNode>(0, m_pStencil, /*inverted=*/true, /*alphaThreshold=*/0.1f);
    m_pShadow = m_pClip->add<ShadowLayer>(0);
    m_pEdge = add<engine::Node>(0);
}

void Tutorial::CreateTextBox() {
    m_pTextBox = ui::AddPicture(this, "popup/bg_mission.png", {kTextEntryX, GameConst::s_fUiCenterY + 358});
    m_pText = ui::AddText(m_pTextBox, "", {154, 38},
                          {.size = 12, .color = GameConst::COLOR_PREMIUM, .edge = ui::Edge::Shadow, .box = {280, 54}});
}

GameUiButton* Tutorial::CreateButton(int textId, void (Tutorial::*click)(engine::Ref*)) {
    constexpr ui::ButtonLook kLook{"shop/free_btn_off.png", "shop/free_btn_on.png", "shop/free_btn_off.png"};
    GameUiButton* button = ui::AddButton(this, kLook, {}, std::bind_front(click, this), {.scale = {0.5f, 0.7f}});
    // The width factor 2 cancels the button's 0.5. The height factor gives 0.7 * 1.12 = 0.78, so
    // the letters are slightly flattened.
    button->CreateTitleLabel(ui::ShortText(textId), GetBtnLanguageFontSize(), 2.f, 1.12f);
    button->SetShow(false);
    return button;
}

float Tutorial::GetBtnLanguageFontSize() {
    return ui::FontSize(16, {{14, {LANGUAGE_FRENCH, LANGUAGE_PORTUGUESE, LANGUAGE_MALAY}},
                             {13, {LANGUAGE_INDONESIAN}},
                             {12, {LANGUAGE_GERMAN, LANGUAGE_RUSSIAN, LANGUAGE_TURKISH}}});
}

// Refuses while a step is open, while text is sliding, or without a step and a stage. Holes,
// outline, listed cells and the touch area of the last step are cleared first, since not every
// type sets them again.
bool Tutorial::OpenTutorial() {
    if (!m_bClosed || m_bBusy || !PendingStep() || !CurrentStage()) return false;
    m_bClosed = false;
    setVisible(true);
    m_bTouchRect = false;
    m_pRow = PendingStep();
    m_pText->setText(m_pRow->GetText());
    m_Cells.clear();
    m_pStencil->removeAllChildren();
    m_pEdge->removeAllChildren();
    m_iButtons = m_pRow->buttons;

    MoveInText(m_pRow->textSlot);
    MakeCandyMask();
    // Runs after the cell mask because both move the same spotlight; a goal target therefore wins
    // over a single lit cell.
    MakeUIMask();
    PoseCharacter(m_pRow->pose);
    return true;
}

// Only the "next" way of closing leads on to the row's following step; any other passes 0. The
// manager is told before the overlay is hidden.
void Tutorial::CloseType(int how) {
    if (m_bClosed || m_bBusy) return;
    if (GameManager::s_pGM) GameManager::s_pGM->SetCurTutorial(how == TUTORIAL_CLOSE_NEXT ? m_pRow->next : 0);
    MoveOutText();
    CloseTutorial();
}

void Tutorial::CloseTutorial() {
    m_bClosed = true;
    m_pFinger->setVisible(false);
    // The finger's loop never ends by itself, and a leftover one would fight with that of the next
    // step.
    m_pFinger->stopAllActions();
    SetSpotlight(GameConst::s_WinCenter, 0);
    setVisible(false);
}

void Tutorial::OnPlayerMove() {
    CloseType(TUTORIAL_CLOSE_NEXT);
}

void Tutorial::ClickClose(engine::Ref* sender, int how) {
    // Tested before the click sound, so a tap during the slide is silent as well as ignored.
    if (m_bBusy) return;
    ui::PlayClick(sender);
    CloseType(how);
}

// The step is busy for the 0.3 seconds of the slide. The call at the end of the sequence is what
// releases it, so stopping that action without starting another would leave the tutorial stuck.
void Tutorial::MoveInText(int slot) {
    const float y = TextSlotY(slot);
    m_bBusy = true;
    m_pTextBox->stopAllActions();
    m_pTextBox->setPosition(kTextEntryX, y);
    m_pTextBox->runAction(
        act::sequence(act::moveTo(kTextSlideSeconds, {kTextShownX, y}), act::call([this] { m_bBusy = false; })));

    m_pSkipBtn->setPosition(kLeftButtonX, y - kButtonsBelowText);
    m_pNextBtn->setPosition(kRightButtonX, y - kButtonsBelowText);
    // Done and Next share a place; a row has a single button code, so they are not shown together.
    m_pDoneBtn->setPosition(kRightButtonX, y - kButtonsBelowText);
    if (m_iButtons == kSkipButton || m_iButtons == kSkipAndNextButtons) m_pSkipBtn->StartShow(0);
    if (m_iButtons == kSkipAndNextButtons) m_pNextBtn->StartShow(0);
    if (m_iButtons == kDoneButton) m_pDoneBtn->StartShow(0);
}

void Tutorial::MoveOutText() {
    // The box jumps out at once, so no busy time is needed on closing.
    m_pTextBox->setPositionX(kTextExitX);
    for (GameUiButton* button : {m_pSkipBtn, m_pNextBtn, m_pDoneBtn}) button->SetShow(false);
}

void Tutorial::PoseCharacter(int pose) {
    // A pose outside the table leaves the character as it stood.
    if (pose < 0 || pose >= std::ssize(kPoses)) return;
    (m_pChar->*kPoses[pose].motion)();
    m_pChar->setPosition(kPoses[pose].x, 0);
    m_pChar->SetFlipX(kPoses[pose].mirrored);
}

// Chooses how the target is lit. A control gets a touch area and the finger, a single cell a round
// light, and several cells get holes with an outline. Without listed cells the board stays dark.
void Tutorial::MakeCandyMask() {
    m_iTargetCell = m_pRow->fingerCell;
    if (m_pRow->type == TUTORIAL_TAP_CONTROL) {
        PointAtControl();
        return;
    }
    const std::vector<int> cells = ListedCells(*m_pRow);
    if (cells.empty()) return;
    if (!m_pRow->multiCell) {
        SetSpotlight(CurrentStage()->WorldPositionForBoard(cells.front()), kCellSpotlightRadius);
        return;
    }
    for (const int cell : cells) AddStencilBlock(cell);
    MakeCandyEdge();
    // A negative finger cell means that the lit cells are only shown, with no touch area.
    if (m_pRow->fingerCell >= 0) PointAtCell(m_pRow->fingerCell);
}

void Tutorial::MakeUIMask() {
    // Only the goals are lit here; other targets are left to the cell mask.
    if (m_pRow->uiTarget < TUTORIAL_TARGET_FIRST_GOAL || m_pRow->uiTarget > TUTORIAL_TARGET_SECOND_GOAL) return;
    engine::Vec2 position;
    int radius = 0;
    GameManager::s_pGM->GetUITutorialPostion(m_pRow->uiTarget, position, radius);
    SetSpotlight(position, static_cast<float>(radius));
}

void Tutorial::MakeCandyEdge() {
    AddCellOutline(m_pEdge, CurrentStage()->m_pBoardLayer->toWorld({}), [this](int x, int y) {
        // The inside test has to come first: x -1 in row 1 would give the number kBoardSize - 1,
        // which is the last cell of row 0.
        return GameStage::IsInside(x, y) && std::ranges::count(m_Cells, y * kBoardSize + x) > 0;
    });
}

void Tutorial::AddStencilBlock(int cell) {
    ui::AddPicture(m_pStencil, kCellStencilPicture, CurrentStage()->WorldPositionForBoard(cell));
    m_Cells.push_back(cell);
}

void Tutorial::PointAtControl() {
    engine::Vec2 position;
    int radius = 0;
    GameManager::s_pGM->GetUITutorialPostion(m_pRow->uiTarget, position, radius);
    m_bTouchRect = true;
    m_rcTouch = RectAround(position, position, static_cast<float>(radius));
    // With the same start and end the finger blinks in place.
    StartFinger(position, position);
}

// For a swipe the target is the neighbour: cell 10 with a step of one to the right gives 11, and
// the touch area spans both cells. For other types the step is zero and the area is the cell
// itself.
void Tutorial::PointAtCell(int cell) {
    const PT step = SwipeStep(m_pRow->type);
    const engine::Vec2 from = CurrentStage()->WorldPositionForBoard(cell);
    const engine::Vec2 to = from + engine::Vec2{step.x, step.y} * kCellSize;
    m_iTargetCell = cell + step.y * kBoardSize + step.x;
    m_bTouchRect = true;
    m_rcTouch = RectAround(from, to, kCellSize / 2);
    if (IsSwipe(m_pRow->type) || IsBoosterUse(m_pRow->type)) StartFinger(from, to);
}

// One round takes 1.05 seconds. The finger travels back only after it has faded out, so the return
// is not seen.
void Tutorial::StartFinger(engine::Vec2 from, engine::Vec2 to) {
    m_pFinger->setPosition(from);
    m_pFinger->setVisible(true);
    m_pFinger->runAction(act::forever(
        act::sequence(act::fadeIn(0.3f), act::moveTo(0.5f, to), act::fadeOut(0.2f), act::moveTo(0.05f, from))));
}

void Tutorial::SetSpotlight(engine::Vec2 position, float radius) {
    m_pShadow->setLightPosition(position);
    m_pShadow->setLightSize(radius);
    m_pShadow->setShaderLightSize(radius);
}

// While visible, the overlay takes each touch except one that starts a swipe inside the touch
// area. That one reaches the board, and the resulting move is reported through OnPlayerMove.
bool Tutorial::wouldTakeTouch(engine::Vec2 point) const {
    // Between two steps the board stays locked.
    if (!isVisible()) return PendingStep() != nullptr;
    if (!m_pRow) return false;
    return m_bBusy || !(IsSwipe(m_pRow->type) && m_bTouchRect && m_rcTouch.contains(point));
}

bool Tutorial::onTouchBegan(const engine::Touch& touch) {
    if (!wouldTakeTouch(touch.location)) return false;
    // Taken but not acted on, which is what keeps the board locked between steps and during the
    // slide.
    if (!isVisible() || m_bBusy) return true;

    const int type = m_pRow->type;
    const bool onTarget = m_bTouchRect && m_rcTouch.contains(touch.location);
    // A tap beside the control is swallowed and the step stays open.
    if (type == TUTORIAL_TAP_ANYWHERE || (type == TUTORIAL_TAP_CONTROL && onTarget)) {
        CloseType(TUTORIAL_CLOSE_NEXT);
    } else if (IsBoosterUse(type) && onTarget) {
        UseBooster(touch.location);
    }
    return true;
}

// A lesson's booster is free: the stock is left alone.
void Tutorial::UseBooster(engine::Vec2 point) {
    Board* cell = CurrentStage()->GetBoardByWolrdPosition(point);
    // A point that hits no cell leaves the step open for another try.
    if (!cell) return;
    // The cell is found before the step closes. Closing leaves m_pRow in place, so its type can
    // still be read for the booster.
    CloseType(TUTORIAL_CLOSE_NEXT);
    // The lessons must follow the boosters' order: the hammer's lesson gives the hammer, the next
    // type the next booster.
    CurrentStage()->UseBooster(USE_ITEM_HAMMER + m_pRow->type - TUTORIAL_HAMMER, cell);
}
