/*
 * Stacks an icon, a number and a done mark, and lets SetRemainCount choose between the last two on
 * each call. AnimateGain pulses the icon only, so the number keeps its size.
 */
#include "Classes/screen/popups/CollectSpr.h"

#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr float kIconScale = 0.6f;
constexpr float kGainScale = 1.2f;

}  // namespace

CollectSpr::CollectSpr(const std::string& picture, int /*kind*/)
    : m_pIcon(ui::AddPicture(this, picture, {}, kIconScale)),
      m_pCountLabel(ui::AddNumber(this, "", {12, -6}, {.size = 10, .edge = ui::Edge::Outline})),
      m_pClearSpr(ui::AddPicture(this, "play/mission_clear.png", {})) {
    m_pCountLabel->setAlignment(engine::HAlign::Right, engine::VAlign::Top);
    m_pClearSpr->setVisible(false);
}

void CollectSpr::SetRemainCount(int count, int /*target*/) {
    SetCollectCount(count);
    // A goal can open again when its obstacle spreads.
    m_pCountLabel->setVisible(count > 0);
    m_pClearSpr->setVisible(count <= 0);
}

void CollectSpr::SetCollectCount(int count) {
    m_pCountLabel->setText(std::to_string(count));
}

void CollectSpr::SetFailedSpr() {
    ui::AddPicture(this, "popup/mission_x.png", {});
}

void CollectSpr::AnimateGain(bool slow) {
    // A gain during a pulse is dropped, so that scale actions do not overlap. The sequence clears
    // the flag at its end. A slow pulse lasts 0.2 s, a quick one 0.12 s.
    if (m_bAnimating) return;
    m_bAnimating = true;
    const float seconds = slow ? 0.1f : 0.06f;
    m_pIcon->runAction(act::sequence(act::scaleTo(seconds, kGainScale), act::scaleTo(seconds, kIconScale),
                                     act::call([this] { EndAnimateGain(); })));
}
