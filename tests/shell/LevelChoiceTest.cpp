/*
 * Checks how a map and a level are chosen, in the current menus and in the older scenes that do
 * the same job. The tests prepare stored records, open the garage or an older scene, and read back
 * the icons, the balance and the player's current map and level. In both sets of screens the first
 * level of the second map is level 11. The tests near the end check the level data against the
 * icons available and run the older list and level makers on small spawned objects.
 */
#include "platform/scene/Instantiate.h"
#include "shell/MenuTest.h"
#include "shell/levels/LevelSelectScreen.h"
#include "shell/older/LevelCreator.h"
#include "shell/older/LevelSelect.h"
#include "ui/stack/WidgetManager.h"

namespace nextstop {
namespace {

using LevelChoiceTest = MenuTest;

TEST_F(LevelChoiceTest, OpensAtTheSavedMapAndShowsOnlyThatMapsProgress) {
    // Written before Open, whose restart must bring these records back along with the saved map.
    Stored<SceneData>("scene2")->isunlcok = true;
    Stored<LevelData>("level12")->isunlcok = true;
    Stored<LevelData>("level12")->nowStars = 2;
    Player().nowScene = "scene2";
    Open("Garage");
    Tap("Garage.Play");

    for (_SceneButton* map : The<_SceneSelect>().sceneButtons) {
        EXPECT_EQ(map->outLine->IsEnabled(), map->data->Key == "scene2");
    }
    // The same icon is watched on both maps: it stands for level 12 here and has to lose its
    // number and stars when the first map is chosen.
    const _LevelIcon& second = *FindAll<_LevelIcon>()[1];
    const auto litStars = [&] {
        return std::ranges::count_if(second.stars, [](Image* star) { return star->IsEnabled(); });
    };
    EXPECT_TRUE(Shows("12"));
    EXPECT_EQ(litStars(), 2);

    Tap("Map1");
    EXPECT_FALSE(Shows("12"));
    EXPECT_EQ(litStars(), 0);
    // Tapping it on the first map must start nothing, so two seconds later the scene is still the
    // garage.
    Tap(second.Id());
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Garage");
}

TEST_F(LevelChoiceTest, ALockedMapIsSoldOnceAndThenShowsItsLevels) {
    const int price = Stored<SceneData>("scene2")->money;
    Open("Garage", 2 * price);
    Tap("Garage.Play");
    Tap("Map2");
    // Tapping a locked map already makes it the current one, but no level icon can be found until
    // it is bought.
    EXPECT_EQ(Player().nowScene.Get(), "scene2");
    EXPECT_FALSE(Find<_LevelIcon>());

    Tap("BuyUnlock/UnlockOptions/Ways/Buy");
    // There is money for a second purchase, so a balance of exactly one price shows that the
    // repeat was not charged.
    The<_SceneSelect>().BuyYes();
    EXPECT_EQ(Balance(), price);
    EXPECT_TRUE(Stored<SceneData>("scene2")->isunlcok);

    Tap("Levels/Level1");
    EXPECT_EQ(Player().nowlevel.Get(), 11);
}

TEST_F(LevelChoiceTest, TheBackButtonTakesOffOneScreenASecond) {
    Open("Garage");
    Tap("Garage.Play");
    auto& stack = Velloq::Widget::Stack();
    stack.Push(WidgetName::SettingPanel_W);
    Step(0.5);
    // Called directly, with no time passing, because Tap's wait would separate the two presses.
    const auto back = [&] { Do("call", "MainBackButton", "OnClick"); };
    back();
    back();
    // The settings lie on the level screen, so the stack holds two: the first press removes one
    // and the second is ignored. After 1.05 seconds a press counts again.
    EXPECT_EQ(stack.nowStackSize(), 1);
    ExpectError("Ignore Double Click");
    Step(1.05);
    back();
    EXPECT_EQ(stack.nowStackSize(), 0);
}

TEST_F(LevelChoiceTest, IconsBeyondTheMapsLevelsAreHidden) {
    // Moving one level to the second map leaves nine on the first, so the tenth icon has to go.
    Stored<LevelData>("level10")->belongscene = "scene2";
    Open("Garage");
    Tap("Garage.Play");
    EXPECT_EQ(FindAll<_LevelIcon>().size(), 9u);
}

TEST_F(LevelChoiceTest, TheGridHasAnIconForEveryLevelOfAMap) {
    const std::vector<Ref<Object>>& icons =
        GetTemplate("Menus/LevelSelectPanel").GetAllInChildren<_LevelSelect>(Inactive::Include).at(0)->levelList;
    std::map<std::string, size_t> levels;
    for (const auto& level : GameDataExtensions::GetDataList<LevelData>()) ++levels[level->belongscene.Get()];
    for (const auto& [map, count] : levels) {
        // A map may have fewer levels than there are icons, as the spare ones are hidden, but
        // never more.
        EXPECT_LE(count, icons.size()) << map << ": a level past the icons of Menus/LevelSelectPanel.json is not shown";
    }
}

TEST_F(LevelChoiceTest, TheOlderScenesSellAMapAndStartALevel) {
    const int price = Stored<SceneData>("scene2")->money;
    Open("SceneSelect", price);
    // Nothing is for sale at the map shown first; the second map, Map_1 counted from zero, has to
    // be chosen before the button works.
    EXPECT_ANY_THROW(Tap("SceneButton.OnBuy"));
    Tap("Map_1");
    EXPECT_TRUE(Shows(Stored<SceneData>("scene2")->info));
    EXPECT_EQ(FindObject("BigLock")->transform().LocalScale().x, 1);
    Tap("SceneButton.OnBuy");
    Tap("InfoWindowsCtrl.OnYes");
    EXPECT_EQ(Balance(), 0);
    Tap("SceneSelect.OnNext");
    AwaitScene("Garage");

    Open("LevelSelect");
    EXPECT_EQ(FindAll<LevelIcon>().size(), 10u);
    Tap("Level_0");
    AwaitScene("ingame");
    // The first icon gives level 11 because the map bought above is still the current one after
    // the restart.
    EXPECT_EQ(Player().nowlevel.Get(), 11);
}

TEST_F(LevelChoiceTest, TheListMakerFillsPagesRowByRow) {
    for (const auto& [items, pages] : {std::pair{1, 0}, {10, 1}, {11, 2}}) {
        Object& root = Spawn(R"({"LevelListMaker": {"copyLevel": "Item", "pagebg": "Page", "positionOffset": [3, 4]},
                                 "children": [{"name": "Item"}, {"name": "Page"}]})");
        const auto list = root.Require<LevelListMaker>().MakeList(items);
        StepFrames();
        // One item leaves a single child and eleven leave 13, so no unused original may remain
        // beside them.
        EXPECT_EQ(std::ssize(root.Children()), items + pages);
        if (items < 11) continue;
        // Item 7 lies (20, 10) from the offset (3, 4). Item 10, the first beyond ten, lies (1280,
        // 0) from it, one page to the right. Only the list of eleven is long enough for both
        // checks.
        EXPECT_EQ(list[7]->transform().AnchoredPosition(), Vec2(23, 14));
        EXPECT_EQ(list[10]->transform().AnchoredPosition(), Vec2(1283, 4));
    }
}

TEST_F(LevelChoiceTest, TheLevelCreatorKeepsSomeMissionsAndStartsWhereAnotherStood) {
    Object& root = Spawn(R"({
        "LevelCreator": {"missionlist": ["A", "B", "C"], "finallist": ["X", "Y"], "startpoint": "Start", "number": 2},
        "children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
                     {"name": "C", "position": [3, 0, 0]}, {"name": "X"}, {"name": "Y"}, {"name": "Start"}]})");
    root.Require<LevelCreator>().CreartLevel();
    const auto& kept = root.Children();
    // Two missions, one of the two finals and the start point.
    ASSERT_EQ(kept.size(), 4u);
    // The missions stand at 1, 2 and 3, which add up to 6, so taking away the two kept gives the
    // third. If A and C stay, 6 - 1 - 3 = 2 and the start must be at x = 2.
    const float discarded = 6 - kept[0]->transform().Position().x - kept[1]->transform().Position().x;
    EXPECT_EQ(root.Child("Start")->transform().Position(), Vec3(discarded, 2.5f, 0));
}

}  // namespace

}  // namespace nextstop
