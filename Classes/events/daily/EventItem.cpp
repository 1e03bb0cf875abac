/*
 * Builds one row for an event and reacts to taps on its button. SetEventItem has to follow
 * creation before anything else is called, since the other methods read the event it stores. From
 * then on the page drives the row: it sends the countdown text and asks whether there is a reward
 * to get. A tap opens the event's popup, or shows the required level when the row is locked.
 */
#include "Classes/events/daily/EventItem.h"

#include "Classes/core/GameConst.h"
#include "Classes/core/Languages.h"
#include "Classes/core/TextIds.h"
#include "Classes/events/daily/EventData.h"
#include "Classes/events/daily/EventPage.h"
#include "Classes/ui/Builders.h"

namespace act = engine::act;

namespace {

constexpr engine::Size kRowSize{304, 66};
constexpr engine::Size kTextBox{152, 30};
constexpr float kIconX = 36;
constexpr float kTextX = 70;
constexpr ui::ButtonLook kOpenButton{"popup/get_btn.png", "popup/get_btn_on.png"};
constexpr ui::ButtonLook kLockedButton{"popup/get_btn_off.png", "popup/get_btn_off.png"};

}  // namespace

EventItem* EventItem::create(EventPage* page) {
    return engine::create<EventItem>(page);
}

EventItem::EventItem(EventPage* page) : ImageView("shop/event_node.png"), m_pEventPage(page) {
    setNineSlice(kRowSize);
}

float EventItem::GetBtnLanguageFontSize() {
    return ui::FontSize(14, {{10, {LANGUAGE_RUSSIAN}}, {11, {LANGUAGE_INDONESIAN}}});
}

float EventItem::GetContentLanguageFontSize() {
    return ui::FontSize(10, {{8,
                              {LANGUAGE_FRENCH, LANGUAGE_ITALIAN, LANGUAGE_GERMAN, LANGUAGE_SPANISH,
                               LANGUAGE_PORTUGUESE, LANGUAGE_INDONESIAN}},
                             {9, {LANGUAGE_JAPANESE}}});
}

// Meant for one call per row, because the parts are added and not replaced. The pointer is not
// owned, so the event has to outlive the row.
void EventItem::SetEventItem(EventData* data) {
    m_pEventData = data;
    // Goes first, because it sets m_bLock, which AddWeekCollectLabel reads.
    AddEventBtn();
    if (IsWeekDayEvent(data->m_iType)) {
        AddEventWeekDayIcon();
        AddWeekCollectLabel();
    } else {
        AddEventIcon();
        AddTimeBg();
    }
}

void EventItem::AddEventBtn() {
    // Read once, when the row is built. An unlock that happens later shows only after the page has
    // rebuilt its rows.
    m_bLock = !m_pEventData->IsUnlocked();
    m_pOpenBtn =
        ui::AddButton(this, m_bLock ? kLockedButton : kOpenButton, {260, 32},
                      std::bind_front(&EventItem::ClickOpen, this), {.scale = {0.66f, 1}, .followsFinger = false});
    m_pOpenBtn->CreateTitleLabel(ui::ShortText(TEXT_OPEN), GetBtnLanguageFontSize(), 1.5f, 1);

    auto* title = ui::AddText(this, m_pEventData->GetTitle(), {kTextX, 50}, {.size = 12, .edge = ui::Edge::ByFont});
    title->setAnchor(engine::anchor::kLeft);
    title->setMaxWidth(kTextBox.width);

    auto* description =
        ui::AddText(this, m_pEventData->GetContents(), {kTextX, 24},
                    {.size = GetContentLanguageFontSize(), .color = GameConst::COLOR_CONTENT, .box = kTextBox});
    description->setAnchor(engine::anchor::kLeft);
    description->setAlignment(engine::HAlign::Left, engine::VAlign::Center);
}

void EventItem::AddEventIcon() {
    // The type's number is part of the file name, so a further type shown this way needs a picture
    // with its own number.
    ui::AddPicture(this, engine::format("shop/event_icon_%d.png", m_pEventData->m_iType), {kIconX, 36});
}

void EventItem::AddTimeBg() {
    ui::AddPicture(this, "shop/time_bg.png", {kIconX, 15});
    // Blank until the page calls SetRemainTime.
    m_pRemainLabel = ui::AddNumber(this, "", {kIconX, 16}, {.size = 10});
}

void EventItem::AddEventWeekDayIcon() {
    // The weekday types share this picture; what is collected today is told by the icon added
    // after it.
    ui::AddPicture(this, "shop/event_icon_3.png", {kIconX, 32});
    EventData::sGetCollectIcon(m_pEventData->m_iType, this, 1, kIconX, 44);
}

void EventItem::AddWeekCollectLabel() {
    // A locked event does not collect, so its row has no count.
    if (m_bLock) return;
    m_pCountBg = ui::AddPicture(this, "shop/bg_week_collect.png", {kIconX, 15});
    m_pCountLabel = ui::AddNumber(this, m_pEventData->GetCountString(), {kIconX, 16}, {.size = 10});
}

void EventItem::SetRemainTime(const std::string& text) {
    // Weekday rows have no countdown label. The check lets the page send the time to every row
    // without looking at its type.
    if (m_pRemainLabel) m_pRemainLabel->setText(text);
}

bool EventItem::CheckGetReward() {
    // False for a locked event too, so its row also turns grey. The normal picture is not put back
    // here; that takes a new row.
    if (m_pEventData->IsShowHomePage()) return true;
    setImage("shop/event_node_off.png");
    return false;
}

void EventItem::ClickOpen(engine::Ref* sender) {
    ui::PlayClick(sender);
    if (m_bLock) {
        ShowLimitMessage();
    } else {
        m_pEventData->ShowPopup();
    }
}

void EventItem::ShowLimitMessage() {
    const std::string text =
        engine::format("%s %d", ui::ShortText(TEXT_UNLOCKS_AT_LEVEL).c_str(), m_pEventData->GetLimitLevel());
    // The message belongs to the page and not to the row, so the button's height is converted
    // through world coordinates. It rises for 0.5 seconds, fades for 0.5 and then removes itself.
    const float y = m_pEventPage->toLocal(m_pOpenBtn->worldPosition()).y;
    auto* message = ui::AddText(m_pEventPage, text, {310, y}, {.size = 12, .color = GameConst::COLOR_CONTENT});
    message->setAnchor(engine::anchor::kRight);
    message->runAction(act::sequence(act::moveBy(0.5f, {0, 40}), act::fadeOut(0.5f), act::removeSelf()));
}
