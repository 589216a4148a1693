/*
 * Tests the stack of screens: pushing, covering, replacing, popping, caching, tabs and the
 * database that says which template a screen is made from. ScreenStack loads the "Stack" scene and
 * puts its own rows in the database. Its tests mostly tap the buttons of the scene's bar and
 * compare the whole stack as one short text from Screens. The database is also tested by itself,
 * and once with a file that cannot be read.
 */
#include <fstream>

#include "core/time/TimeManager.h"
#include "support/GameTest.h"
#include "ui/stack/CompositieWidget.h"
#include "ui/stack/WidgetManager.h"

namespace nextstop::Velloq::Widget {
namespace {

using enum WidgetName;

/// Game time stands still throughout.
class ScreenStack : public GameTest {
protected:
    ScreenStack() {
        Do("load", "Stack");
        // The tests rely on how these rows differ: LevelSelectPanel comes back as the same object
        // after it was popped, while SettingPanel_W is destroyed.
        Stack().Database().database = {{LevelSelectPanel, "Test/Screen", true, false},
                                       {SettingPanel_W, "Test/Screen", false, true},
                                       {DailyPanel_W, "Test/Screen", true, true}};
        TimeManager::SetScale(0);
        StepFrames();
    }

    void Tap(const char* button) {
        Do("tap", std::string("Bar/") + button);
        // Half a second lets the screens finish showing or hiding. Screens expects them at full
        // alpha, so it would fail in the middle of a fade.
        Step(0.5);
    }

    /// Top first; a screen that cannot be used is in brackets.
    static std::string Screens() {
        std::string text;
        // The walk ends at the first index for which GetWidget returns null.
        for (int i = 0; Widget* screen = Stack().GetWidget(i); ++i) {
            const CanvasGroup& group = *screen->GetCanvasGroup();
            EXPECT_TRUE(screen->object().IsActive() && group.alpha == 1);
            // The first letter of the enum name stands for the screen, so "S(L)" is
            // SettingPanel_W, usable, over LevelSelectPanel, which is not.
            const char initial = EnumName(screen->m_id)[0];
            text += group.interactable ? std::string(1, initial) : fmt::format("({})", initial);
        }
        return text;
    }
};

TEST_F(ScreenStack, TapsPushCoverReplaceAndPop) {
    Tap("Levels");
    const Ref<Widget> levels = Stack().GetTopWidget();
    EXPECT_FALSE(FindObject("Badge"));
    Tap("Settings");
    EXPECT_EQ(Screens(), "S(L)");
    EXPECT_TRUE(FindObject("Badge"));
    Tap("Daily");
    // Daily has taken the place of Settings instead of covering it; otherwise three screens would
    // be listed.
    EXPECT_EQ(Screens(), "D(L)");
    Tap("Daily");
    // The second tap on the same button takes its screen away, and the one beneath can be used
    // again.
    EXPECT_EQ(Screens(), "L");

    Tap("Only");
    EXPECT_EQ(Screens(), "S");
    const Ref<Widget> settings = Stack().GetTopWidget();
    Do("pref", kSettingPanelOpenKey, 1);
    Tap("Only");
    EXPECT_EQ(Screens(), "");
    // The Ref turns null because the popped screen was destroyed. The levels screen, in contrast,
    // is only inactive, and the next push must bring back that very object.
    EXPECT_FALSE(settings);

    EXPECT_FALSE(levels->object().IsActive());
    Tap("Levels");
    EXPECT_EQ(Stack().GetTopWidget(), levels);
}

TEST_F(ScreenStack, TheCacheBringsBackWhatItPutAway) {
    Tap("Levels");
    Tap("Settings");
    Tap("Cache");
    // The button has put both screens away. The next tap brings them back in the same order and
    // leaves the cache empty.
    EXPECT_EQ(Screens(), "");
    EXPECT_EQ(Do("call", "WidgetPopAndCacheButton", "CheckPushCacheWidgets"), true);
    Tap("Cache");
    EXPECT_EQ(Screens(), "S(L)");
    EXPECT_EQ(Do("get", "WidgetPopAndCacheButton", "cacheWidgetCount"), 0);
}

TEST_F(ScreenStack, AScreenPushedAgainWhileItHidesStaysShown) {
    Tap("Levels");
    Stack().Pop();
    // Three frames in, the hide is still running. Tap then waits half a second, so a hide that was
    // not called off would have time to take the screen away.
    StepFrames(3);
    Tap("Levels");
    EXPECT_EQ(Screens(), "L");
}

TEST_F(ScreenStack, WhatCannotBeDoneChangesNothing) {
    Tap("Levels");
    Tap("Settings");
    Stack().Pop(DailyPanel_W);
    EXPECT_EQ(CountLogged("There is no Active Widget by this Id:</color> DailyPanel_W"), 1);
    // The first push finds no row for the screen; the second finds one, but its template does not
    // exist. Both have to return nothing and leave the stack as it was.
    EXPECT_FALSE(Stack().Push(ModesSelectPanel, true, false));
    Stack().Database().Add({ModesSelectPanel, "Test/Missing"});
    EXPECT_FALSE(Stack().Push(ModesSelectPanel, true, false));
    ExpectError("not found: ModesSelectPanel");
    Step(0.5);
    EXPECT_EQ(Screens(), "S(L)");
}

TEST_F(ScreenStack, ATabIsPushedIntoItsScreenAndLeftWhenItsButtonGoes) {
    Stack().Database().database = {{ModesSelectPanel, "Test/TabbedScreen", true}};
    Tap("Cache");
    // The cast to a reference throws if the screen is of another class, so the test stops here and
    // does not go on with a null pointer.
    auto& tabbed = dynamic_cast<CompositieWidget&>(*Stack().Push(ModesSelectPanel, DailyPanel_W));
    Step(0.5);
    EXPECT_TRUE(Stack().CheckTopWidget(DailyPanel_W));
    EXPECT_TRUE(FindObject("PageB") && FindObject("TabB/SelectedImage") && !FindObject("PageA"));

    // Switching the current tab off has to lead back to the first page, with the picture of its
    // button following.
    tabbed.ToggleTabWidget(*tabbed.currentElement.tabWidget, false);
    Step(0.5);
    EXPECT_TRUE(FindObject("PageA") && FindObject("TabA/SelectedImage") && !FindObject("PageB"));
}

TEST(WidgetDatabaseRows, AreKeptInTheOrderOfTheirNames) {
    WidgetDatabase rows;
    for (const WidgetName id : {None, DailyPanel_W, SettingPanel_W, LevelSelectPanel}) rows.Add({id});
    rows.Remove({None});
    // There is no row 7, and the call must leave the rows alone.
    rows.RemoveAt(7);
    rows.SortAlphabeticallyAtoZ();
    // Four rows were added and None was removed. Sorting moves LevelSelectPanel from the end to
    // the middle, so SettingPanel_W is now at index 2.
    ASSERT_EQ(rows.COUNT(), 3);
    EXPECT_EQ(rows.GameUI(0).Id, DailyPanel_W);
    EXPECT_EQ(rows.GameUI(2).Id, SettingPanel_W);
}

class UnreadDatabase : public GameTest {};

TEST_F(UnreadDatabase, EveryLookupSaysThatTheScreenCannotBeMade) {
    const playtest::TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "data");
    // The list is never closed, so the text is not valid JSON. The temporary stream closes the
    // file at the end of the statement, before the restart reads it.
    std::ofstream(content.Path() / "data/WidgetDatabase.json") << "{\"database\": [";
    options.extraContent.insert(options.extraContent.begin(), content.Path());
    Restart();
    Do("load", "Stack");
    StepFrames();
    EXPECT_FALSE(Stack().GetWidgetData(DailyPanel_W));
    EXPECT_FALSE(Stack().Push(LevelSelectPanel));
    ExpectError("WidgetManager: ");
    // CountLogged reads the list of all lines, from which ExpectError takes nothing away, so the
    // two can come in either order.
    EXPECT_EQ(CountLogged("The template of the target widget was not found: DailyPanel_W"), 1);
    EXPECT_EQ(CountLogged("The template of the target widget was not found: LevelSelectPanel"), 1);
    ExpectError("was not found");
    EXPECT_EQ(Stack().nowStackSize(), 0);
}

}  // namespace
}  // namespace nextstop::Velloq::Widget
