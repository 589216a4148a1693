#pragma once

#include "platform/canvas/controls/Slider.h"
#include "platform/scene/Notifications.h"
#include "shell/garage/ItemBuyButton.h"
#include "shell/unlock/UnlockAllItems.h"

namespace nextstop {

/// Where the player chooses, buys, dresses and upgrades a bus. One that is locked can only be looked at and bought.
class Garage : public SDKComponent {
public:
    static constexpr int kTopLevel = 5;

    static void Describe(Description<Garage>& d);

    Ref<UnlockTypePanel> unlockPanel;
    Ref<UnlockAllItems_Cars> unlockAllCars;
    /// The show models go under it.
    Ref<Object> busSpace;
    Ref<Object> rightButton, leftButton;
    Ref<ItemListCtrl> paints, wheels, borads;
    /// Each statistic now, and fully upgraded.
    Ref<Slider> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    Ref<Text> upDateNeedMoney;
    /// Shows the bus's entry of `carNames`.
    Ref<Text> nameText;
    std::vector<std::string> carNames;
    /// One is lit for each upgrade.
    std::vector<Ref<Object>> levelMarks;

    /// In database order. The garage changes these records in place, so they stay current.
    std::vector<std::shared_ptr<Car>> cars;
    std::vector<Ref<Object>> carShows;
    int nowCar = 0;
    bool isnowPageLock = false;

    const std::shared_ptr<Car>& GetNowCar() const { return cars.at(nowCar); }
    void OnLeft() { TurnTo(nowCar - 1); }
    void OnRight() { TurnTo(nowCar + 1); }
    void FreashPage();
    void FreshUnlockAllItem();

    void BuyCar();
    void BuyCarYes();
    void UnlockVehicleSuccess();
    void OnClickUpdate();
    void UpgradeYes();
    void UpgradeVehicleSuccess();

    void PaintClick() { OpenTab("PaintBanner"); }
    void WheelClick() { OpenTab("WheelBanner"); }
    void BoardClick() { OpenTab("BoardBanner"); }
    void UpgradeClick() { OpenTab("UpgradeBanner"); }

    void Play();
    void OnBack();
    void OnAdNoAvailable();

    // Posted by the item buttons.
    void ChangeColor(const Notification& note);
    void ChangeWheel(const Notification& note);
    void ChangeBoard() { Redress("WheelUpdate"); }

    void OnFirstFrame() override;

private:
    static void OpenTab(std::string_view banner);
    void TurnTo(int index);
    void ShowStatistics(const Car& car);
    void MarkChosenItems() const;
    void Redress(const std::string& sound);
    bool CanUpgrade() const { return GetNowCar()->isunlcok && GetNowCar()->nowLevel < kTopLevel; }
};

}  // namespace nextstop
