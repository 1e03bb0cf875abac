/*
 * Slides a banner with the level's goals in from the right, holds it in the centre and sends it
 * out to the left. OpenReady fills the banner and starts the run. Whether the stay ends by itself
 * or by a tap, the banner leaves through LeaveAfter, which finally tells the scene to hide it.
 */
#include "Classes/screen/popups/MissionPopup.h"

#include "Classes/core/DataMgr.h"
#include "Classes/core/GameConst.h"
#include "Classes/core/KxSound.h"
#include "Classes/match/Mission.h"
#include "Classes/screen/GameScene.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr char kNormalBanner[] = "popup/bg_mission.png";
constexpr char kHardBanner[] = "popup/bg_mission_hard.png";
constexpr float kEntryX = 480;
constexpr float kExitX = -180;
constexpr float kIconSpacing = 60;
constexpr float kStaySeconds = 2;
constexpr float kSkippedStaySeconds = 0.1f;

}  // namespace

MissionPopup::MissionPopup(GameScene* scene) : Sprite(kNormalBanner), m_pScene(scene) {
    setVisible(false);
    ui::AddText(this, ui::LongText(LONG_TEXT_GOALS_HEADING), {160, 60},
                {.size = 16, .edge = ui::Edge::Shadow, .box = {320, 40}});
    m_pIconNode = add<engine::Node>(0);
    m_pIconNode->setPosition(160, 24);
    ui::SwallowTouches(this, [this] { SkipAction(); });
}

void MissionPopup::OpenReady(const Mission* mission) {
    DataMgr& data = *DataMgr::s_pDataMgr;
    m_bSkip = m_bSkippable = false;
    setVisible(true);
    setPosition(kEntryX, GameConst::s_WinCenter.y);
    setImage(data.IsHardLevel(data.m_iPlayLevel) ? kHardBanner : kNormalBanner);
    for (int i = 0; i < mission->m_iCount; ++i) {
        // Four goals stand at -90, -30, 30 and 90 from the middle of the node.
        const float x = kIconSpacing * (i - (mission->m_iCount - 1) / 2.f);
        ui::AddPicture(m_pIconNode, data.GetMissionSpriteFileName(mission->m_iKind[i], mission->m_iSub[i]), {x, 0});
    }
    InAction();
}

void MissionPopup::InAction() {
    // Untouched, the run takes 3.1 seconds: 0.5 waiting, 0.4 sliding in, 2 staying and 0.2
    // leaving.
    runAction(act::sequence(act::delay(0.5f), act::call([] { KxSound::sPlay(SOUND_PAGE_OPEN); }),
                            act::backOut(act::moveTo(0.4f, GameConst::s_WinCenter)),
                            act::call([this] { m_bSkippable = true; }), LeaveAfter(kStaySeconds)));
}

void MissionPopup::SkipAction() {
    // Taps during the entry are ignored, and so are those after the first, which would otherwise
    // restart the delay each time.
    if (!m_bSkippable || m_bSkip) return;
    m_bSkip = true;
    // The running sequence ends in a LeaveAfter of its own; left alone, it would call
    // HideMissionPopup a second time.
    stopAllActions();
    runAction(LeaveAfter(kSkippedStaySeconds));
}

engine::ActionPtr MissionPopup::LeaveAfter(float seconds) {
    return act::sequence(act::delay(seconds), act::moveTo(0.2f, {kExitX, GameConst::s_WinCenter.y}),
                         act::call([this] { m_pScene->HideMissionPopup(); }));
}
