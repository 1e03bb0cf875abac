// The colour deck and the stage's other random choices. All chance is std::rand(), seeded for each level.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "Classes/board/Board.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

// Each row is a weight set and each column an outcome. An outcome's chance is its weight over the
// row's sum: a weight of 100 in the first set means 100 in 510.
const std::array<std::array<int, kMysteryOutcomeCount>, kMysteryWeightSetCount> GameStage::s_iMysteryProb = {{
    {100, 100, 60, 0, 0, 0, 100, 50, 20, 0, 0, 0, 0, 0, 50, 0, 0, 0, 30},
    {100, 100, 60, 80, 70, 60, 80, 50, 10, 0, 0, 0, 0, 0, 50, 0, 30, 0, 60},
    {100, 100, 60, 80, 70, 60, 80, 80, 50, 30, 0, 50, 0, 0, 50, 30, 50, 30, 30},
    {60, 50, 20, 80, 50, 40, 120, 80, 50, 30, 20, 100, 0, 0, 50, 30, 30, 30, 10},
    {100, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 30, 50, 0, 30},
    {100, 100, 60, 80, 70, 60, 100, 70, 50, 0, 0, 30, 0, 0, 50, 30, 50, 0, 30},
    {90, 60, 30, 80, 70, 40, 120, 80, 50, 0, 0, 200, 0, 0, 50, 30, 30, 30, 30},
    {100, 100, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 30, 0},
    {50, 30, 10, 0, 0, 0, 100, 80, 50, 30, 0, 0, 0, 0, 50, 0, 0, 0, 0},
}};

// Each entry has to equal the sum of its row above. Too large a value would let a roll fall past
// the last outcome, and too small a one would rob the last outcomes of their chance.
const std::array<int, kMysteryWeightSetCount> GameStage::s_iMysteryProbMax = {510, 750, 950, 850, 350,
                                                                              880, 990, 340, 400};

const std::array<int, DOLPHIN_TARGET_COUNT> GameStage::s_iDolphinTargetOrders = {
    DOLPHIN_TARGET_TIMEBOMB, DOLPHIN_TARGET_AXE,      DOLPHIN_TARGET_WOOD,        DOLPHIN_TARGET_CHOCOLATE,
    DOLPHIN_TARGET_SHADE,    DOLPHIN_TARGET_TREASURE, DOLPHIN_TARGET_KEY,         DOLPHIN_TARGET_CAKE,
    DOLPHIN_TARGET_CAGE,     DOLPHIN_TARGET_LOCK,     DOLPHIN_TARGET_BOTTLE,      DOLPHIN_TARGET_SPIRAL,
    DOLPHIN_TARGET_MONKEY,   DOLPHIN_TARGET_WAFFLE,   DOLPHIN_TARGET_COLOR_FRAME, DOLPHIN_TARGET_FROST,
    DOLPHIN_TARGET_GOLD,     DOLPHIN_TARGET_COOKIE,   DOLPHIN_TARGET_LAMP};

// Deals the colours to random positions of the deck, each as often as its weight. Weights of 2 and
// 1 make a deck of three in which two random places get the first colour and the third gets the
// second.
void GameStage::GenRandColorIndex() {
    m_iColorDeckIndex = 0;
    m_pColorDeck.assign(m_iProbTotal, COLOR_NONE);
    int slot = 0;
    int filled = 0;
    ExecuteForEachRandomIndex(0, m_iProbTotal, [&](int position) {
        if (filled >= m_iProb[slot]) {
            ++slot;
            filled = 0;
        }
        m_pColorDeck[position] = m_iProbColor[slot] + 1;
        ++filled;
        return true;
    });
}

int GameStage::GetAnyColorIndex() const {
    return std::rand() % kColorCount + COLOR_RED;
}

int GameStage::GetColorIndex() {
    if (GameManager::s_pGM->GetPlayPhase() == PLAY_BONUS_TIME) return GetAnyColorIndex();
    const int color = m_pColorDeck[m_iColorDeckIndex];
    // The deck is dealt in order and starts over at its end, so each full pass gives the colours
    // in exact proportion. Draws in the bonus time leave the position alone.
    m_iColorDeckIndex = (m_iColorDeckIndex + 1) % m_iProbTotal;
    return color;
}

int GameStage::GetRandomColorIndex(int exclude) {
    // A deck of one colour has no other to give, so the search ends after one pass through it.
    const bool fromDeck = GameManager::s_pGM->GetPlayPhase() != PLAY_BONUS_TIME;
    int color = GetColorIndex();
    // The draw above counts as the first, so a deck of 3 is asked three times at most and may then
    // return the excluded colour. In the bonus time the search goes on until another colour comes.
    for (int draws = 1; color == exclude && (!fromDeck || draws < m_iProbTotal); ++draws) color = GetColorIndex();
    return color;
}

int GameStage::GetExistColorIndex() const {
    const auto found = std::ranges::find_if(Cells(), &Board::IsNowPieceMatch);
    // Falls back to red when the board has no piece that can match.
    return found == Cells().end() ? COLOR_RED : (*found)->GetColorIndex();
}

int GameStage::GetGameRand() const {
    return std::rand();
}

int GameStage::GetRandomLineKind() const {
    return std::rand() % 2 == 1 ? PIECE_VERTICAL : PIECE_HORIZONTAL;
}

// Visits the indexes from first up to but not including last, each at most once, until visit
// returns false. An empty range does nothing.
void GameStage::ExecuteForEachRandomIndex(int first, int last, const std::function<bool(int)>& visit) const {
    if (first >= last) return;
    std::vector<int> left(last - first);
    std::iota(left.begin(), left.end(), first);
    while (!left.empty()) {
        const auto drawn = left.begin() + std::rand() % std::ssize(left);
        if (!visit(*drawn)) return;
        left.erase(drawn);
    }
}

int GameStage::GetMysteryConversionCaseIndex() const {
    const int set = m_EnableMystery.prob;
    int roll = std::rand() % s_iMysteryProbMax[set];
    for (int outcome = 0; outcome < kMysteryOutcomeCount; ++outcome) {
        // In the first set a roll of 230 becomes 130, then 30, then -30, which picks outcome 2. An
        // outcome of weight 0 is never picked, since it leaves the roll unchanged.
        roll -= s_iMysteryProb[set][outcome];
        if (roll < 0) return outcome;
    }
    return -1;
}

void GameStage::SetDolphinTargetOrders(int preferred) {
    m_iDolphinTargetOrders = s_iDolphinTargetOrders;
    const auto found = std::ranges::find(m_iDolphinTargetOrders, preferred);
    // Brings the preferred target to the front and keeps the rest in order: A, B, C, D with C
    // preferred becomes C, A, B, D. The copy above starts from the default order, so an earlier
    // preference leaves no trace, and an unknown one changes nothing.
    if (found != m_iDolphinTargetOrders.end()) std::rotate(m_iDolphinTargetOrders.begin(), found, found + 1);
}
