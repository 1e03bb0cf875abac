#pragma once

#include <functional>

#include "Classes/ui/Builders.h"
#include "engine/Engine.h"

class BgBlack;
class KxScene;

// What every sliding popup does alike. It is built hidden above the screen and kept for the life of its scene, slides
// in over its own backdrop, ignores clicks while it moves, and slides out again:
//
//     void MyPopup::StartShow() {
//         if (!BeginShow()) return;
//         Fill();
//         KxSound::PlayList(the popup sound);
//         SlideIn();
//     }
//
// Derive from Popup below, or from this class when closing takes an argument that says what follows.
class PopupBase : public engine::Node {
public:
    static constexpr float kSlideSeconds = 0.5f;

    virtual void EndShow() { m_bBusy = false; }
    bool IsBusy() const { return m_bBusy; }

protected:
    // Adds the backdrop to `scene` at `layer`; the scene then adds the popup at the same layer, and so above it.
    PopupBase(KxScene* scene, int layer, engine::Size panel, std::function<void()> onBackdropTouch = {});

    // For a popup that does not travel between above the screen and its centre. Parks it.
    void SetSlidePath(engine::Vec2 parked, engine::Vec2 shown);

    // False when the popup cannot be shown now; otherwise it turns busy.
    bool BeginShow();
    // Puts backdrop and popup above the others of their layer, which otherwise lie in the order of their making.
    void RaiseInLayer();
    // Keeps the scene's coin button up until SlideOut. Showing a popup that is open already does not count again.
    void HoldCoinBtn();
    // Backdrop and popup come in, silently; then EndShow.
    void SlideIn();
    // The popup turns busy and leaves with its backdrop; `done` then calls FinishClose and starts what follows.
    void SlideOut(std::function<void()> done);
    void FinishClose();

    // Override to add the popup's own reasons (a payment under way) to refuse clicks and showings.
    virtual bool IsBlocked() const { return m_bBusy; }
    // The first line of a click handler: false while blocked, else plays the click of a real tap.
    bool AcceptClick(const engine::Ref* sender) const;

    // Turns `&MyPopup::ClickOK` into a click listener.
    template <class Self>
    ui::ClickHandler Handler(void (Self::*click)(engine::Ref*)) {
        return std::bind_front(click, static_cast<Self*>(this));
    }

    // A half-resolution frame picture, or the stretchable frame, filling the panel.
    engine::Sprite* AddFrame(const std::string& picture);
    engine::NineSlice* AddStretchedFrame();
    // The title in the middle of the frame's band and the close button at its right end, `belowTop` under the top edge.
    engine::Label* AddTitle(const std::string& text, float fontSize = 20, float belowTop = kTitleBand);
    GameUiButton* AddCloseButton(ui::ClickHandler click, float belowTop = kTitleBand);

    bool m_bBusy = false;
    KxScene* m_pScene;
    BgBlack* m_pBgBlack;

private:
    static constexpr float kTitleBand = 24;

    bool m_bHoldsCoinBtn = false;
    engine::Vec2 m_Parked;
    engine::Vec2 m_Shown;
};

// A sliding popup that closes in one way. Override a step to add to it, and call the step overridden.
class Popup : public PopupBase {
public:
    virtual void ClickClose(engine::Ref* sender);
    virtual void StartClose();
    virtual void EndClose();

protected:
    using PopupBase::PopupBase;
};

// The base of the full-screen popups that do not slide: a black sheet, hidden at first, that swallows every touch while
// it is visible.
class ModalLayer : public engine::ColorLayer {
protected:
    explicit ModalLayer(std::uint8_t opacity);
};
