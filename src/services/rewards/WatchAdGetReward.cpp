/*
 * Gives a free reward for a rewarded video, either every time or with a wait after a set number of
 * videos. A click resets the echo window and asks for the video; the completion passes
 * `AcceptCompletion`, updates the state and the buttons, and raises `OnReward` last. The waiting
 * button keeps its flag, end time and count in `Preferences` under `keyWord`, so two buttons with
 * the same `keyWord` share one wait. The effect component animates the buttons' scale on its own.
 */
#include "services/rewards/WatchAdGetReward.h"

#include <charconv>

#include "core/time/TimeManager.h"
#include "platform/reflect/Text.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"

namespace nextstop {
namespace {

constexpr float kEchoTime = 0.5f;    // seconds
constexpr float kBreathRate = 0.2f;  // of the scale, a second
constexpr double kClockStep = 0.001;

// After the key word.
constexpr char kCanWatchKey[] = "CanWatch";
constexpr char kWaitEndKey[] = "LastReTime";
constexpr char kCountKey[] = "CanWatchTimes";

// Seconds on a clock that starts again each year. Day 33 at 01:00 gives 33 * 86400 + 3600 =
// 2854800; fractions of a second are kept.
double CoolDownClock() {
    using namespace std::chrono;
    const Calendar::LocalTime now = Calendar::Now();
    const local_days midnight = floor<days>(now);
    return duration<double>(days(Calendar::DayOfYear(year_month_day(midnight))) + (now - midnight)).count();
}

/// 0 when it cannot be read.
double ParseTime(std::string_view text) {
    double time = 0;
    const auto result = std::from_chars(text.begin(), text.end(), time);
    // The whole text must be a number: "12.5x" gives 0, and so does an empty text. As an end time,
    // 0 is already past, so the wait ends at the first countdown.
    return result.ptr == text.end() ? time : 0;
}

// Gives null when there is no button. Without breathing the button still swells when pressed.
WatchAdGetRewardButtonEffect* AddEffect(Button* button, bool breathing) {
    if (!button) return nullptr;
    auto& effect = button->object().Add<WatchAdGetRewardButtonEffect>();
    effect.IsAnimate = breathing;
    return &effect;
}

}  // namespace

void FreeRewardButton::Describe(Description<FreeRewardButton>& d) {
    using Self = FreeRewardButton;
    d.Base<SDKComponent>()
        .Field("keyWord", &Self::keyWord)
        .Field("watchAdButton", &Self::watchAdButton)
        .Field("noAdButton", &Self::noAdButton)
        .Field("OnReward", &Self::OnReward)
        .State("nowAdState", &Self::nowAdState)
        .State("keepTime", &Self::keepTime);
    d.Method("FreshButtonState", &Self::FreshButtonState).Method("OnWatchVideo", &Self::OnWatchVideo);
}

void FreeRewardButton::FreshButtonState() {
    SetActive(watchAdButton, nowAdState);
    SetActive(noAdButton, !nowAdState);
}

// A completion soon after the last one is an echo of it only while no other video has been asked for: the game stands
// still under a video, so the next one may well end within the echo time.
void FreeRewardButton::OnWatchVideo() {
    keepTime = 0;
    Services().WatchRewardAd(this);
}

// A first completion opens a window of 0.5 s; another one 0.2 s later finds 0.3 left and is
// refused. A refusal does not extend the window.
bool FreeRewardButton::AcceptCompletion() {
    if (keepTime > 0) return false;
    keepTime = kEchoTime;
    return true;
}

void FreeRewardButton::FollowAvailability() {
    nowAdState = Services().IsRewardAdReady();
    // Virtual: `WatchAdGetReward` chooses among three buttons here instead of two.
    FreshButtonState();
}

void WatchADsGetRewardNoWait::Describe(Description<WatchADsGetRewardNoWait>& d) {
    d.Base<FreeRewardButton>().Field("isAnimate", &WatchADsGetRewardNoWait::isAnimate);
}

void WatchADsGetRewardNoWait::OnFirstFrame() {
    if (auto* effect = isAnimate ? AddEffect(watchAdButton, true) : nullptr) effect->animteValue = 0.05f;
    AddEffect(noAdButton, false);
    if (watchAdButton) watchAdButton->onClick.Bind(*this, "OnWatchVideo");
}

void WatchADsGetRewardNoWait::OnFrame() {
    FollowAvailability();
    // While time is frozen the window runs on real time, so it can still close.
    if (keepTime > 0) keepTime -= TimeManager::IsTimeFreeze() ? Clock::RealDelta() : Clock::Delta();
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    if (!AcceptCompletion()) return;
    FollowAvailability();
    OnReward.Raise();
}

void WatchAdGetReward::Describe(Description<WatchAdGetReward>& d) {
    using Self = WatchAdGetReward;
    d.Base<FreeRewardButton>()
        .Field("waitAdButton", &Self::waitAdButton)
        .Field("text", &Self::text)
        .Field("watchTimes", &Self::watchTimes)
        .Field("waitTime", &Self::waitTime)
        .Field("autoAddWatchAdButtonEffect", &Self::autoAddWatchAdButtonEffect)
        .State("wait", &Self::wait)
        .State("lastTime", &Self::lastTime)
        .Method("ToggleButton", &ToggleButton);
}

void WatchAdGetReward::OnFirstFrame() {
    if (autoAddWatchAdButtonEffect) {
        AddEffect(watchAdButton, true);
        AddEffect(waitAdButton, false);
        AddEffect(noAdButton, false);
    }
    if (watchAdButton) watchAdButton->onClick.Bind(*this, "OnWatchVideo");
    // With nothing saved the default of 1 lets the player watch at once. The saved end matters
    // only during a wait.
    wait = Preferences::GetInt(keyWord + kCanWatchKey, 1) != 1;
    if (wait) lastTime = ParseTime(Preferences::GetString(keyWord + kWaitEndKey));
    FollowAvailability();
}

// Exactly one flag is true: the wait button's during a wait, whether or not a video is ready, and
// otherwise that of the watch or the no-video button.
void WatchAdGetReward::FreshButtonState() {
    ToggleButton(watchAdButton, nowAdState && !wait);
    ToggleButton(noAdButton, !nowAdState && !wait);
    ToggleButton(waitAdButton, wait);
}

void WatchAdGetReward::OnFrame() {
    // Counting down first lets the buttons change in the same frame in which the wait ends.
    if (wait) CountDown();
    FollowAvailability();
    if (keepTime > 0) keepTime -= Clock::RealDelta();
}

void WatchAdGetReward::CountDown() {
    const double left = lastTime - CoolDownClock();
    // An end too far ahead means that the clock has started again, as it does at New Year.
    wait = left > 0 && left <= waitTime + kClockStep;
    if (!wait) Preferences::SetInt(keyWord + kCanWatchKey, 1);
    // Held just under the full wait, so 600 s starts at "09:59"; 125.7 s shows "02:05". Hours are
    // not split off: 5400 s starts at "89:59".
    const int seconds = wait ? static_cast<int>(std::min(left, waitTime - kClockStep)) : 0;
    if (text) text->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    Log::Info("{}OnRewardAdCompleted", object().name);
    if (!AcceptCompletion()) return;
    // The end is stored at every accepted video, but it counts only once `wait` is set.
    lastTime = CoolDownClock() + waitTime;
    Preferences::SetString(keyWord + kWaitEndKey, ToText(lastTime));
    const int count = Preferences::GetInt(keyWord + kCountKey) + 1;
    // With `watchTimes` at 3 the saved count goes 1, 2 and then back to 0 as the wait begins. A
    // value of 1 or less starts a wait after each video.
    wait = count >= watchTimes;
    Preferences::SetInt(keyWord + kCountKey, wait ? 0 : count);
    if (wait) {
        Preferences::SetInt(keyWord + kCanWatchKey, 0);
        // Fills in the text now, before the wait button is shown.
        CountDown();
    }
    FollowAvailability();
    OnReward.Raise();
}

void WatchAdGetRewardButtonEffect::Describe(Description<WatchAdGetRewardButtonEffect>& d) {
    using Self = WatchAdGetRewardButtonEffect;
    d.Field("clickEffect", &Self::clickEffect)
        .Field("IsAnimate", &Self::IsAnimate)
        .Field("animteValue", &Self::animteValue)
        .Field("clickvalue", &Self::clickvalue);
    d.State("nowValue", &Self::nowValue).State("nowDir", &Self::nowDir).State("clickDir", &Self::clickDir);
}

void WatchAdGetRewardButtonEffect::OnFrame() {
    // A press multiplies the breath: at 1.05 with `clickvalue` 0.1 the target is 1.155. The scale
    // moves towards it in steps limited by the frame time, so it does not jump.
    const Vec3 wanted(nowValue * (1 + clickvalue * clickDir));
    transform().SetLocalScale(MoveTowards(transform().LocalScale(), wanted, Clock::Delta()));
    if (!IsAnimate) return;
    nowValue += Clock::Delta() * nowDir * kBreathRate;
    // Growing by 0.1 at 0.2 a second takes half a second each way. The value may pass a limit by
    // one frame's step before it turns.
    if (nowValue > 1 + animteValue) nowDir = -1;
    if (nowValue < 1) nowDir = 1;
}

}  // namespace nextstop
