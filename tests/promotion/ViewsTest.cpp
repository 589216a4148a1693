/*
 * Plays the promotion screens in a running game and checks what a player would see, hear and be
 * able to tap. Tests start the manager or ask for the full-screen list, let time pass, act through
 * taps, drags and resizes, and then read the state of the views. Others spawn a small template to
 * try a single component by itself. Server faults hold back or break replies, while the frozen
 * game time and the picture cache are shared state that views must give back when they close or
 * hide.
 */
#include <fstream>

#include "core/time/TimeManager.h"
#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "promotion/PromotionTest.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/lists/EmptyTouchAutoActionDeal.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/lists/PromotMoregames.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/views/AdViews.h"
#include "promotion/views/PromotBanner.h"

namespace nextstop::Ostrana {
namespace {

class ViewsTest : public PromotionTest {
protected:
    // Compares whole texts, so a longer text that merely contains the wanted one does not count.
    bool Shows(const std::string& text) { return std::ranges::count(Do("texts").AsList(), Value(text)) > 0; }

    /// Asks for the full-screen list, which answers in `outcome`.
    PromotMoreGamesList& AskForList(float timeout = 600) {
        PromotMoreGamesList& list = PromotMoreGamesList::Instance();
        // The time-out is set before the list is shown. The default of 600 is far longer than the
        // tests run, so only a test that passes its own value sees the list give up.
        list.InitWithCheckTimeout(timeout);
        list.ShowAndCheckAfterTimeout([this] { outcome += "closed"; }, [this] { outcome += "failed"; });
        return list;
    }

    /// An entry with one picture, filled with the game, a frame later.
    PromotDetailFillItem& EntryOf(const Game& game) {
        // The slot names the child that draws it, so the picture of type Icon ends up on the child
        // called "Icon".
        auto& entry =
            Spawn(R"({"Ostrana.PromotDetailFillItem": {"imageInfos": [{"resourceType": "Icon", "image": "Icon"}]},
            "children": [{"name": "Icon", "Image": {}}]})")
                .Require<PromotDetailFillItem>();
        entry.FillInfo(game);
        StepFrames();
        return entry;
    }

    // Drags from the middle of the screen and then waits two seconds for the view to come to rest.
    // A first move of 20 in the same direction precedes the full distance, each taking half the
    // time: Drag(-100, 0.1) goes from 640 to 620 to 540 in two steps of 0.05 seconds.
    void Drag(float distance, double seconds) {
        Do("pointer", "down", 640, 450, 0);
        StepFrames();
        for (const float x : {std::copysign(20.0f, distance), distance}) {
            Do("pointer", "move", 640 + x, 450, 0);
            Step(seconds / 2);
        }
        Do("pointer", "up", 640 + distance, 450, 0);
        Step(2);
    }

    // The callbacks append to this instead of assigning, so an answer given twice or of both kinds
    // is seen. It stays empty until the list has answered.
    std::string outcome;
};

TEST_F(ViewsTest, InterstitialsStopTimeRotateAndReportWhatWasSeenAndTapped) {
    Start();
    for (const char* show : {"ShowInterstitialAds", "ShowFullScreenInterstitialAds"}) {
        SCOPED_TRACE(show);
        Do("call", kManager, show);
        Step(1);
        EXPECT_TRUE(TimeManager::IsTimeFreeze() && Manager().InShowingInterstitalTypePromotItem());
        const PromotDetailFillItem& entry = *The<PromotItem>().detailItem;
        // A copy of the pointer keeps the opening game, while entry is a reference and follows the
        // rotation.
        const Game first = entry.gameInfo;
        EXPECT_TRUE(Shows(first->name) && entry.imageInfos[1].image->sprite);

        // The rotation has to go on although the game's time is frozen.
        Step(60);
        EXPECT_NE(entry.gameInfo, first);
        Do("tap", "Ostrana.PromotDetailFillItem.OpenPromotItem");
        // The click is reported over the network, so the requests are read only once everything
        // has settled.
        Do("settle");
        EXPECT_EQ(Do("opened")[0], Value(entry.gameInfo->url));
        // The click must name the resources of the game now on show, while the display report must
        // still name the first game, which has been replaced.
        EXPECT_THAT(server.Requests(ServerConnector::sendResourceClickEventApi).back().body,
                    testing::HasSubstr(ToJson(ToValue(entry.resource_ids))));
        EXPECT_THAT(server.Requests(ServerConnector::sendResourceDisplayedEventApi).back().body,
                    testing::HasSubstr(first->game_id));

        Do("tap", "Close");
        StepFrames();
        EXPECT_FALSE(TimeManager::IsTimeFreeze() || Manager().InShowingInterstitalTypePromotItem());
    }
}

TEST_F(ViewsTest, TheBannerWaitsForAGameKeepsToItsEdgeAndYieldsToLocks) {
    // Holds back the pictures but not the game list, so the banner is asked for when games are
    // known and none can be drawn yet.
    server.SetFault("/media", Fault::Stall);
    Manager();
    while (!Manager().hasLoadPromotGameList()) StepFrames();
    Manager().ShowBannerAd({PromotBannerPosition::Botton, PromotBannerType::Banner});
    const Object& strip = *The<PromotBanner>().itemRoot;
    EXPECT_FALSE(strip.IsActive());
    server.SetFault("/media", Fault::None);
    Live(1);
    EXPECT_TRUE(strip.IsActive() && OstranaManagers::IsInShowingBanner());
    EXPECT_EQ(Vec2(strip.transform().Position()), Vec2(640, 58));

    Do("resize", 720, 1280);
    Step(0.2);
    // The strip stays centred when the width changes, 720 / 2 = 360, and keeps its height of 58 on
    // the screen.
    EXPECT_EQ(Vec2(strip.transform().Position()), Vec2(360, 58));
    EXPECT_EQ(strip.transform().Size().x, 576);

    Object& lock = Object::Create("Lock");
    OstranaManagers::LockBanner(lock);
    // Asking again during a lock must not bring the strip back. Releasing the lock does, without a
    // further call.
    Manager().ShowBannerAd();
    EXPECT_FALSE(strip.IsActive());
    OstranaManagers::UnLockBanner(lock);
    EXPECT_TRUE(strip.IsActive());

    // This removes the banner altogether instead of hiding it, so no PromotBanner can be found
    // afterwards.
    Manager().Init(false);
    StepFrames();
    EXPECT_EQ(Find<PromotBanner>(), nullptr);
}

TEST_F(ViewsTest, TheWindowPagesThroughFurtherGamesAndRecoversFromAFailedPage) {
    Start();
    Manager().OpenPromotMoreGames(false);
    Live(1);
    EXPECT_TRUE(Shows("Hay & Away") && Shows("1.99") && TimeManager::IsTimeFreeze());

    Do("tap", "FurtherTab");
    Live(1);
    EXPECT_TRUE(Shows("Reef Dasher") && !Shows("Hay & Away"));
    auto& list = The<PromotScrollList_UnPromotGames>();
    // The fault covers a single page request. The tap after it must work again, which shows that a
    // failure does not leave the list stuck in loading.
    server.SetFault(ServerConnector::getUnPromotGameListAPI, Fault::Error);
    Do("tap", "LoadMore");
    Live(1);
    ExpectError("RequestUnPromotListFail:");
    server.SetFault(ServerConnector::getUnPromotGameListAPI, Fault::None);
    // After the failed page, the next tap brings the list to 6 games and the one after to 8, where
    // the closing text appears.
    for (const size_t count : {6, 8}) {
        Do("tap", "LoadMore");
        Live(1);
        list.ScrollToEnd();
        Step(1);
        EXPECT_EQ(list.infos.size(), count);
    }
    EXPECT_TRUE(Shows("That's all of them!"));

    // Rows of 116 and gaps of 10 over a footer of 92: four rows of two, then eight of one that does not even fit.
    EXPECT_EQ(list.scrollRect->content->transform().Size().y, 586);
    // Too narrow for even one entry, the list must still fall back to one column and not to none:
    // 8 * 116 + 7 * 10 + 92 = 1090 after the next layout.
    list.transform().SetSize({100, 300});
    StepFrames();
    EXPECT_EQ(list.scrollRect->content->transform().Size().y, 1090);

    Do("tap", "Ostrana.PromotMoregames.Close");
    StepFrames();
    EXPECT_FALSE(Manager().InShowingPromotMoregames() || TimeManager::IsTimeFreeze());
}

TEST_F(ViewsTest, AListSizesItsContentToItsEntriesAndStopsAtItsLimit) {
    // The games made below carry an id and no resources, so this error is expected.
    AllowErrors("Null Promot Event Resource Ids");
    auto& list = Spawn(R"({"size": [300, 600],
        "ScrollView": {"content": "Content", "horizontal": false, "vertical": true},
        "Ostrana.PromotScrollList": {"scrollRect": ".", "itemParent": "Content", "layoutGroup": "Content",
                                     "itemPrefab": "Entry", "maxCountLimit": 20, "hasLoadAllContentFlags": ["Done"]},
        "children": [
          {"name": "Content", "VerticalLayout": {"spacing": 10, "padding": {"top": 5, "bottom": 5}}},
          {"name": "Entry", "Ostrana.PromotDetailFillItem": {}, "LayoutElement": {"minHeight": 100}},
          {"name": "Done"}]})")
                     .Require<PromotScrollList>();
    StepFrames();
    // Ids start at 0 in each page, so the pages added later repeat the ids of the first. The list
    // is expected to keep such repeats.
    const auto games = [](int count) {
        GameList page;
        for (int i = 0; i < count; ++i) page.push_back(FromValue<Game>(Value::Table{{"game_id", std::to_string(i)}}));
        return page;
    };
    const Transform& content = list.scrollRect->content->transform();
    list.SetInfos(games(4));
    // Four entries, three gaps and the padding: 4 * 100 + 3 * 10 + 5 + 5 = 440.
    EXPECT_EQ(content.Size().y, 440);
    // With this flag the content is never shorter than the visible area, so 440 is raised to the
    // list's own height of 600.
    list.limitMinShowAreaSize = true;
    list.CaculateScrollContentSize();
    EXPECT_EQ(content.Size().y, 600);

    list.SetInfos(games(10));
    list.AddInfos(games(10));
    // Twenty games fill the limit exactly, and that alone does not mark the list as complete. Only
    // the next page, which no longer fits, does.
    EXPECT_FALSE(list.hasLoadAllContent || list.object().Child("Done")->IsActive());
    list.AddInfos(games(10));
    EXPECT_EQ(list.infos.size(), 20u);
    EXPECT_TRUE(list.hasLoadAllContent && list.object().Child("Done")->IsActive());
    // Counts the active entries and not the length of items, since an entry can be present but
    // switched off.
    EXPECT_EQ(
        std::ranges::count_if(list.items, [](const PromotDetailFillItem* entry) { return entry->object().IsActive(); }),
        20);
    EXPECT_EQ(content.Size().y, 20 * 100 + 19 * 10 + 10);
}

TEST_F(ViewsTest, AnEntryHoldsItsPictureOnlyWhileShownAndFetchesItAgainWhenShownAgain) {
    Start();
    const Game game = Manager().GetPromotBannerInfo(true, nullptr);
    ASSERT_NE(game, nullptr);
    PromotDetailFillItem& entry = EntryOf(game);
    const std::filesystem::path icon = Cache() / game->resources.at(0).GetCacheFileName();
    // Older than another picture, so that the count trim takes it unless it is held.
    const auto trim = [&] {
        // Written again at each trim so that it stays the newer of the two. The temporary stream
        // closes at the end of the statement, before the trim looks at the folder.
        std::ofstream(Cache() / "0_newer.png") << "x";
        std::filesystem::last_write_time(icon, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
        PromotCache::ClaimCachesDirFiles(1, 1);
    };
    // Although the icon is the older file, the entry on show holds it and the trim has to leave
    // it.
    trim();
    EXPECT_TRUE(std::filesystem::exists(icon));

    // Hiding the entry lets go of the picture, so the same trim now deletes the file.
    entry.object().SetActive(false);
    trim();
    EXPECT_FALSE(std::filesystem::exists(icon));
    // Counted after hiding, so the one extra download can only come from showing the entry again.
    const int downloads = Count("/media");
    entry.object().SetActive(true);
    Do("settle");
    StepFrames();
    EXPECT_TRUE(std::filesystem::exists(icon));
    EXPECT_EQ(Count("/media"), downloads + 1);
    EXPECT_NE(entry.imageInfos[0].image->sprite, nullptr);
}

TEST_F(ViewsTest, AClearedEntryKeepsItsLastPictureOnScreenAndItsFile) {
    // A picture is read again from its file whenever its texture has been let go, so the file must outlast the trim.
    Start();
    const Game game = Manager().GetPromotBannerInfo(true, nullptr);
    ASSERT_NE(game, nullptr);
    PromotDetailFillItem& entry = EntryOf(game);
    // Makes sure there was a picture to begin with, or the check after clearing would say nothing.
    ASSERT_NE(entry.imageInfos[0].image->sprite, nullptr);
    const std::filesystem::path icon = Cache() / game->resources.at(0).GetCacheFileName();

    // The entry loses its game but stays active, unlike a hidden entry, and so it goes on holding
    // the file.
    entry.ClearInfo();
    StepFrames();
    std::ofstream(Cache() / "0_newer.png") << "x";
    std::filesystem::last_write_time(icon, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    PromotCache::ClaimCachesDirFiles(1, 1);
    EXPECT_NE(entry.imageInfos[0].image->sprite, nullptr) << "the last picture stays on screen";
    EXPECT_TRUE(std::filesystem::exists(icon)) << "and what it is drawn from";
}

TEST_F(ViewsTest, PartsMissingFromATemplateAreSkipped) {
    AllowErrors("Null videoCtrl");
    auto& player = Spawn(R"({"Ostrana.PromotVideoPlayer": {}})").Require<PromotVideoPlayer>();
    // There is no video control to pass the path to. Both setting and clearing it must come back
    // with no more than the allowed error.
    player.SetVideoFilePath("clip.mp4");
    player.SetVideoFilePath("");

    auto& window = Spawn(R"({"Ostrana.PromotMoregames": {"taps": [{"tapIndex": 0}, {"tapIndex": 1}]}})")
                       .Require<PromotMoregames>();
    StepFrames();
    // The tabs have neither a button nor a page, yet the change must still be recorded as the
    // current tab.
    window.ChangeToTap(window.taps[1], false);
    EXPECT_EQ(window.currentTap->tapIndex, 1);

    Object& screen = Spawn(R"({"template": "Promotion/Screen", "children": [{"name": "Strip",
        "Ostrana.PromotBanner": {"bannerSizeLandscapePreset": [{}], "bannerSizePortraitPreset": [{}]}}]})");
    // Nothing is compared here: the step passes if laying out a strip with empty presets raises no
    // error.
    screen.Child("Strip")->Require<PromotBanner>().SetToTargetLayout(PromotBannerType::Banner,
                                                                     PromotBannerPosition::Top);
}

TEST_F(ViewsTest, TheVideoPlaysOnItsTabOnlyAndObeysTheSoundSwitch) {
    Start();
    Manager().OpenPromotMoreGames(false);
    Live(1);
    Do("tap", "VideoTab");
    Step(1);
    auto& player = The<PromotVideoPlayer>();
    const AudioSource& speaker = *player.videoCtrl->targetAudioSource;
    // An assertion, because the next line reads a texture that is there only if the video plays.
    ASSERT_TRUE(player.isPlaying() && speaker.IsPlaying());
    EXPECT_EQ(player.videoRawImage->texture->Size(), Pixels(640, 360));
    // The switch reaches a video already playing by the next frame, without restarting it.
    Audio::SetSoundVolume(0);
    StepFrames();
    EXPECT_EQ(speaker.volume, 0);

    // Leaving the tab must stop the picture and the sound alike.
    Do("tap", "FeaturedTab");
    Step(1);
    EXPECT_FALSE(player.isPlaying() || speaker.IsPlaying());
    Do("tap", "VideoTab");
    Step(1);
    EXPECT_TRUE(player.isPlaying());

    // A copy is needed, because the next call clears the member it is read from.
    const std::string path = player.videoFilePath;
    player.SetVideoFilePath("");
    EXPECT_EQ(player.videoRawImage->texture, player.empty_VideoTexture);
    player.SetVideoFilePath(path);
    StepFrames(2);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(ViewsTest, TheListShowsOnceReadyAndSucceedsWhenClosed) {
    // Held as a Ref, which turns false once the list is gone; the last check of the test relies on
    // that.
    const Ref<PromotMoreGamesList> list = AskForList();
    Live(1);
    EXPECT_TRUE(list->InShowingPromotMoregameList() && Shows("Rocket Postie") && TimeManager::IsTimeFreeze());
    // The open list has to survive a change of scene without giving an answer, and the tap below
    // shows that it still works.
    Scenes::LoadNow("ThemeGallery");
    EXPECT_EQ(outcome, "");
    Do("tap", "Ostrana.PromotMoreGamesList.CloseGameList");
    Step(1);
    EXPECT_EQ(outcome, "closed");
    EXPECT_FALSE(list || TimeManager::IsTimeFreeze());
}

// The carousel's viewport is one page wide, and does not clip: the pages beside it are seen, and so hold their pictures
// as the page in the middle does.
TEST_F(ViewsTest, TheCarouselsNeighboursOnScreenAreShown) {
    AskForList();
    Live(1);
    std::vector<std::string> shown;
    for (const Ref<PromotDetailFillItem>& item : FindAll<PromotDetailFillItem>()) {
        // Entries without a game are left out before the name is read through the pointer.
        if (item->IsShown() && item->gameInfo) shown.push_back(item->gameInfo->name);
    }
    // The first page, the second beside it, and the game of the bar below.
    EXPECT_EQ(shown.size(), 3u) << testing::PrintToString(shown);
}

TEST_F(ViewsTest, TheListGivesUpAfterItsTimeOut) {
    server.SetFault(ServerConnector::getGamePromotFlagAPI, Fault::Stall);
    PromotMoreGamesList& list = AskForList(PromotMoreGamesList::Instance().defaultMaxTimeout);
    // 2.9 seconds pass without an answer and 3.1 bring the failure, which brackets the default
    // time-out without depending on the exact frame.
    Step(2.9);
    EXPECT_EQ(outcome, "");
    Step(0.2);
    EXPECT_EQ(outcome, "failed");
    // An exception from the caller's callback is logged and goes no further, and the list is still
    // put away.
    list.ShowAndCheckRightNow({}, [] { throw std::runtime_error("oops"); });
    ExpectError(" Close Game List Fail  Callback Exception : oops");
    EXPECT_FALSE(list.object().IsActive());
}

TEST_F(ViewsTest, TheCarouselTurnsAPageOnAFlickOrALongDragOnly) {
    AskForList();
    Live(1);
    auto& pages = The<PromotScrollListPageSelect>();
    // 100 in 0.1 seconds is a flick and turns the page. The same 100 in 0.6 seconds falls back to
    // page 1, while 450 in 0.6 seconds is long enough to turn again.
    Drag(-100, 0.1);
    EXPECT_EQ(pages.nowPage(), 1);
    Drag(-100, 0.6);
    EXPECT_EQ(pages.nowPage(), 1);
    Drag(-450, 0.6);
    EXPECT_EQ(pages.nowValue(), 2 * pages.pageOffset);

    const auto& dots = The<PromotScrollListPagePoint>();
    ASSERT_EQ(dots.pointList.size(), 6u);
    EXPECT_EQ(dots.pointList[0]->transform().AnchoredPosition(), Vec2(-70, 0));
    EXPECT_TRUE(dots.pointList[2]->color == dots.colorOn && dots.pointList[1]->color == dots.colorOff);
    // The six pages are numbered 0 to 5, so 10 is held to 5.
    pages.SetAndClampNowPageIndex(10);
    EXPECT_EQ(pages.nowPage(), 5);
}

TEST_F(ViewsTest, TheCarouselMovesOnByItselfUnlessItIsTouched) {
    AskForList();
    Live(1);
    auto& idle = The<EmptyTouchAutoActionDeal>();
    // Waits just past each countdown and notes the page as one digit, so a result such as "123"
    // reads as three steps.
    const auto pagesOver = [&](int steps) {
        std::string pages;
        for (int i = 0; i < steps; ++i) {
            Step(idle.nextActionTimeLeft + 0.1);
            pages += std::to_string(idle.pageSelect->nowPage());
        }
        return pages;
    };
    // The default loop goes back and forth: from page 0 up to 5, then down again without showing
    // the last page twice.
    EXPECT_EQ(pagesOver(7), "1234543");
    // A finger held anywhere, here near a corner, stops the turning, so page 3 is noted twice.
    Do("pointer", "down", 20, 20, 0);
    EXPECT_EQ(pagesOver(2), "33");
    Do("pointer", "up", 20, 20, 0);
    StepFrames(2);
    // The direction is still downwards from before, so Restart runs 2, 1, 0 and then wraps round
    // to 5.
    idle.moveLoopType = EmptyTouchAutoActionDeal::LoopType::Restart;
    EXPECT_EQ(pagesOver(4), "2105");
}

TEST_F(ViewsTest, AnIdleScrollViewStopsAtItsEndAndThenStartsOver) {
    // Content of 800 in a view of 200 can move (800 - 200) / 2 = 300 to either side. From 250 a
    // step of 100 would reach 350 and is held at 300; the next action starts over at -300, and the
    // one after reaches -200.
    auto& idle = Spawn(R"({"size": 200, "EmptyTouchAutoActionDeal": {"scrollRect": "."},
        "ScrollView": {"content": "Content", "horizontal": true, "vertical": false},
        "children": [{"name": "Content", "at": [250, 0], "size": [800, 200]}]})")
                     .Require<EmptyTouchAutoActionDeal>();
    const Transform& content = idle.scrollRect->content->transform();
    Step(1.8);
    for (const float x : {300, -300, -200}) {
        Step(1);
        EXPECT_NEAR(content.AnchoredPosition().x, x, 0.01);
    }
}

TEST_F(ViewsTest, TheMoreGamesIconComesAliveOnceTheListIsReady) {
    const Object& icon = Instantiate("Promotion/MoreGamesIcon");
    StepFrames(2);
    EXPECT_TRUE(icon.Child("Plain")->IsActive() && !icon.Child("Ready")->IsActive());
    Live(1);
    EXPECT_FALSE(icon.Child("Plain")->IsActive());
    const Transform& ready = icon.Child("Ready")->transform();
    // The second round shows that the shake repeats. Each must tilt the icon by more than 5 within
    // the limit of 6 and be back at rest a second later.
    for (int shake = 0; shake < 2; ++shake) {
        EXPECT_TRUE(game().StepUntil([&] { return Angle(ready.LocalRotation(), Quat()) > 5; }, 6));
        Step(1);
        EXPECT_LT(Angle(ready.LocalRotation(), Quat()), 0.1);
    }
}

TEST_F(ViewsTest, APictureIsFittedByEachRule) {
    auto& adjust = Spawn(R"({"size": [200, 100], "PromotVideoAspectAdjust": {"videoImage": "Film"},
                             "children": [{"name": "Film", "RawImage": {}}]})")
                       .Require<PromotVideoAspectAdjust>();
    adjust.videoImage->texture = std::make_shared<Texture>(Bitmap::Filled({400, 100}, {}));
    // Indexed by the value of AspectAdjustType, so the order must follow that enum. The picture is
    // 4:1 in a box of 200 by 100: 200 by 50 fills the width, 400 by 100 fills the height, and the
    // last, 300 by 75, lies halfway between the two.
    const Vec2 sizes[] = {{200, 100}, {400, 100}, {200, 50}, {200, 50}, {400, 100}, {300, 75}};
    for (int rule = 0; rule < 6; ++rule) {
        adjust.adjustType = AspectAdjustType{rule};
        StepFrames();
        EXPECT_EQ(adjust.videoImage->transform().Size(), sizes[rule]) << EnumName(adjust.adjustType);
    }
}

TEST_F(ViewsTest, ACanvasCanHoldTheScreenToItsOrientation) {
    // The screen is made upright first, so that the landscape canvas has something to change.
    Do("resize", 720, 1280);
    Object& canvas = Spawn(R"({"template": "Promotion/Screen", "children": [{"name": "Tall"}],
        "Ostrana.PromotCanvasOrientation": {"setDeviceOrientation": true, "portraitStateItems": ["Tall"],
            "targetScreenOrientation": {"autorotateToLandscapeLeft": true},
            "oldScreenOrientation": {"orientation": "Portrait"}}})");
    Step(0.2);
    EXPECT_EQ(canvas.Require<CanvasScaler>().referenceResolution, Vec2(1280, 720));
    EXPECT_FALSE(canvas.Child("Tall")->IsActive());
    // Switching the canvas off must hand back the orientation given as the old one.
    canvas.SetActive(false);
    StepFrames();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace nextstop::Ostrana
