/*
 * Runs a daily window that pays without a click. It waits off screen for a beat, then appears; on
 * the first show of a day it picks the next cell, which pays one beat later. Two preferences carry
 * the streak: the last cell and the day of the year it was paid on. They are written when the
 * payment is scheduled, not when the coins arrive, so the amount is promised through OwedCoins
 * first.
 */
#include "shell/daily/OlderDailyBonus.h"

#include "core/data/Main.h"
#include "platform/store/Preferences.h"
#include "services/rewards/OwedCoins.h"
#include "shell/daily/DayCells.h"
#include "shell/daily/Streak.h"

namespace nextstop {
namespace {

// The spelling is part of the players' saved data; under another key, streaks in progress would
// not be found.
constexpr char kLastCellKey[] = "DailyBouns";
constexpr Vec3 kOffScreen{0, -10000, 0};
/// Seconds from each step of the show to the next.
constexpr float kBeat = 1;

}  // namespace

void DayItem::Describe(Description<DayItem>& d) {
    d.Field("day", &DayItem::day)
        .Field("image", &DayItem::image)
        .Field("money", &DayItem::money)
        .Field("hasImage", &DayItem::hasImage)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("sound", &DayItem::sound);
    d.State("showAnimator", &DayItem::showAnimator).State("getCoinsAudio", &DayItem::getCoinsAudio);
    d.Method("SetToHasGet", &DayItem::SetToHasGet)
        .Method("SetToNoGet", &DayItem::SetToNoGet)
        .Method("ShowAnimate", &DayItem::ShowAnimate)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins)
        .Method("PlaySound", &DayItem::PlaySound);
}

void DayItem::OnCreate() {
    getCoinsAudio = AddPayoutSound(object(), sound);
    showAnimator = object().Get<Animator>();
    // A hidden amount stays blank until PlayGetCoins writes it.
    if (money) money->text = hideMoney ? "" : Amount();
}

void DayItem::SetToHasGet() {
    money->text = "";
    image->SetEnabled(false);
    hasImage->SetEnabled(true);
}

void DayItem::ShowAnimate() {
    // Promised before the timer starts, so the debt is on record for the whole delay.
    OwedCoins::Promise(*this, coins);
    day->text = "TODAY";
    day->color = kWhite;
    CallLater("PlayGetCoins", kBeat);
}

void DayItem::PlayGetCoins() {
    // The coins are added here only when Settle returns false.
    if (!OwedCoins::Settle(*this)) Player().money += coins;
    SetToHasGet();
    // SetToHasGet has just cleared this text, so the amount must be written after it: 50 coins
    // show as "+50".
    money->text = Amount();
    if (showAnimator) showAnimator->SetTrigger("GetCoins");
    PlaySound();
}

void DailyBonusCtrl::Describe(Description<DailyBonusCtrl>& d) {
    using Self = DailyBonusCtrl;
    d.Field("list", &Self::list).Field("days", &Self::days).Field("closeButton", &Self::closeButton);
    d.Method("IsGot", &IsGot)
        .Method("ShowWindow", &Self::ShowWindow)
        .Method("FreashData", &Self::FreashData)
        .Method("ShowCloseButton", &Self::ShowCloseButton)
        .Method("Close", &Self::Close);
}

bool DailyBonusCtrl::IsGot() {
    return Preferences::GetInt(kNowDayKey) == Calendar::DayOfYear();
}

void DailyBonusCtrl::OnFirstFrame() {
    transform().SetLocalPosition(kOffScreen);
    CallLater("ShowWindow", kBeat);
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform().SetLocalPosition(Vec3(0));
}

void DailyBonusCtrl::FreashData() {
    // -1 stands for no cell yet; the marking loop then runs zero times and a new streak starts at
    // 0.
    const int last = Preferences::GetInt(kLastCellKey, -1);
    if (IsGot()) {
        // Includes the last cell, which was paid today. The second bound covers a saved index
        // beyond the list.
        for (int cell = 0; cell <= last && cell < std::ssize(list); ++cell) list[cell]->SetToHasGet();
        return;
    }
    // With days at 5, last 3 goes on to cell 4, while last 4 ends the streak and starts again at
    // 0, as a missed day does.
    const bool goesOn = WasYesterday(Preferences::GetInt(kNowDayKey)) && last >= 0 && last < days - 1;
    const int today = goesOn ? last + 1 : 0;
    // Comes before the two saves: if the list is too short, at() throws and the streak stays as it
    // was.
    list.at(today)->ShowAnimate();
    Preferences::SetInt(kLastCellKey, today);
    Preferences::SetInt(kNowDayKey, Calendar::DayOfYear());
    // Stops short of today's cell, which marks itself as taken when it pays.
    for (int cell = 0; cell < today; ++cell) list[cell]->SetToHasGet();
    // Hidden for the beat that the payout takes, because Close destroys the window's object.
    SetActive(closeButton, false);
    CallLater("ShowCloseButton", kBeat);
}

}  // namespace nextstop
