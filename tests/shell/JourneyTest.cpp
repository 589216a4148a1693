/*
 * Walks through whole stretches of the game in one go, to show that its screens fit together. The
 * first journey buys a paint, wins a level, upgrades the bus, quits and starts again, carrying the
 * expected balance along in `coins`. The second goes round the menus at three widths and leaves
 * each screen by its own controls. AwaitScene stands between scene changes, because a control can
 * be tapped only once its scene is in.
 */
#include "platform/app/Application.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "shell/MenuTest.h"
#include "shell/garage/Garage.h"
#include "shell/levels/LevelGrid.h"

namespace nextstop {
namespace {

class JourneyTest : public MenuTest {
protected:
    void StartAndEnterGarage() {
        // Unlike Open, this sets no coins, so the balance is the one the game itself has kept.
        Restart("");
        AwaitScene("Cover");
        Tap("Cover.OnPlayer");
        AwaitScene("Garage");
    }

    /// Whether the body of the one bus in the scene is drawn in that paint.
    static bool BusWears(const std::string& paint) {
        const auto texture = Resources::Load<Texture>("CarTex/" + paint);
        const auto& body = Ref(FindObject("Chassis/Body"))->Require<MeshRenderer>();
        // A texture that fails to load must count as not worn; a null one could otherwise match a
        // material that has none.
        return texture && std::ranges::any_of(body.SharedMaterials(),
                                              [&](const auto& each) { return each->mainTexture == texture; });
    }
};

TEST_F(JourneyTest, ANewPlayerPaintsWinsUpgradesAndFindsItAllAfterARestart) {
    StartAndEnterGarage();
    ASSERT_TRUE(BusWears("car1_Paint1"));
    int coins = Balance();

    Tap(The<Garage>().paints->list[1]->Id());
    Tap("WatchAdToUnlockItem.OnBuy");
    coins -= Stored<Item>("car1_Paint2")->money;
    EXPECT_TRUE(BusWears("car1_Paint2"));
    EXPECT_TRUE(Shows(std::to_string(coins)));

    Tap("Garage.Play");
    Tap("Levels/Level1");
    AwaitScene("ingame");
    EXPECT_TRUE(BusWears("car1_Paint2"));
    ASSERT_EQ(Do("drive", 200), Value("won"));
    Step(6);
    Tap("CarParkGameRule.OnNextLevel");
    AwaitScene("Garage");
    const int stars = Stored<LevelData>("level1")->nowStars;
    ASSERT_GT(stars, 0);
    // Strictly more than after the purchase, so winning must have paid something.
    ASSERT_GT(Balance(), coins);

    // Worked out before the upgrade, from the balance that includes the winnings.
    coins = Balance() - Stored<Car>("car1")->upDateMoney;
    Tap("Garage.UpgradeClick");
    Tap("Garage.OnClickUpdate");
    Tap("InfoWindowsCtrl.OnYes");
    PressBack();
    // Do is used because the game is quitting and Tap would go on stepping it.
    Do("tap", "ExitGame.Yes");
    ASSERT_TRUE(Application::Current().IsQuitting());

    StartAndEnterGarage();
    EXPECT_TRUE(Shows(std::to_string(coins)));
    EXPECT_TRUE(BusWears("car1_Paint2"));
    EXPECT_EQ(The<Garage>().GetNowCar()->nowLevel.Get(), 1);
    Tap("Garage.Play");
    const auto icons = FindAll<_LevelIcon>();
    EXPECT_EQ(icons[0]->starCount, stars);
    // One win opens the second level and leaves the third locked.
    EXPECT_FALSE(icons[1]->islock);
    EXPECT_TRUE(icons[2]->islock);
}

TEST_F(JourneyTest, EveryScreenHasAWayBackAtEveryShapeOfScreen) {
    // At a height of 720 these widths give 4:3, 16:9 and 7:3.
    for (const int width : {960, 1280, 1680}) {
        SCOPED_TRACE(width);
        Open("Cover");
        Do("resize", width, 720);
        Tap("Cover.OnHelp");
        AwaitScene("Help");
        Tap("HelpCtrl.OnBack");
        AwaitScene("Cover");
        Tap("Cover.OnHelp");
        AwaitScene("Help");
        Tap("HelpCtrl.OnNext");
        AwaitScene("Garage");

        for (const char* close : {"_SettingPanelW.onClose", "topBack"}) {
            Tap("SettingsButton");
            // The pref follows the panel, 1 while open and 0 after closing, whichever of the two
            // ways closes it.
            EXPECT_EQ(Do("pref", "popSettingPanel_W"), Value(1));
            Tap(close);
            EXPECT_EQ(Do("pref", "popSettingPanel_W"), Value(0));
        }
        Tap("Garage.Play");
        Tap("MainBackButton");
        Tap("Garage.Play");
        Tap("_SceneSelect.OnBack");
        // Waiting for Loading first matters: the menu was opened over Garage, so waiting for
        // Garage alone could end before the scene had been left.
        AwaitScene("Loading");
        AwaitScene("Garage");
        Tap("Garage.OnBack");
        AwaitScene("Cover");
    }
}

}  // namespace

}  // namespace nextstop
