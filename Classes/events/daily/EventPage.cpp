/*
 * Shows today's events as a list of rows and keeps their countdown and the tab's notice current.
 * Rows are not updated in place when events change: RefreshEvent throws them away, builds new ones
 * and sends them the time. The one-second timer chooses between rewriting the countdown and, once
 * the day is over, a day refresh with new rows. EventMgr must exist before the page, whose
 * constructor already reads the events.
 */
#include "Classes/events/daily/EventPage.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/daily/EventItem.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/meta/map/MapLayout.h"
#include "Classes/meta/map/MapPageView.h"
#include "Classes/meta/map/MapScene.h"
#include "Classes/ui/Builders.h"

namespace {

constexpr float kRowMargin = 8;
constexpr std::uint8_t kShadeOpacity = 200;

}  // namespace

EventPage* EventPage::create(MapPageView* pager, MapScene* scene) {
    return engine::create<EventPage>(pager, scene);
}

EventPage::EventPage(MapPageView* pager, MapScene* scene)
    : m_pMapScene(scene),
      m_pPageView(pager),
      m_fListHeight(GameConst::s_WinSize.height - GameConst::SIZE_MAP_TOP.height - map_layout::kTabBarHeight -
                    map_layout::kTitleHeight - GameConst::s_iSafeTopY) {
    s_pEventPage = this;
    setLayoutType(Type::Vertical);
    ui::AddScreenShade(this, kShadeOpacity);
    // An empty spacer as high as the map's top bar, which pushes the title below it in the
    // vertical layout.
    add<engine::Widget>(0)->setContentSize(GameConst::SIZE_MAP_TOP);
    auto* titleBar = add<engine::ImageView>(0, "map_title.png", engine::ImageSource::Sheet);
    ui::AddText(titleBar, ui::ShortText(TEXT_EVENTS), {160, 28}, ui::TitleStyle(18));

    m_pListView = add<engine::ListView>(0, engine::Size{GameConst::s_WinSize.width, m_fListHeight});
    m_pListView->setBounce(true);
    m_pListView->setPadding({.left = kRowMargin, .top = kRowMargin, .bottom = kRowMargin});
    m_pListView->setItemMargin(kRowMargin);
    m_pListView->setPager(m_pPageView);

    AddEventItem();
    schedule("day clock", 1, [this](float) { GetRemainTime(); });
}

EventPage::~EventPage() {
    // If a new page is made before the old one is destroyed, the pointer already names the new one
    // and must stay.
    if (s_pEventPage == this) s_pEventPage = nullptr;
}

void EventPage::AddEventItem() {
    for (const auto& [key, event] : EventMgr::s_pEventMgr->m_mapEventData) {
        if (!event->IsShowEventPage()) continue;
        EventItem* row = EventItem::create(this);
        row->SetEventItem(event.get());
        m_listRow.emplace_back(row);
        m_pListView->pushItem(row);
    }
    CheckGetReward();
}

void EventPage::ClearEventList() {
    // Both lists hold the same rows and are emptied together; a row left in m_listRow would still
    // count toward the notice.
    m_pListView->removeAllItems();
    m_listRow.clear();
}

void EventPage::CheckGetReward() {
    bool notice = false;
    // The |= calls every row. A short-circuiting || would stop at the first reward and leave later
    // rows without their grey picture.
    for (const auto& row : m_listRow) notice |= row->CheckGetReward();
    m_pMapScene->ShowEventNotice(notice);
}

void EventPage::RefreshEvent() {
    ClearEventList();
    AddEventItem();
    ShowRemainTime();
}

void EventPage::ChangeDayRefesh(bool skipReset, bool forceWeekday) {
    EventMgr::s_pEventMgr->ChangeDayRefesh(skipReset, forceWeekday, false);
    RefreshEvent();
}

void EventPage::GetRemainTime() {
    if (EventMgr::s_pEventMgr->IsDayOver()) {
        // This reads the clock again, so the next tick is back inside the day. RefreshEvent has
        // already sent the time to the new rows.
        ChangeDayRefesh(false, true);
    } else {
        ShowRemainTime();
    }
}

void EventPage::ShowRemainTime() {
    m_iRemainTime = static_cast<int>(EventMgr::s_pEventMgr->GetRemainTime());
    m_strRemainTime = ui::ClockText(m_iRemainTime);
    for (const auto& row : m_listRow) row->SetRemainTime(m_strRemainTime);
}
