// The view of one piece: a skeleton whose skin follows the kind and colour. Popups use it as an icon too.
// Kinds with a state of their own have subclasses; PieceSprManager picks the right one.
#pragma once

#include "Classes/screen/skeletons/SkeletonView.h"

class PieceSpr : public SkeletonView {
public:
    PieceSpr(int kind, int color);
    void InitSpinePiece();

    // Changes kind and colour in place. The walker and its goal have other skeletons and need a new view.
    void SetColor(int kind, int color);
    // The gold that a dolphin carries.
    void ShowDolphinSand(bool show);
    void SetSpineColor(engine::Color tint);
    void ClearTracks();

    // State that only some kinds have.
    virtual void SetTimeBombTime(int /*moves*/) {}
    virtual void SetNextColor(int /*color*/) {}
    virtual int GetNextColor() const { return 0; }
    virtual void SetEatingCount(int /*count*/) {}
    virtual int GetEatingCount() const { return 0; }

    // Idle loops.
    void FireMotion() { PlayLoop(kIdleTrack, "fire"); }
    void SpecialMotion() { PlayLoop(kIdleTrack, "special"); }
    void HMotion() { PlayLoop(kIdleTrack, "line_h"); }
    void VMotion() { PlayLoop(kIdleTrack, "line_v"); }
    void XMotion() { PlayLoop(kIdleTrack, "line_x"); }
    void CMotion() { PlayLoop(kIdleTrack, "chameleon"); }
    void GMotion() { PlayLoop(kIdleTrack, "g_idle"); }
    void FlagMotion() { PlayLoop(kIdleTrack, "flag"); }

    // Motions played once.
    void JellyMotion() { PlayOnce(kMotionTrack, "jelly"); }
    void JumpMotion() { PlayOnce(kMotionTrack, "jump"); }
    void ElectMotion() { PlayOnce(kMotionTrack, kElectAnimation); }
    void BombMotion() { PlayOnce(kMotionTrack, "bomb"); }
    void BombBombMotion() { PlayOnce(kMotionTrack, "v_b"); }
    void RainbowRainbowMotion() { PlayOnce(kMotionTrack, "special2"); }
    void GAttackMotion() { PlayOnce(kIdleTrack, "g_attack"); }
    void CollectMotion() { PlayOnce(kIdleTrack, "collect"); }
    void MatchMotion() { PlayOnce(kOverlayTrack, "match"); }
    void DelayElectMotion(float delay);

    // Treasures and bottles glint now and then, each at its own pace.
    void DelayCollectMotion();
    void CollectAction();

    int m_iTimeBombTime = 0;  // moves left; written only by TimeBombSpr
    int m_iKind;
    int m_iColor;

protected:
    // A higher track plays over a lower one.
    enum Track { kMotionTrack, kIdleTrack, kOverlayTrack };
    static constexpr const char* kElectAnimation = "elect";

    void SetNormalSkin() { SetColorSkin("n_"); }
    void SetHorizontalSkin() { SetColorSkin("h_"); }
    void SetVerticalSkin() { SetColorSkin("v_"); }
    void SetXSkin() { SetColorSkin("x_"); }
    void SetBombSkin() { SetColorSkin("b_"); }
    void SetTimeBombSkin() { SetColorSkin("t_"); }
    void SetSkeletonSkin() { SetColorSkin("p_"); }  // the monkey
    void SetMysterySkin() { SetColorSkin("m_"); }
    void SetChameleonSkin() { SetColorSkin("c_"); }
    void SetFrogSkin() { SetColorSkin("f_"); }
    void SetBottleSkin() { SetColorSkin("bt_"); }
    void SetKeyPieceSkin() { SetColorSkin("k_"); }
    void SetDolphinSkin();

private:
    struct Look;
    static const Look* sFindLook(int kind);
    void SetColorSkin(std::string_view prefix);

    engine::Sprite* m_pLight = nullptr;
    bool m_bSand = false;
};
