/*
 * Drives the garage: paging through buses, buying and upgrading them, fitting items, and the panel
 * that offers ways to unlock. A test usually sets the player's data, lets Open restart the game
 * with a number of coins, taps controls and then reads the balance and the stored records. Many
 * tests go on to call the handler behind a control directly, since a hidden or blocked control
 * makes Tap throw and would leave the handler's own check untried. Prices come from the game data
 * instead of being written into the tests.
 */
#include <fstream>

#include "platform/render/Camera.h"
#include "platform/resources/Content.h"
#include "shell/MenuTest.h"
#include "shell/garage/Garage.h"

namespace nextstop {
namespace {

class GarageTest : public MenuTest {
protected:
    // Looks the screen up on each call, so it also serves after Open has restarted the game.
    Garage& garage() { return The<Garage>(); }
};

TEST_F(GarageTest, StartsAtThePlayersBusAndPagesWithinTheList) {
    const int last = static_cast<int>(GameDataExtensions::GetKeysList<Car>().size()) - 1;
    // Starting one before the last leaves a single step to the right, enough to reach the end of
    // the list.
    Player().nowcar = GameDataExtensions::GetKeysList<Car>()[last - 1];
    Open("Garage");
    EXPECT_TRUE(Shows(garage().carNames.at(last - 1)));

    Tap("Garage.OnRight");
    EXPECT_FALSE(garage().rightButton->IsActive());
    // The button is gone by now, so the handler is called directly to show that the index itself
    // stops at the end. The same is done at the left end.
    garage().OnRight();
    EXPECT_EQ(garage().nowCar, last);
    for (int i = 0; i < last; ++i) Tap("Garage.OnLeft");
    EXPECT_FALSE(garage().leftButton->IsActive());
    garage().OnLeft();
    for (int i = 0; i <= last; ++i) EXPECT_EQ(garage().carShows[i]->IsActive(), i == 0);
}

TEST_F(GarageTest, ALockedBusCannotBePlayedDressedOrUpgraded) {
    // With 5000 coins, a refusal below cannot be put down to an empty purse.
    Open("Garage", 5000);
    Tap("Garage.OnRight");
    for (const char* control : {"Garage.Play", "Garage.UpgradeClick", "ItemBuyButton.OnClick"}) {
        EXPECT_ANY_THROW(Tap(control)) << control;
    }
    // These calls pass by the controls; the current bus and the balance must still be untouched
    // afterwards.
    garage().Play();
    garage().UpgradeYes();
    garage().paints->list[1]->BuyYes();
    EXPECT_EQ(Player().nowcar.Get(), "car1");
    EXPECT_EQ(Balance(), 5000);
}

TEST_F(GarageTest, ABusCostsItsPriceOnceAndOnlyWhenTheCoinsSuffice) {
    const int price = Stored<Car>("car2")->money;
    // One coin short: the tap goes through but the bus must stay locked. One more coin then makes
    // the balance exactly the price, and the purchase leaves 0.
    Open("Garage", price - 1);
    Tap("Garage.OnRight");
    Tap("UnlockTypePanel.UnLockByCashBuy");
    EXPECT_FALSE(Stored<Car>("car2")->isunlcok);

    Player().money += 1;
    Tap("Garage.BuyCar");
    Tap("InfoWindowsCtrl.OnYes");
    EXPECT_EQ(Balance(), 0);

    // The purse is refilled so that a second purchase could be paid for; neither way of buying may
    // charge for a bus already owned.
    Player().money = price;
    garage().BuyCarYes();
    garage().unlockPanel->UnLockByCashBuy();
    EXPECT_EQ(Balance(), price);
    Tap("Garage.Play");
    EXPECT_EQ(Player().nowcar.Get(), "car2");
}

TEST_F(GarageTest, APriceBelowZeroOrWrittenAsTextIsNamedByFileItemAndFieldAndPaysNobody) {
    std::string data = ReadFile(*Content::Find("data", "game_data", ".json"));
    const auto setPrice = [&](const std::string& item, const std::string& price) {
        // Finds the item's opening brace and then the first money field after it, and replaces the
        // value up to the next comma or brace. The search is literal, so the item must be in the
        // file with this same spacing.
        const size_t field = data.find("\"money\": ", data.find('"' + item + "\": {")) + std::strlen("\"money\": ");
        data.replace(field, data.find_first_of(",}", field) - field, price);
    };
    setPrice("car2", "-500");
    setPrice("car1_Paint2", "\"cheap\"");
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "data");
    std::ofstream(content / "data/game_data.json") << data;
    // The altered copy goes to the front of the list, so that it is the one read; the errors
    // expected below name its path.
    options.extraContent.insert(options.extraContent.begin(), content);

    Open("Garage", 100);
    Tap("Garage.OnRight");
    Tap("Garage.BuyCar");
    Tap("InfoWindowsCtrl.OnYes");
    // A price of -500 taken as written would raise the 100 coins to 600.
    EXPECT_EQ(Balance(), 100);
    const std::string file = (content / "data/game_data.json").string();
    ExpectError(file + ": car2.money: must be at least 0, not -500");
    ExpectError(file + ": car1_Paint2.money: ");
}

TEST_F(GarageTest, FastPagingLeavesTheLockAsTheLastBusNeedsIt) {
    Open("Garage");
    // The handlers are called directly because Tap's wait of 0.6 seconds would let the first
    // change of bus finish before the second begins.
    garage().OnRight();
    StepFrames();
    garage().OnLeft();
    Step(1);
    // Paging ended on the first bus, which is owned, so nothing may be for sale and Play must
    // work, whatever the passing locked bus had begun to show.
    EXPECT_ANY_THROW(Tap("Garage.BuyCar"));
    EXPECT_NO_THROW(Tap("Garage.Play"));
}

TEST_F(GarageTest, UpgradesFillTheBarsAndEndAtLevelFive) {
    Open("Garage", 5000);
    const Car& car = *garage().GetNowCar();
    // The bars show shares: speed is measured against 70 and handl against 60.
    EXPECT_FLOAT_EQ(garage().speedLevel->GetValue(), car.speed / 70);
    EXPECT_FLOAT_EQ(garage().handlLevel->GetValue(), car.handl / 60);

    Tap("Garage.UpgradeClick");
    for (int i = 0; i < 5; ++i) {
        Tap("Garage.OnClickUpdate");
        Tap("InfoWindowsCtrl.OnYes");
    }
    EXPECT_ANY_THROW(Tap("Garage.OnClickUpdate"));
    // At level five the control is blocked, and the handlers called directly must neither add a
    // sixth level nor charge again, so exactly five payments are missing from the 5000.
    garage().UpgradeYes();
    garage().UpgradeVehicleSuccess();
    EXPECT_EQ(Stored<Car>("car1")->nowLevel.Get(), 5);
    EXPECT_EQ(Balance(), 5000 - 5 * car.upDateMoney);
    EXPECT_FLOAT_EQ(garage().speedLevel->GetValue(), garage().speedMaxLevel->GetValue());
}

TEST_F(GarageTest, EachTabHidesTheOtherThree) {
    Open("Garage");
    const std::pair<const char*, const char*> tabs[] = {{"Garage.BoardClick", "Tray/Boards"},
                                                        {"Garage.UpgradeClick", "Tray/Upgrade"},
                                                        {"Garage.WheelClick", "Tray/Wheels"},
                                                        {"Garage.PaintClick", "Tray/Paints"}};
    for (const auto& [button, opened] : tabs) {
        Tap(button);
        for (const auto& [other, page] : tabs) {
            // A closed page is scaled to 0 and can still be found. Comparing the two names as
            // pointers works because both come from the same array.
            EXPECT_EQ(FindObject(page)->transform().LocalScale().x, page == opened ? 1 : 0) << button << " " << page;
        }
    }
}

TEST_F(GarageTest, ItemsAreBoughtOnceAndGoOnTheBusAtOnce) {
    Open("Garage", 1000);
    ItemBuyButton& paint = *garage().paints->list[1];
    // The swatch shows the paint's colour at half strength but fully opaque: a channel of 0.8
    // appears as 0.4.
    EXPECT_EQ(paint.paintColor->color, (paint.data->paintcolor.Get() * 0.5f).WithAlpha(1));

    int coins = 1000;
    for (const auto& [tab, row] :
         {std::pair{"Garage.WheelClick", garage().wheels}, {"Garage.BoardClick", garage().borads}}) {
        ItemBuyButton& item = *row->list[2];
        Tap(tab);
        Tap(item.Id());
        Tap("WatchAdToUnlockItem.OnBuy");
        // A repeated purchase, past the dialog; the balance check allows for one payment per item.
        // The macro evaluates its arguments once, so coins is also lowered once.
        item.BuyYes();
        EXPECT_EQ(Balance(), coins -= item.data->money);
        EXPECT_FALSE(item.carlock->IsEnabled());
    }
    EXPECT_EQ(Stored<Car>("car1")->nowwheel->Key, "car1_Wheel3");
    EXPECT_TRUE(FindObject("Chassis/Board3"));

    Tap("Garage.WheelClick");
    // Going back to the first wheel must change the stored wheel without costing anything.
    Tap(garage().wheels->list[0]->Id());
    EXPECT_EQ(Stored<Car>("car1")->nowwheel->Key, "car1_Wheel1");
    EXPECT_EQ(Balance(), coins);
}

TEST_F(GarageTest, ADragSwingsTheCameraRoundTheStage) {
    Open("Garage");
    const Transform& camera = Camera::Main()->transform();
    const Vec3 before = camera.Position();
    // The pointer travels 300 pixels in two moves, with frames between so that the camera can
    // follow each.
    for (const auto& [phase, x] : {std::pair{"down", 500}, {"move", 650}, {"move", 800}, {"up", 800}}) {
        Do("pointer", phase, x, 450, 0);
        StepFrames(3);
    }
    EXPECT_LT(camera.Position().x, before.x - 5);
    // An unchanged distance from the origin shows that the camera circled it and did not slide
    // sideways.
    EXPECT_NEAR(glm::length(camera.Position()), glm::length(before), 0.01f);
}

TEST_F(GarageTest, TheUnlockPanelOffersTheWaysThatTheKeyNames) {
    auto& panel = Spawn(R"({
        "UnlockTypePanel": {"coinUnlockRoot": "C", "watchUnlockRoot": "W", "giftUnlockRoot": "G", "coinUnlockMaskRoot": "c",
                            "watchUnlockMaskRoot": "w", "giftUnlockMaskRoot": "g", "coinPriceText": "."},
        "Text": {},
        "children": [{"name": "C"}, {"name": "W"}, {"name": "G"}, {"name": "c"}, {"name": "w"}, {"name": "g"}]})")
                      .Require<UnlockTypePanel>();
    // Capital letters stand for the unlock roots and small ones for their masks. "CoinAndWatchAd"
    // shows C and W while locked and c and w otherwise; the letters come in the order of the
    // children.
    const std::tuple<const char*, bool, const char*> cases[] = {{"", true, "CWG"},
                                                                {"Coin", true, "C"},
                                                                {"WatchAd", true, "W"},
                                                                {"Gift", true, "G"},
                                                                {"CoinAndWatchAd", true, "CW"},
                                                                {"CoinAndWatchAd", false, "cw"}};
    for (const auto& [key, locked, expected] : cases) {
        panel.SetUnlockData(key, locked, 1234567, {});
        std::string shown;
        for (const Object* child : panel.object().Children()) shown += child->IsActive() ? child->name : "";
        EXPECT_EQ(shown, expected) << key;
    }
    EXPECT_EQ(panel.coinPriceText->text, "1,234,567");

    // SetUnlockData was given an empty callback, so success has nothing to call and must report
    // that.
    panel.UnlockSuccess();
    ExpectError("Success Callback is null");
}

TEST_F(GarageTest, APriceLooksOutOfReachUntilThePlayerHasExactlyThatMuch) {
    const int price = Stored<Car>("car3")->money;
    ASSERT_GE(price, 1000) << "so that its digits are grouped";
    // Makes car3 the bus that the garage opens at, so its price is on the panel without paging.
    Player().nowcar = "car3";
    Open("Garage", price - 1);
    const Text& label = *garage().unlockPanel->coinPriceText;
    const Image& button = garage().unlockPanel->coinUnlockRoot->Require<Image>();
    EXPECT_NE(label.color, kWhite);
    EXPECT_EQ(button.sprite, Resources::Load<Texture>("UI/ButtonDark"));

    // The coins change while the panel is showing, so the label and the button have to follow
    // without being reopened.
    Player().money = price;
    StepFrames();
    EXPECT_EQ(label.color, kWhite);
    EXPECT_EQ(button.sprite, Resources::Load<Texture>("UI/ButtonGreen"));
}

// On a small screen the words under the offers reach below the stage's edge; they must still open their offer.
TEST_F(GarageTest, TheWordUnderAnOfferOpensItOnASmallScreen) {
    Open("Garage");
    // Resized after opening, so the layout must adapt on a screen that is already up.
    Do("resize", 854, 480);
    StepFrames();
    Tap("DAILY");
    EXPECT_TRUE(Shows("CLAIM"));
}

}  // namespace

}  // namespace nextstop
