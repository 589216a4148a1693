/*
 * Lets the player page through the cars, buy, upgrade and dress the one in view, and go on with it
 * to the level selection. The lists cars and carShows run in parallel, and nowCar indexes both.
 * Paging, unlocking and upgrading end in FreashPage, which redraws the page from the current car's
 * data. A purchase first asks in an info window, which names the method that pays and then applies
 * the change. Paint and wheel choices arrive as notifications and go through Redress, which leaves
 * the rest of the page alone.
 */
#include "shell/garage/Garage.h"

#include "core/data/Main.h"
#include "core/flow/ChangeScene.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "services/rewards/WatchAdButtons.h"
#include "shell/Menus.h"
#include "shell/back/BackButtons.h"
#include "shell/title/SaveNotice.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/stack/WidgetManager.h"

namespace nextstop {
namespace {

// What fills a bar.
constexpr float kFullSpeed = 70;     ///< km/h
constexpr float kFullHandling = 60;  ///< degrees

struct Tab {
    const char* banner;  ///< a tween's name
    const char* button;  ///< an object's
};

// Each row ties a banner to its button, and both names must match those used in the scene.
constexpr Tab kTabs[] = {{"PaintBanner", "PaintButton"},
                         {"WheelBanner", "WheelButton"},
                         {"BoardBanner", "BoardButton"},
                         {"UpgradeBanner", "UpgradeTab"}};

// The sender must sit on an object with an ItemBuyButton. The result refers to that button's own
// data, so it should be used or copied while the button exists.
const std::shared_ptr<Item>& ItemOf(const Notification& note) {
    return note.sender->object().Require<ItemBuyButton>().data;
}

}  // namespace

void Garage::Describe(Description<Garage>& d) {
    d.Base<SDKComponent>()
        .Field("unlockPanel", &Garage::unlockPanel)
        .Field("unlockAllCars", &Garage::unlockAllCars)
        .Field("busSpace", &Garage::busSpace)
        .Field("rightButton", &Garage::rightButton)
        .Field("leftButton", &Garage::leftButton)
        .Field("paints", &Garage::paints)
        .Field("wheels", &Garage::wheels)
        .Field("borads", &Garage::borads)
        .Field("speedLevel", &Garage::speedLevel)
        .Field("speedMaxLevel", &Garage::speedMaxLevel)
        .Field("handlLevel", &Garage::handlLevel)
        .Field("handlMaxLevel", &Garage::handlMaxLevel)
        .Field("upDateNeedMoney", &Garage::upDateNeedMoney)
        .Field("nameText", &Garage::nameText)
        .Field("carNames", &Garage::carNames)
        .Field("levelMarks", &Garage::levelMarks);
    d.State("nowCar", &Garage::nowCar)
        .State("cars", &Garage::cars)
        .State("carShows", &Garage::carShows)
        .State("isnowPageLock", &Garage::isnowPageLock);
    d.Method("GetNowCar", &Garage::GetNowCar)
        .Method("OnLeft", &Garage::OnLeft)
        .Method("OnRight", &Garage::OnRight)
        .Method("FreashPage", &Garage::FreashPage)
        .Method("FreshUnlockAllItem", &Garage::FreshUnlockAllItem)
        .Method("BuyCar", &Garage::BuyCar)
        .Method("BuyCarYes", &Garage::BuyCarYes)
        .Method("UnlockVehicleSuccess", &Garage::UnlockVehicleSuccess)
        .Method("OnClickUpdate", &Garage::OnClickUpdate)
        .Method("UpgradeYes", &Garage::UpgradeYes)
        .Method("UpgradeVehicleSuccess", &Garage::UpgradeVehicleSuccess)
        .Method("PaintClick", &Garage::PaintClick)
        .Method("WheelClick", &Garage::WheelClick)
        .Method("BoardClick", &Garage::BoardClick)
        .Method("UpgradeClick", &Garage::UpgradeClick)
        .Method("Play", &Garage::Play)
        .Method("OnBack", &Garage::OnBack)
        .Method("OnAdNoAvailable", &Garage::OnAdNoAvailable)
        .Method("ChangeColor", &Garage::ChangeColor)
        .Method("ChangeWheel", &Garage::ChangeWheel)
        .Method("ChangeBoard", &Garage::ChangeBoard);
}

void Garage::OnFirstFrame() {
    ClearPanelFlags();
    cars = GameDataExtensions::GetDataList<Car>(Main::Sington().GetKeysBySchema("Car"));
    Log::Info("{}", cars.size());
    for (const auto& car : cars) {
        // Taken before this car's show is added, so the size equals the car's own index. When no
        // key matches, nowCar keeps the value it had.
        if (car->Key == Player().nowcar.Get()) nowCar = static_cast<int>(carShows.size());
        // The slot is added before the show is loaded. A load that fails leaves an empty slot, and
        // the later shows still line up with their cars.
        Ref<Object>& show = carShows.emplace_back();
        Guarded("Garage", [&] { show = Instantiate("ShowBus/" + car->toshow.Get(), busSpace); });
    }
    FreashPage();
    PaintClick();
    // These are also the names under which the three methods are registered in Describe.
    for (const char* name : {"ChangeColor", "ChangeWheel", "ChangeBoard"}) Notifications::Observe(*this, name);
    TellWhenProgressCannotBeSaved();
}

void Garage::TurnTo(int index) {
    // Stops at the ends instead of going round: with 5 cars, -1 becomes 0 and 5 becomes 4.
    nowCar = Clamp(index, 0, static_cast<int>(cars.size()) - 1);
    FreashPage();
}

void Garage::FreshUnlockAllItem() {
    if (unlockAllCars) unlockAllCars->SetGarage(*this);
}

void Garage::FreashPage() {
    FreshUnlockAllItem();
    const Car& car = *GetNowCar();
    SetActive(leftButton, nowCar > 0);
    SetActive(rightButton, nowCar + 1 < std::ssize(cars));
    for (int i = 0; i < std::ssize(carShows); ++i) SetActive(carShows[i], i == nowCar);
    // There may be fewer names than cars; a car beyond them gets a blank.
    if (nameText) nameText->text = nowCar < std::ssize(carNames) ? carNames[nowCar] : "";

    const bool locked = !car.isunlcok;
    // The tween is switched only when the lock state changes, so paging from one locked car to
    // another does not play it again. The saved state is also what ChangeColor and ChangeWheel
    // test.
    if (std::exchange(isnowPageLock, locked) != locked) SwitchTween("CarLock", locked);

    paints->CreatList(car.paint_list);
    wheels->CreatList(car.wheel_list);
    borads->CreatList(car.borad_list);
    // Has to follow the lists, since the marks go on the items they have just been given.
    MarkChosenItems();
    ShowStatistics(car);
    // Names the same method that BuyCarYes ends in, so both ways of unlocking have the same
    // effect.
    unlockPanel->SetUnlockData(car, {this, "UnlockVehicleSuccess"});
}

void Garage::ShowStatistics(const Car& car) {
    upDateNeedMoney->text = std::to_string(car.upDateMoney);
    SwitchTween("UpgradeButton", car.nowLevel < kTopLevel);
    // At level 2 the first two marks show.
    for (int i = 0; i < std::ssize(levelMarks); ++i) SetActive(levelMarks[i], i < car.nowLevel);

    // A share of the full bar: speed 40 with speedAdd 5 at level 2 gives 50 / 70, about 0.71. The
    // max bars use the same sum at kTopLevel, to show what upgrades can still bring.
    speedLevel->SetValue((car.speed + car.speedAdd * car.nowLevel) / kFullSpeed);
    speedMaxLevel->SetValue((car.speed + car.speedAdd * kTopLevel) / kFullSpeed);
    handlLevel->SetValue((car.handl + car.handlAdd * car.nowLevel) / kFullHandling);
    handlMaxLevel->SetValue((car.handl + car.handlAdd * kTopLevel) / kFullHandling);
}

void Garage::MarkChosenItems() const {
    // Both values are dereferenced, so a car needs a current paint and a current wheel before its
    // page is drawn.
    paints->MarkChosen(*GetNowCar()->nowpaint.Get());
    wheels->MarkChosen(*GetNowCar()->nowwheel.Get());
}

void Garage::BuyCar() {
    // This only asks. The answer comes back through the method's name, so it must stay registered
    // in Describe.
    InfoWindowsCtrl::AddInfo(&object(), "Do you wanna buy this vehicle?", "BuyCarYes", false);
}

void Garage::BuyCarYes() {
    if (TryPayFor(*GetNowCar())) UnlockVehicleSuccess();
}

void Garage::UnlockVehicleSuccess() {
    // Set before the redraw, which reads it to lift the lock.
    GetNowCar()->isunlcok = true;
    FreashPage();
    Audio::PlaySound("Buy");
}

void Garage::OnClickUpdate() {
    if (CanUpgrade()) InfoWindowsCtrl::AddInfo(&object(), "Do you wanna upgrade this vehicle?", "UpgradeYes", false);
}

void Garage::UpgradeYes() {
    // Tested again because the answer comes later than the question, and tested first so that no
    // money is spent on an upgrade that cannot happen.
    if (CanUpgrade() && TrySpend(GetNowCar()->upDateMoney)) UpgradeVehicleSuccess();
}

void Garage::UpgradeVehicleSuccess() {
    // Can also be called by name, without UpgradeYes, so it makes the test itself.
    if (!CanUpgrade()) return;
    GetNowCar()->nowLevel += 1;
    FreashPage();
    Audio::PlaySound("upgrade");
}

void Garage::OpenTab(std::string_view banner) {
    for (const Tab& tab : kTabs) {
        // Compares the text, not the pointers, because one side is a string_view. A name that
        // matches no tab closes them all.
        const bool open = tab.banner == banner;
        SwitchTween(tab.banner, open);
        // A tab's button may be absent; its banner is still switched.
        if (Object* button = FindObject(tab.button)) button->Require<Image>().color = open ? kWhite : kDimmed;
    }
}

void Garage::Play() {
    // A locked car can be looked at but not taken along, so its key is not saved as the player's
    // car here.
    if (!GetNowCar()->isunlcok) return;
    Player().nowcar = GetNowCar()->Key;
    Velloq::Widget::Stack().Push(WidgetName::LevelSelectPanel);
}

void Garage::OnBack() {
    // The title scene is the last resort, for when there was no cached stack and no screen to pop.
    if (!MainBackButton::OnBackAction(this)) ChangeScene::StartChange(kTitleScene);
}

void Garage::OnAdNoAvailable() {
    ShowNoAdTip(object());
}

void Garage::ChangeColor(const Notification& note) {
    // A locked car shows its items too, but choosing one has no effect.
    if (isnowPageLock) return;
    // Stored before Redress, which reads the choice back from the car to mark it.
    GetNowCar()->nowpaint = ItemOf(note);
    Redress("Paint");
}

void Garage::ChangeWheel(const Notification& note) {
    if (isnowPageLock) return;
    GetNowCar()->nowwheel = ItemOf(note);
    Redress("WheelUpdate");
}

void Garage::Redress(const std::string& sound) {
    MarkChosenItems();
    // Posted once the car holds its new item, so observers that read the car find the new look.
    Notifications::Post(this, "FreashPartyBusSurface");
    Audio::PlaySound(sound);
}

}  // namespace nextstop
