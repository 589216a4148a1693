#pragma once

#include <map>

#include "core/data/Records.h"
#include "platform/scene/Notifications.h"

namespace nextstop {

class CarParkUICtrl;
class SmoothFollow;
class ZuvCarControllerV2;

/// Runs one level from its first frame to its win or fail. The road speaks to it only through notifications, and the
/// screens through its buttons. Whichever outcome comes first stands; LevelOutcome.cpp holds both.
class CarParkGameRule : public Component {
public:
    static void Describe(Description<CarParkGameRule>& d);
    static Ref<CarParkGameRule>& single();

    Ref<SmoothFollow> followCamera;
    Ref<Object> player;
    /// Left empty, the player's chosen bus is spawned.
    Ref<ZuvCarControllerV2> userCar;
    /// The presets that the camera button cycles through.
    std::vector<std::string> cameraList;
    Ref<CarParkUICtrl> uiCtrl;
    int nowCameraIndex = 0;
    float time = 100;  ///< seconds left; in an editor level, seconds played
    float hp = 3;
    bool loadExcelData = false;
    bool isFail = false;
    int missionCount = 0;
    Ref<Object> finalPoint;
    /// The level is part of the scene, and has no time limit.
    bool EditorLevel = false;
    int nowGoods = 0;   ///< passengers aboard
    int totalGood = 0;  ///< passengers on the route
    bool isComplete = false;
    std::string failStr;
    /// A passenger is boarding, and the count-down waits.
    bool isPlayAni = false;

    int level() const;
    const std::shared_ptr<LevelData>& nowLevelData();

    // Buttons.
    void CameraNextChange();
    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnReset();
    void OnNextLevel();

    // Notifications.
    void ParkComplete();
    void BusPeopleGoInOver();
    void GoodAdd();
    void GoodChange(const Notification& notification);
    void MissionComplete();
    void OutSide();
    void HitSomeThing() {}

    // Delayed steps.
    void PlayMusic();
    void ShowTip1();
    void ShowTip2() {}
    void ShowOutSideOver();
    void ShowGoodLoseOver();
    void ShowFail();
    void ShowWinUI();
    void showWinOver();

    void OnCreate() override { single() = *this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static void ShowFullScreenAd();
    bool IsDecided() const { return isFail || isComplete; }
    bool IsControlTaken() const;
    void PlaceBus();
    void UseChosenCamera();
    void ShowGoods();
    void Leave(const std::string& scene);

    /// Opens the fail panel after `delay` seconds of real time.
    void Fail(std::string reason, float delay);
    int CountStars();
    void PayOut(int stars);

    std::shared_ptr<LevelData> _nowLevelData;
    /// By the id of a cargo area, what it held when it last reported.
    std::map<int, int> cargoSeen_;
    bool hasAdvanced_ = false;
};

}  // namespace nextstop
