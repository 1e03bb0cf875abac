/*
 * Keeps which special offers are open, taken and lately shown, and answers the shop and the popups
 * from that state. Once LoadDataByJson or SetInit has made the manager ready, ChangeRefesh
 * replaces a weekend or season offer that does not cover today and has the shop and home pages
 * rebuilt. An open offer is judged by its type and taken flag alone, not by the clock, so the
 * answers are only as fresh as the last ChangeRefesh. DataMgr and EventMgr must exist before the
 * manager is made ready.
 */
#include "Classes/meta/shop/IapManager.h"

#include <ctime>

#include "Classes/core/Calendar.h"
#include "Classes/core/DataMgr.h"
#include "Classes/core/RecordTime.h"
#include "Classes/events/daily/EventMgr.h"
#include "Classes/meta/map/HomePage.h"
#include "Classes/meta/shop/ShopPage.h"
#include "Classes/meta/shop/ShopPopup.h"

namespace {

// The least time between two showings of an offer, in seconds.
constexpr int kLevelOfferPause = 10 * calendar::kSecondsPerMinute;
constexpr int kWeekendOfferPause = 2 * calendar::kSecondsPerDay;
constexpr int kSeasonOfferPause = 7 * calendar::kSecondsPerDay;

constexpr int kWeekendDays = 2;

// Offer windows begin and end at day starts, so comparing them with the start of today decides for
// the whole day.
int64_t Today() {
    return EventMgr::s_pEventMgr->GetTodayStartTime();
}

const stIap* FindRow(int product) {
    return DataMgr::s_pDataMgr->GetIapData(product);
}

// The year counts as std::tm's does, the month from 1.
int64_t StartOfDate(int year, int month, int day) {
    // Noon keeps clear of clock changes around midnight, and tm_isdst at -1 lets mktime work out
    // daylight saving itself. StartOfDay then cuts the result back to the day's start.
    std::tm noon{};
    noon.tm_year = year;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return calendar::StartOfDay(std::mktime(&noon));
}

// Asks and records in one step, so a true answer uses up the turn and should be followed by a
// showing. With a pause of 600 seconds and a last showing at 1000, the time 1599 is refused and
// 1600 is accepted. The new time is set before the save is requested.
bool ClaimShowing(int64_t& lastShown, int pause) {
    const int64_t now = DataMgr::GetCurTime();
    if (now - pause < lastShown) return false;
    lastShown = now;
    DataMgr::s_pDataMgr->SaveDataJsonFile_Thread();
    return true;
}

// A taken flag is only ever raised, so that restoring an older record does not offer the goods again.
void ReadOffer(stIapOffer& offer, const json98::Json& json, int firstProduct, int lastProduct) {
    const int type = json["type"].int_value(PRODUCT_NONE);
    // An id outside the range of its kind becomes PRODUCT_NONE. Such an offer is neither open nor
    // covers any day, so ChangeRefesh builds a new one in its place.
    offer.m_iType = type >= firstProduct && type <= lastProduct ? type : PRODUCT_NONE;
    offer.m_bBuy |= json["buy"].bool_value();
    offer.m_tStart = ReadRecordTime(json["start"]);
    offer.m_tEnd = ReadRecordTime(json["end"]);
    offer.m_tShow = ReadRecordTime(json["show"]);
    // The row pointer is not part of the record and has to be found again from the id.
    offer.m_pIap = FindRow(offer.m_iType);
}

json98::Json WriteOffer(const stIapOffer& offer) {
    json98::Json json;
    json["type"] = offer.m_iType;
    json["buy"] = offer.m_bBuy;
    json["start"] = WriteRecordTime(offer.m_tStart);
    json["end"] = WriteRecordTime(offer.m_tEnd);
    json["show"] = WriteRecordTime(offer.m_tShow);
    return json;
}

}  // namespace

// The row must not be null, as GetEventDay reads it at once; SetSeasonIap checks this beforehand.
stIapSeason::stIapSeason(const stIap* row) : m_pIap(row) {
    GetEventDay();
}

// An end month before the start month means the season crosses New Year. Take December 20 to
// January 10 with tm_year at 125: in January the season began last year and spans 124 to 125,
// while in December it spans 125 to 126.
void stIapSeason::GetEventDay() {
    const std::time_t now = DataMgr::GetCurTime();
    std::tm today{};
    localtime_r(&now, &today);

    const bool overNewYear = m_pIap->m_iEndMonth < m_pIap->m_iStartMonth;
    const bool beganLastYear = overNewYear && today.tm_mon + 1 <= m_pIap->m_iEndMonth;
    const int startYear = beganLastYear ? today.tm_year - 1 : today.tm_year;
    const int endYear = overNewYear ? startYear + 1 : startYear;
    m_tStart = StartOfDate(startYear, m_pIap->m_iStartMonth, m_pIap->m_iStartDay);
    // The end is excluded, so a day is added: a season whose last day is January 10 ends as
    // January 11 starts.
    m_tEnd = calendar::AddDays(StartOfDate(endYear, m_pIap->m_iEndMonth, m_pIap->m_iEndDay), 1);
}

IapManager::IapManager() {
    s_pIapManager = this;
    // These flags are static and outlast the pages, so a new manager puts both lists back to their
    // short form.
    ShopPage::s_bMoreOffers = false;
    ShopPopup::s_bMoreOffers = false;
}

IapManager::~IapManager() {
    s_pIapManager = nullptr;
}

void IapManager::SetInit() {
    // Must be set before the call below, which returns at once while it is false.
    m_bInit = true;
    ChangeRefesh();
}

// A null section keeps the current values but still makes the manager ready.
void IapManager::LoadDataByJson(const json98::Json& json, bool /*legacy*/, bool /*cloud*/) {
    if (!json.is_null()) {
        m_bBuyStarter |= json["start"].bool_value();
        m_tHardShow = ReadRecordTime(json["hard"]);
        m_tGiveupShow = ReadRecordTime(json["giveup"]);
        ReadOffer(m_stWeekend, json["week"], PRODUCT_WEEKEND, PRODUCT_WEEKEND);
        ReadOffer(m_stSeason, json["season"], PRODUCT_SEASON_FIRST, PRODUCT_SEASON_LAST);
    }
    SetInit();
}

void IapManager::SaveDataByJson(json98::Json& json) const {
    json["start"] = m_bBuyStarter;
    json["hard"] = WriteRecordTime(m_tHardShow);
    json["giveup"] = WriteRecordTime(m_tGiveupShow);
    json["week"] = WriteOffer(m_stWeekend);
    json["season"] = WriteOffer(m_stSeason);
}

void IapManager::ChangeRefesh() {
    if (!m_bInit) return;
    // An offer that still covers today is kept with its taken flag and show time; only one that
    // has run out is replaced.
    if (!m_stWeekend.Covers(Today())) SetWeekendIap();
    if (!m_stSeason.Covers(Today())) SetSeasonIap();
    RefeshShopItem();
}

void IapManager::SetWeekendIap() {
    // Clearing first leaves no offer on a weekday, and gives each new weekend an untaken offer
    // that has not been shown.
    m_stWeekend = {};
    const int weekDay = EventMgr::s_pEventMgr->GetWeekDay();
    if (weekDay != calendar::SATURDAY && weekDay != calendar::SUNDAY) return;
    // Sunday steps back one day, so both days yield the same window, from the start of Saturday up
    // to but not including Monday.
    const int64_t saturday = weekDay == calendar::SATURDAY ? Today() : calendar::AddDays(Today(), -1);
    m_stWeekend = {.m_iType = PRODUCT_WEEKEND,
                   .m_tStart = saturday,
                   .m_tEnd = calendar::AddDays(saturday, kWeekendDays),
                   .m_pIap = FindRow(PRODUCT_WEEKEND)};
}

void IapManager::SetSeasonIap() {
    m_stSeason = {};
    for (int product = PRODUCT_SEASON_FIRST; product <= PRODUCT_SEASON_LAST; ++product) {
        const stIap* row = FindRow(product);
        if (!row) continue;
        const stIapSeason window(row);
        const stIapOffer offer{.m_iType = product, .m_tStart = window.m_tStart, .m_tEnd = window.m_tEnd, .m_pIap = row};
        // The first product whose window covers today wins, so where two seasons overlap the lower
        // id is offered.
        if (offer.Covers(Today())) {
            m_stSeason = offer;
            return;
        }
    }
}

void IapManager::RefeshShopItem() {
    if (ShopPage::s_pShopPage) ShopPage::s_pShopPage->RefreshShop();
    if (ShopPopup::s_pShopPopup) ShopPopup::s_pShopPopup->RefreshShop();
    if (HomePage::s_pHomePage) HomePage::s_pHomePage->RefreshIapBtn();
}

// Only raises the flags. The lists stay as they are until EndBuyIap, so an entry is not pulled
// away during its animation.
void IapManager::BuyIap(int type) {
    if (type == PRODUCT_STARTER) m_bBuyStarter = true;
    if (IsSeasonProduct(type)) m_stSeason.m_bBuy = true;
    if (type == PRODUCT_WEEKEND) m_stWeekend.m_bBuy = true;
}

void IapManager::EndBuyIap(int type) {
    if (IsOneTimeProduct(type)) RefeshShopItem();
}

bool IapManager::CanBuyWeekend() const {
    return m_stWeekend.IsOpen();
}

bool IapManager::CanBuySeason(int type) const {
    return m_stSeason.IsOpen() && m_stSeason.m_iType == type;
}

bool IapManager::CanBuy(int type) const {
    if (type == PRODUCT_STARTER) return !m_bBuyStarter;
    if (IsSeasonProduct(type)) return CanBuySeason(type);
    if (type == PRODUCT_WEEKEND) return CanBuyWeekend();
    return true;
}

const stIap* IapManager::GetWeekendIap() const {
    return m_stWeekend.IsOpen() ? m_stWeekend.m_pIap : nullptr;
}

const stIap* IapManager::GetSeasonIap() const {
    return m_stSeason.IsOpen() ? m_stSeason.m_pIap : nullptr;
}

// Without its row a level offer is never due, so that the screen that asks goes on without it.
bool IapManager::IsShowHardBunleIap() {
    // The row is tested first, so that a missing one does not use up the turn.
    return FindRow(PRODUCT_HARD_LEVEL) && ClaimShowing(m_tHardShow, kLevelOfferPause);
}

bool IapManager::IsShowDoNotGiveupPopup() {
    return FindRow(PRODUCT_GIVE_UP) && ClaimShowing(m_tGiveupShow, kLevelOfferPause);
}

bool IapManager::IsShowWeekendIap() {
    // The pause is as long as the weekend itself, so an offer shown on Saturday does not come back
    // on Sunday. A taken offer fails before its show time is touched.
    return m_stWeekend.IsOpen() && ClaimShowing(m_stWeekend.m_tShow, kWeekendOfferPause);
}

bool IapManager::IsShowSeasonIap() {
    return m_stSeason.IsOpen() && ClaimShowing(m_stSeason.m_tShow, kSeasonOfferPause);
}
