/*
 * Carries a level from its deciding event to its end panel through delayed steps. A crash runs
 * OutSide, ShowOutSideOver, Fail and ShowFail; lost goods enter at Fail; a win runs
 * MissionComplete, ShowWinUI and showWinOver. The flags isFail and isComplete are set early in
 * each chain, so the other outcome finds the level decided. Time is halved after a crash or a win,
 * and set to zero when the panel opens.
 */
#include "core/data/Main.h"
#include "core/time/TimeManager.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/camera/SmoothFollow.h"
#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "platform/audio/Audio.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Event.h"
#include "services/rating/RatemeLevelHandler.h"
#include "ui/tween/UITween.h"

// How a level ends: the two ways to fail, and the win with its stars and coins.
namespace nextstop {
namespace {

constexpr float kSlowMotion = 0.5f;
constexpr int kCoinsPerPassenger = 10;

std::string TimesLine(int count, int coins) {
    return fmt::format("x{}    x{}", count, coins);
}

}  // namespace

void CarParkGameRule::OutSide() {
    if (isComplete) return;
    followCamera->ChangeCameraByName("Dead");
    userCar->canControl = false;
    // Tested before isFail is set below, so only the first failure starts the delayed step. A
    // crash after the goods were lost still changes the camera and the bus, but keeps the earlier
    // reason.
    if (!isFail) CallLater("ShowOutSideOver", 1.5f);
    TimeManager::SetScale(kSlowMotion);
    // A raised centre of mass makes the bus top-heavy, so it tips over easily.
    userCar->Body().centerOfMass = {0, 5, 0};
    isFail = true;
}

void CarParkGameRule::ShowOutSideOver() {
    TimeManager::SetScale(kSlowMotion);
    Fail("VEHICLE CRASHED!", 2);
}

void CarParkGameRule::ShowGoodLoseOver() {
    // This is a delayed step, so both conditions are tested again now: a passenger may be aboard
    // by this time, or the level may be decided.
    if (nowGoods == 0 && !IsDecided()) Fail("ALL GOODS LOST!", 2);
}

void CarParkGameRule::Fail(std::string reason, float delay) {
    isFail = true;
    failStr = std::move(reason);
    Tweens::DelayedCall(*this, delay, [this] { ShowFail(); });
    Audio::PlaySound("TimeOut");
}

void CarParkGameRule::ShowFail() {
    ShowFullScreenAd();
    TimeManager::SetScale(0);
    uiCtrl->OpenFail(failStr);
}

void CarParkGameRule::MissionComplete() {
    // A repeated contact with the finish ends here, so the coins are not paid twice.
    if (IsDecided()) return;
    isComplete = true;
    TimeManager::SetScale(kSlowMotion);
    Audio::StopMusic();
    Audio::PlaySound("LevelComplete");
    Tweens::DelayedCall(*this, 2, [this] { ShowWinUI(); });
}

void CarParkGameRule::ShowWinUI() {
    ShowFullScreenAd();
    TimeManager::SetScale(0);
    uiCtrl->OpenWin();
    // All start hidden; then the earned stars are shown, and winOver waits for the last step. Two
    // stars leave Star3 hidden.
    for (const char* name : {"winOver", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(name);
    Log::Info("{}", ToText(nowLevelData()->g3st.Get()));
    Log::Info("{}", level());

    const int stars = CountStars();
    for (int star = 1; star <= stars; ++star) UITween::ShowTween(fmt::format("Star{}", star));
    PayOut(stars);
    // Each star adds to the wait: 1.8 seconds for none, 2.7 for three.
    Tweens::DelayedCall(*this, 1.8f + 0.3f * static_cast<float>(stars), [this] {
        RatemeLevelHandler::GetInstance().CompleteLevel(std::to_string(level()),
                                                        WhileAlive(*this, [this] { showWinOver(); }));
    });
}

// Each test that holds adds one star, in no order. With g2st 20, g3st 40, 30 seconds on the clock
// and everybody aboard, the result is 2. A route without passengers passes the middle test, as 0
// equals 0.
int CarParkGameRule::CountStars() {
    const LevelData& data = *nowLevelData();
    return (time > data.g3st) + (nowGoods == totalGood) + (time > data.g2st);
}

void CarParkGameRule::PayOut(int stars) {
    LevelData& data = *nowLevelData();
    // Only stars beyond the stored best are paid: 3 after an earlier 1 pays for 2, while an equal
    // or lower result pays for 0 and leaves the record alone.
    const int newStars = std::max(stars - data.nowStars, 0);
    if (newStars > 0) data.nowStars = stars;
    Main::Sington().SetNextLevelUnlock();

    // The pay is held to a third of the coins, so three stars of it fit; the sum with the balance stops at the top.
    const int starBonus = kCoins.Nearest(int64_t{data.money} * newStars);
    // Passengers are paid on each win, whatever the record: 7 aboard make 70. The product is
    // widened first, so it cannot overflow before Nearest gets it.
    const int goodsBonus = kCoins.Nearest(int64_t{nowGoods} * kCoinsPerPassenger);
    uiCtrl->SetWinInfo(starBonus, goodsBonus, TimesLine(newStars, data.money), TimesLine(nowGoods, kCoinsPerPassenger));
    Player().money += int64_t{starBonus} + goodsBonus;
}

void CarParkGameRule::showWinOver() {
    UITween::ShowTween("winOver");
}

}  // namespace nextstop
