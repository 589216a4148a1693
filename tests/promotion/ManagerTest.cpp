/*
 * Drives the promotion manager through whole exchanges with a test server, then checks the lists
 * it builds, the requests it sends and the click reports that arrive. A test sets replies, faults
 * or settings ahead of the step they are meant for, lets frames or settling carry the traffic, and
 * reads the manager's lists by name. The server keeps its counts across a restart, so a count
 * takes in what earlier runs in the same test sent.
 */
#include <set>

#include "platform/scene/Scenes.h"
#include "promotion/PromotionTest.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {
namespace {

using namespace ServerConnector;

class ManagerTest : public PromotionTest {
protected:
    /// Asks for a page of further games, and notes each answer in `pages`.
    GameRequest AskFrom(int index) {
        return Manager().GetUnPromotGameInfos(
            Object::Create("List"),
            [this](const std::optional<GameList>& page) {
                // No page means the end of the list and is noted as "end", while a page without
                // games is noted as an empty string, so the two can be told apart.
                pages.push_back(page ? fmt::to_string(fmt::join(IdsIn(ToValue(*page)), " ")) : "end");
            },
            index);
    }

    /// An entry that shows a game of that id.
    PromotDetailFillItem& Showing(const std::string& id) {
        auto& item = Object::Create("Entry").Add<PromotDetailFillItem>();
        item.gameInfo = FromValue<Game>(Value::Table{{"game_id", id}});
        item.resource_ids = {id + "0"};
        return item;
    }

    /// The games of each click report that has reached the server.
    std::vector<Names> Clicks() const {
        // This reads the server's record, so a report that was answered with an error counts as
        // well.
        std::vector<Names> reports;
        for (const auto& request : server.Requests(sendResourceClickEventApi)) {
            reports.push_back(IdsIn(ParseJson(request.body)["info"]));
        }
        return reports;
    }

    Names pages;
};

TEST_F(ManagerTest, BuildsEachKindsListAndChoosesAnotherGameThanTheOneShown) {
    Start();
    EXPECT_THAT(Ids("promotGames"), ElementsAre("rocket", "ferry", "gems", "tractor", "balloon", "melon"));
    EXPECT_THAT(Ids("promotInterstitialGames"), ElementsAre("rocket", "ferry", "gems", "balloon"));
    EXPECT_THAT(Ids("promotVideoGames"), ElementsAre("rocket", "ferry"));
    EXPECT_THAT(Ids("promotVideoResourceReadyGames"), IsEmpty());
    Step(10);
    EXPECT_THAT(Ids("promotVideoResourceReadyGames"), ElementsAre("rocket", "ferry"));
    // Only the first five are fetched ahead.
    EXPECT_THAT(Ids("promotBannerResourceReadyGames"), ElementsAre("rocket", "ferry", "gems", "tractor", "balloon"));

    const Game shown = FromValue<Game>(Do("get", kManager, "promotGames")[1]);
    std::set<std::string> chosen;
    // Ferry is on show, which leaves rocket, gems and balloon of the interstitial list. Sixty
    // draws give each of them ample chance to come up, and the set drops repeats and sorts the
    // ids.
    for (int i = 0; i < 60; ++i) chosen.insert(Manager().GetPromotInterstitialInfo(true, shown)->game_id);
    EXPECT_THAT(chosen, ElementsAre("balloon", "gems", "rocket"));

    TypeGroup first, second;
    ResourceTypes unsorted{PromotResourceType::ShortVideo, PromotResourceType::Icon};
    EXPECT_TRUE(Manager().IsPromotResourceReady(first, unsorted));
    // The call sorts the caller's vector in place: ShortVideo, Icon comes back with Icon first,
    // and the second call, made with the sorted vector, finds the same group.
    EXPECT_EQ(unsorted[0], PromotResourceType::Icon);
    Manager().IsPromotResourceReady(second, unsorted);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Manager().IsPromotResourceReady(2, unsorted));
    EXPECT_FALSE(Manager().IsPromotResourceReady(3, unsorted));
}

TEST_F(ManagerTest, ADisabledGameStillReportsItsStartAndOneWithNoHostAsksNothing) {
    server.SetReply(getGamePromotFlagAPI, R"({"code": "0000", "enable_promote_other": false})");
    Start();
    ExpectError("RequestPromotListFail:Has Disable Promot");
    EXPECT_EQ(Count(sendGameStartEventApi), 1);
    RestartWith("promotion.host=");
    Start();
    // The empty string matches every request: the first run asked for the flag and reported its
    // start, which makes 2, and the run without a host added none.
    EXPECT_EQ(Count(""), 2);

    DestroyNow(Manager().object());
    EXPECT_EQ(OstranaManagers::Instance(), nullptr);
}

TEST_F(ManagerTest, InstalledGamesAreReplacedByFurtherOnesOrTheseGoBack) {
    RestartWith(Installed({"rocket", "gems", "fish"}));
    Start();
    // Rocket and gems leave the six promoted games, and castle and golf take their places; fish is
    // installed too and so is passed over.
    EXPECT_THAT(Ids("promotGames"), ElementsAre("ferry", "tractor", "balloon", "melon", "castle", "golf"));
    EXPECT_THAT(Ids("promotGames_Installed"), IsEmpty());
    EXPECT_THAT(Ids("promotInterstitialGames"), ElementsAre("ferry", "balloon"));

    server.SetFault(getGameResourceListAPI, Fault::Error);
    RestartWith(Installed({"rocket", "gems"}));
    Start();
    ExpectError("RequestAdditionResourceFail:");
    EXPECT_THAT(Ids("unPromotGames"), ElementsAre("castle", "fish", "golf"));
    EXPECT_THAT(Ids("promotGames_Installed"), ElementsAre("rocket", "gems"));
}

TEST_F(ManagerTest, ASceneChangeDropsGamesInstalledMeanwhileAndRefillsAnEmptyList) {
    RestartWith(Installed({"rocket", "ferry", "gems", "tractor", "balloon", "melon"}));
    Scenes::LoadNow("ThemeGallery");
    // Culling is off while the manager starts, so that all six installed games enter the list; it
    // is switched on before the scene changes, and the change then empties the list.
    Manager().SetCullInstallFlag(false);
    Start();
    Manager().SetCullInstallFlag(true);
    Do("set", kManager, "nowLoadScene", "Another");
    Do("settle");
    ExpectError("Empty Game List");
    EXPECT_THAT(Ids("promotGames"), ElementsAre("castle", "fish", "golf"));
    EXPECT_EQ(Count(getGamePromotFlagAPI), 1);
}

TEST_F(ManagerTest, InitStopsAnExchangeAndReleasesItsLock) {
    server.SetFault(getUnPromotGameListAPI, Fault::Stall);
    Manager();
    while (Count(getUnPromotGameListAPI) == 0) StepFrames();
    EXPECT_TRUE(inActioning());
    Manager().Init(false);
    EXPECT_FALSE(inActioning());
    server.SetFault(getUnPromotGameListAPI, Fault::None);
    Do("settle");
    EXPECT_THAT(Ids("unPromotGames"), ElementsAre("castle", "fish", "golf"));
}

TEST_F(ManagerTest, PagesAreFetchedOnceEachAndTheEndIsMarked) {
    Start();
    // Pages hold three games, so 0, 3 and 6 each open one; they are asked for out of order, and
    // the answers still come in the order of the list.
    for (const int index : {0, 6, 3}) AskFrom(index);
    DestroyNow(*AskFrom(4)->item);
    while (!Manager().HasReachUnPromotListEnd()) {
        Manager().GetUnPromotGameInfos(
            Manager().object(), [](const auto&) {}, 8);
        StepFrames();
    }
    EXPECT_THAT(pages, ElementsAre("castle fish golf", "owl peaks donut", "kite blocks", "end"));
    // Three pages hold the eight games, 3 + 3 + 2, and the fourth request finds the end, however
    // often index 8 was asked for.
    EXPECT_EQ(Count(getUnPromotGameListAPI), 4);
}

TEST_F(ManagerTest, AFailedPageFailsItsRequestsWhichCanAskAgain) {
    server.SetFault(getUnPromotGameListAPI, Fault::Error);
    Manager();
    StepFrames();
    const GameRequest promoted = Manager().GetPromotGameInfos(Manager().object(), [](const auto&) {});
    const GameRequest further = AskFrom(0);
    Do("settle");
    ExpectError("RequestUnPromotListFail:");
    EXPECT_TRUE(promoted->isDone());
    EXPECT_EQ(further->state, LoaderState::Failed);

    server.SetFault(getUnPromotGameListAPI, Fault::None);
    server.SetReply(getUnPromotGameListAPI, R"({"code": "0000"})");
    AskFrom(0);
    Do("settle");
    EXPECT_THAT(pages, ElementsAre("", "end"));
}

TEST_F(ManagerTest, ClicksGoOutOnceAMinuteAndComeBackWhenTheSendFails) {
    Start();
    Manager().AddClickEvent(Showing("a"));
    // Waiting alone sends nothing; a click added after the minute takes the held ones with it. So
    // b sends a and b, which fails and returns them, c comes too soon and is held, and after
    // another minute d sends all four.
    Step(60);
    EXPECT_THAT(Clicks(), IsEmpty());

    server.SetFault(sendResourceClickEventApi, Fault::Error);
    Manager().AddClickEvent(Showing("b"));
    Do("settle");
    ExpectError("SendClickEventFail:");
    server.SetFault(sendResourceClickEventApi, Fault::None);
    Manager().AddClickEvent(Showing("c"));
    Step(60);
    Manager().AddClickEvent(Showing("d"));
    Do("settle");
    EXPECT_THAT(Clicks(), ElementsAre(Names{"a", "b"}, Names{"a", "b", "c", "d"}));
    EXPECT_THAT(
        server.Requests(sendResourceClickEventApi)[0].body,
        testing::EndsWith(R"(,"info":[{"game_id":"a","resource_ids":["a0"]},{"game_id":"b","resource_ids":["b0"]}]})"));
}

TEST_F(ManagerTest, OverlappingSendsAndAPartialInitNeitherRepeatNorLoseAClick) {
    Start();
    // With no least interval a and b go out at once, in two reports that overlap; restoring 60
    // then holds c back. The two may arrive in either order, hence the unordered match.
    Manager().minSendEventOffsetTime = 0;
    Manager().AddClickEvent(Showing("a"));
    Manager().AddClickEvent(Showing("b"));
    Manager().minSendEventOffsetTime = 60;
    Manager().AddClickEvent(Showing("c"));
    Manager().Init(false);
    Do("settle");
    EXPECT_THAT(Clicks(), testing::UnorderedElementsAre(Names{"a"}, Names{"b"}));
    EXPECT_THAT(Ids("inSendingClickEventIds"), IsEmpty());
    EXPECT_THAT(Ids("currentClickEventIds"), ElementsAre("c"));
}

}  // namespace
}  // namespace nextstop::Ostrana
