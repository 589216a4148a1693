/*
 * Runs one level from setup to the way out. The first frame creates the level and the bus, and
 * each later frame moves the clock and checks whether time has run out. Notifications report stops
 * and cargo: ParkComplete takes control from the player and holds the countdown, and
 * BusPeopleGoInOver gives both back. The bus's canControl flag is shared with the camera and pause
 * buttons, which refuse to act while it is false. Leaving through Leave restores the time scale
 * that a pause set to zero.
 */
#include "gameplay/level/CarParkGameRule.h"

#include "core/data/Main.h"
#include "core/flow/Loading.h"
#include "core/time/TimeManager.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/camera/SmoothFollow.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "gameplay/level/LevelTriggers.h"
#include "gameplay/level/SetCarPositionNode.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"
#include "ui/tween/UITween.h"

namespace nextstop {
namespace {

void LogPlace(std::string_view what, const Transform& transform) {
    const Vec3 at = transform.Position();
    Log::Info("{}({:.1f}, {:.1f}, {:.1f})", what, at.x, at.y, at.z);
}

}  // namespace

void CarParkGameRule::Describe(Description<CarParkGameRule>& d) {
    using Rule = CarParkGameRule;
    d.Field("followCamera", &Rule::followCamera)
        .Field("player", &Rule::player)
        .Field("userCar", &Rule::userCar)
        .Field("cameraList", &Rule::cameraList)
        .Field("uiCtrl", &Rule::uiCtrl)
        .Field("nowCameraIndex", &Rule::nowCameraIndex)
        .Field("time", &Rule::time)
        .Field("hp", &Rule::hp)
        .Field("loadExcelData", &Rule::loadExcelData)
        .Field("finalPoint", &Rule::finalPoint)
        .Field("EditorLevel", &Rule::EditorLevel);
    d.State("_nowLevelData", &Rule::_nowLevelData)
        .State("isFail", &Rule::isFail)
        .State("missionCount", &Rule::missionCount)
        .State("nowGoods", &Rule::nowGoods)
        .State("totalGood", &Rule::totalGood)
        .State("single", &Rule::single)
        .State("isComplete", &Rule::isComplete)
        .State("failStr", &Rule::failStr)
        .State("isPlayAni", &Rule::isPlayAni);
    d.ReadOnly("level", &Rule::level).ReadOnly("nowLevelData", &Rule::nowLevelData);
    d.Method("CameraNextChange", &Rule::CameraNextChange)
        .Method("ShowPause", &Rule::ShowPause)
        .Method("HidePause", &Rule::HidePause)
        .Method("OnMenu", &Rule::OnMenu)
        .Method("OnLevelSelect", &Rule::OnLevelSelect)
        .Method("OnReset", &Rule::OnReset)
        .Method("OnNextLevel", &Rule::OnNextLevel)
        .Method("ParkComplete", &Rule::ParkComplete)
        .Method("BusPeopleGoInOver", &Rule::BusPeopleGoInOver)
        .Method("GoodAdd", &Rule::GoodAdd)
        .Method("GoodChange", &Rule::GoodChange)
        .Method("MissionComplete", &Rule::MissionComplete)
        .Method("OutSide", &Rule::OutSide)
        .Method("HitSomeThing", &Rule::HitSomeThing)
        .Method("PlayMusic", &Rule::PlayMusic)
        .Method("ShowTip1", &Rule::ShowTip1)
        .Method("ShowTip2", &Rule::ShowTip2)
        .Method("ShowOutSideOver", &Rule::ShowOutSideOver)
        .Method("ShowGoodLoseOver", &Rule::ShowGoodLoseOver)
        .Method("ShowFail", &Rule::ShowFail)
        .Method("ShowWinUI", &Rule::ShowWinUI)
        .Method("showWinOver", &Rule::showWinOver);
}

Ref<CarParkGameRule>& CarParkGameRule::single() {
    return InstanceSlot<CarParkGameRule>();
}

int CarParkGameRule::level() const {
    return Player().nowlevel;
}

const std::shared_ptr<LevelData>& CarParkGameRule::nowLevelData() {
    // Looked up on first use and then kept; as long as the data is null or empty, each call asks
    // again.
    if (GameDataExtensions::IsNullOrEmpty(_nowLevelData)) _nowLevelData = Main::Sington().GetNowLevelData(level());
    return _nowLevelData;
}

void CarParkGameRule::ShowFullScreenAd() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}

void CarParkGameRule::OnFirstFrame() {
    ShowFullScreenAd();
    isPlayAni = isComplete = false;
    Preferences::SetInt("popDailyPanel_W", 0);
    Preferences::SetInt("popSettingPanel_W", 0);
    UseChosenCamera();
    // Each name is also a method listed in Describe, so the two lists have to change together.
    for (const char* name :
         {"ParkComplete", "BusPeopleGoInOver", "MissionComplete", "OutSide", "GoodChange", "GoodAdd"}) {
        Notifications::Observe(*this, name);
    }
    CallLater("PlayMusic", 0.1f);

    if (EditorLevel) {
        // An editor level counts its time upwards, so starting above zero keeps it from ever
        // running out.
        time = 1;
    } else {
        // The level has to exist before PlaceBus looks for the spawn node and before the mission
        // points are counted.
        Instantiate(fmt::format("Level/Level{}", level()));
        time = nowLevelData()->Time;
    }
    PlaceBus();
    missionCount = static_cast<int>(FindAllWithTag("MissionPoint").size());
    if (level() == 1) CallLater("ShowTip1", 2);
}

void CarParkGameRule::PlaceBus() {
    const Ref<SetCarPositionNode> spawn = Find<SetCarPositionNode>();
    if (spawn) LogPlace("startpoint", spawn->transform());
    // A bus that is already set stays where it stands, and the spawn node is then only logged.
    // With no bus set, the level has to hold a SetCarPositionNode, whose pose the new bus takes.
    if (userCar) return;

    const Transform& pose = spawn->transform();
    Object& bus = Instantiate(GetTemplate("Bus/" + Player().nowcar.Get()), pose.Position(), pose.Rotation());
    userCar = bus.Require<ZuvCarControllerV2>();
    // The target is set before the update, so that the camera is placed for the new bus.
    followCamera->target = bus;
    followCamera->UpdateCamera(true);
    LogPlace("car", bus.transform());
}

void CarParkGameRule::OnFrame() {
    if (EditorLevel) {
        time += Clock::Delta();
    } else if (!isPlayAni && !isComplete && time > 0) {
        time -= Clock::Delta();
    }
    // The countdown stops at or just below zero, so the time test stays true in later frames and
    // IsDecided is what ends the calls.
    if (time <= 0 && !IsDecided()) Fail("TIME IS OUT!", 1);
}

void CarParkGameRule::PlayMusic() {
    Audio::StartPlaylist("InGame");
}

void CarParkGameRule::ShowTip1() {
    Instantiate("Tip3");
}

void CarParkGameRule::ParkComplete() {
    // A stop reported after a failure must not move the camera or start the boarding state.
    if (isFail) return;
    followCamera->ChangeCameraByNameWithFade("Camera2", 0.5f, 1);
    userCar->canControl = false;
    isPlayAni = true;
}

void CarParkGameRule::BusPeopleGoInOver() {
    // After a failure the player gets neither control nor camera back, but the stop is still
    // counted and isPlayAni still cleared below.
    if (!isFail) {
        userCar->canControl = true;
        UseChosenCamera();
        // A stop with nobody to board is done before the fade to the boarding view has got there.
        followCamera->sfdsave = followCamera->ReturnCamera(followCamera->cameraName);
    }
    ++nowGoods;
    ShowGoods();
    if (level() == 1) CallLater("ShowTip2", 1);
    isPlayAni = false;
}

void CarParkGameRule::GoodAdd() {
    ++totalGood;
    ShowGoods();
}

void CarParkGameRule::GoodChange(const Notification& notification) {
    const auto* area = dynamic_cast<const GoodTriger*>(notification.sender.Get());
    // The exchange stores the area's new count and returns the last one seen, so each area is
    // compared with its own past. If 3 were seen and 2 are left, nowGoods drops by one; if there
    // are now 4, it rises by one. A sender that is not a GoodTriger counts as one more.
    const bool fellOut = area && area->totleGoods < std::exchange(cargoSeen_[area->Id()], area->totleGoods);
    nowGoods += fellOut ? -1 : 1;
    ShowGoods();
}

void CarParkGameRule::ShowGoods() {
    uiCtrl->FreashGoodData(fmt::format("{}/{}", nowGoods, totalGood));
}

bool CarParkGameRule::IsControlTaken() const {
    // Before there is a bus, control does not count as taken.
    return userCar && !userCar->canControl;
}

void CarParkGameRule::UseChosenCamera() {
    // The list needs at least one name and the index has to lie within it, since at throws
    // otherwise.
    followCamera->ChangeCameraByName(cameraList.at(nowCameraIndex));
}

void CarParkGameRule::CameraNextChange() {
    if (IsControlTaken()) return;
    // Wraps round at the end: with four cameras, index 3 is followed by 0.
    if (++nowCameraIndex >= std::ssize(cameraList)) nowCameraIndex = 0;
    // The overlay goes by the camera's name, not its place in the list, so reordering the list is
    // harmless but renaming this camera would lose the overlay.
    if (cameraList.at(nowCameraIndex) == "Camera4") {
        UITween::ShowTween("DriverView");
    } else {
        UITween::HideTween("DriverView");
    }
    UseChosenCamera();
}

void CarParkGameRule::ShowPause() {
    // No pause during boarding or once the level is decided.
    if (IsControlTaken() || IsDecided()) return;
    ShowFullScreenAd();
    TimeManager::SetScale(0);
    uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    TimeManager::SetScale(1);
    uiCtrl->ClosePause();
}

void CarParkGameRule::Leave(const std::string& scene) {
    // A scene may be left from the pause menu, where the scale is 0; without this the next scene
    // would start with time stopped.
    TimeManager::SetScale(1);
    Loading::LoadScene(scene);
}

void CarParkGameRule::OnMenu() {
    Leave("Cover");
}

void CarParkGameRule::OnLevelSelect() {
    Leave("Garage");
}

void CarParkGameRule::OnReset() {
    // Loading the active scene again runs the whole setup afresh for the same nowlevel.
    Leave(Scenes::ActiveName());
}

// Only the first press gets past the guard; a second would raise nowlevel again and skip a level.
void CarParkGameRule::OnNextLevel() {
    // The button stays live while the screen fades.
    if (std::exchange(hasAdvanced_, true)) return;
    // Read once, before nowlevel changes, so that the raise and the choice of scene go by the same
    // answer. The last level leaves nowlevel as it is and returns to the cover.
    const bool isLast = Main::Sington().IsLastLevel();
    if (!isLast) Player().nowlevel += 1;
    Loading::LoadScene(isLast ? "Cover" : "Garage");
}

}  // namespace nextstop
