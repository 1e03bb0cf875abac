/*
 * Spreads the frog's states over the piece's tracks, so that they can play together: idling on the
 * idle track, anger on the overlay, eating on the motion track. AddEatingCount decides when anger
 * begins, and PMotion restores the whole look after an interruption.
 */
#include "Classes/screen/views/FrogSpr.h"

#include "Classes/core/KxSound.h"
#include "Classes/match/GameManager.h"
#include "Classes/match/GameStage.h"

namespace {

constexpr const char* kEatAnimation = "p_attack";

}  // namespace

FrogSpr::FrogSpr(GameStage* stage, int kind, int color) : PieceSpr(kind, color), m_pStage(stage) {
    PMotion();
}

void FrogSpr::AddEatingCount(int count, bool showText) {
    if (count < 1 || m_bAngry) return;
    m_iEatingCount += count;
    GameManager* game = GameManager::s_pGM;
    // With a stage count of 5, meals of 3 and 2 bring anger on the second call. During TURN_CLEAR
    // the count still grows, but the frog stays calm.
    if (m_iEatingCount < m_pStage->m_iFrogCount || game->m_iStateId == TURN_CLEAR) return;
    m_bAngry = true;
    if (showText) game->ShowTextSprite(TEXT_SPRITE_ANGRY);
    AngryMotion();
}

void FrogSpr::PMotion() {
    PlayLoop(kIdleTrack, "p_idle");
    if (m_bAngry) AngryMotion();
}

void FrogSpr::AngryMotion() {
    PlayLoop(kOverlayTrack, "p_angry");
}

void FrogSpr::StopAngryMotion() {
    m_bAngry = false;
    PlayOnce(kOverlayTrack, "p_angry_end");
}

void FrogSpr::StartEatingAni() {
    if (m_bEating) return;
    m_bEating = true;
    PlayOnce(kMotionTrack, kEatAnimation);
    KxSound::sPlay(SOUND_FROG_EAT);
}

void FrogSpr::AnimationEnd(int track) {
    // Any other motion on this track has cut the meal short, so its end is the meal's end too.
    if (track == kMotionTrack) m_bEating = false;
    if (IsPlaying(track, kEatAnimation) || IsPlaying(track, kElectAnimation)) {
        runAction(engine::act::call([this] { PMotion(); }));
    }
}
