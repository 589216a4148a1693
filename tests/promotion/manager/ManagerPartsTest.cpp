/*
 * Tries the event queue, the download pool and the ready lists of the promotion manager one at a
 * time, without a server or any waiting. Times, limits and the decision whether an item may start
 * are passed in as plain values or small functions, so each step can be followed by hand. The
 * checks build on one another: each call changes the queue or list that the next one reads, so
 * their order matters.
 */
#include "promotion/manager/PromotDownloadPool.h"
#include "promotion/manager/PromotEventReporter.h"
#include "promotion/manager/PromotReadyLists.h"
#include "support/GameTest.h"

namespace nextstop::Ostrana {
namespace {

using testing::ElementsAre;
using ManagerParts = GameTest;

// One event per game in the order given, all with the same resource id, so that batches differ by
// game alone and can be compared whole.
PromotEvents Events(std::initializer_list<const char*> games) {
    PromotEvents events;
    for (const char* game : games) events.push_back({game, {"1"}});
    return events;
}

TEST(PromotEventReporter, SendsABatchAtMostOnceAWhileAndRequeuesOneThatFails) {
    PromotEventReporter::Queue queue{.waiting = Events({"a", "b"})};
    // The last sending time starts at 0, so at time 100 the interval of 60 has passed. The whole
    // waiting list moves to sending, and 100 becomes the new starting point.
    const std::optional<PromotEvents> first = PromotEventReporter::TakeDue(queue, 100, 60);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, Events({"a", "b"}));
    EXPECT_TRUE(queue.waiting.empty());

    queue.waiting = Events({"c"});
    // 159 - 100 = 59 is one short of the interval, while 160 - 100 = 60 is enough.
    EXPECT_FALSE(PromotEventReporter::TakeDue(queue, 159, 60)) << "too soon";
    const std::optional<PromotEvents> second = PromotEventReporter::TakeDue(queue, 160, 60);
    ASSERT_TRUE(second);
    // Two batches can be under way at once, so sending holds both until each is reported back.
    EXPECT_EQ(queue.sending, Events({"a", "b", "c"}));
    EXPECT_FALSE(PromotEventReporter::TakeDue(queue, 1000, 60)) << "nothing waits";

    queue.waiting = Events({"d"});
    // The failed events go behind those already waiting, so "d" stays in front.
    PromotEventReporter::Failed(queue, *first);
    EXPECT_EQ(queue.sending, Events({"c"})) << "only the failed batch comes back";
    EXPECT_EQ(queue.waiting, Events({"d", "a", "b"}));
    PromotEventReporter::Sent(queue, *second);
    EXPECT_TRUE(queue.sending.empty());

    PromotEventReporter reporter;
    // Any time other than 0 would do; both queues must be put back so that neither has to wait out
    // an interval.
    reporter.clicks.lastSend = reporter.impressions.lastSend = 5;
    reporter.AllowSending();
    EXPECT_EQ(reporter.clicks.lastSend + reporter.impressions.lastSend, 0);
}

// Only the state is filled in. Loaders are shared pointers and compare by address, so two with the
// same state are still told apart.
Loader MakeLoader(LoaderState state = LoaderState::None) {
    auto loader = std::make_shared<PromotResourceInfoLoader>();
    loader->state = state;
    return loader;
}

TEST(PromotDownloadPool, KeepsTheSlotsAndPutsAFailureFirstInLine) {
    const auto anyone = [](const Loader&) { return true; };
    PromotDownloadPool pool;
    const Loader a = MakeLoader(), b = MakeLoader(), c = MakeLoader();
    pool.Run(a);
    EXPECT_TRUE(pool.HasFreeSlot(2));
    pool.Run(b);
    EXPECT_FALSE(pool.HasFreeSlot(2));
    EXPECT_TRUE(pool.HasFreeSlot(0)) << "0 is no limit";
    pool.Wait(c);
    // Asking for the same loader twice leaves one entry in the line.
    pool.Wait(c);
    EXPECT_THAT(pool.waiting(), ElementsAre(c));
    EXPECT_FALSE(pool.Next(false, 2, anyone)) << "no free slot";

    // The state is set before End, which goes by it: the failed loader returns to the front of the
    // line, and the finished one is not queued again.
    a->state = LoaderState::Failed;
    pool.End(a);
    b->state = LoaderState::Success;
    pool.End(b);
    EXPECT_TRUE(pool.running().empty());
    EXPECT_THAT(pool.waiting(), ElementsAre(a, c));
    EXPECT_EQ(pool.Next(false, 2, anyone), c) << "a failed one is passed over";
    // Next only chooses. The loader stays in line, moved to the front, until Run takes it out.
    EXPECT_THAT(pool.waiting(), ElementsAre(c, a));
    EXPECT_EQ(pool.Next(true, 2, anyone), c);
    // With true, failed loaders may be chosen too, so "a" gets its turn once "c" is refused. With
    // false and "c" refused, as below, nothing is left to choose.
    EXPECT_EQ(pool.Next(true, 2, [&](const Loader& loader) { return loader != c; }), a) << "one that may not start yet";
    EXPECT_THAT(pool.waiting(), ElementsAre(a, c));
    EXPECT_FALSE(pool.Next(false, 2, [&](const Loader& loader) { return loader != c; }));
    pool.WaitInItsPlace(c);
    EXPECT_THAT(pool.waiting(), ElementsAre(a, c)) << "asked for after it";
    pool.Run(c);
    EXPECT_THAT(pool.waiting(), ElementsAre(a));
    EXPECT_TRUE(pool.IsRunning(c));
    pool.Forget(c);
    EXPECT_FALSE(pool.IsRunning(c));

    // Returns how many different loaders have expired, so adding the same one again still gives 1.
    EXPECT_EQ(pool.AddExpired(a), 1);
    EXPECT_EQ(pool.AddExpired(a), 1);
    EXPECT_EQ(pool.AddExpired(b), 2);
    pool.Clear();
    EXPECT_TRUE(pool.waiting().empty() && pool.expired().empty());
}

TEST(PromotDownloadPool, TheFailedOnesPassedOverGoLastAndThoseThatMayNotStartYetKeepTheirPlace) {
    PromotDownloadPool pool;
    const Loader failed = MakeLoader(LoaderState::Failed), large = MakeLoader(), x = MakeLoader(), y = MakeLoader();
    for (const Loader& loader : {failed, large, x, y}) pool.Wait(loader);
    // From failed, large, x, y the call skips the failed one and is refused the large one. It
    // brings x to the front, leaves large ahead of y and moves the failed one to the end.
    EXPECT_EQ(pool.Next(false, 5, [&](const Loader& loader) { return loader != large; }), x);
    EXPECT_THAT(pool.waiting(), ElementsAre(x, large, y, failed));
    pool.Run(x);
    EXPECT_EQ(pool.Next(false, 5, [](const Loader&) { return true; }), large);
    // Back from a slot, each waits in the order they were asked for, ahead of those asked for after it.
    pool.Run(large);
    // x comes back first and still ends up behind large, because the order of the first asking
    // decides.
    pool.WaitInItsPlace(x);
    pool.WaitInItsPlace(large);
    EXPECT_THAT(pool.waiting(), ElementsAre(large, x, y, failed));
}

// Gives the game one resource for each type, all under the game's own id. That is enough for
// sorting games by type, and nothing is fetched.
Game MakeGame(const char* id, ResourceTypes types = {PromotResourceType::Icon}) {
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    game->game_id = id;
    for (const PromotResourceType type : types) game->resources.push_back({.resource_id = id, .resource_type = type});
    return game;
}

TEST_F(ManagerParts, ReadyListsAreRebuiltFromTheirCandidatesAndOnlyTheFirstMayDownload) {
    const GameList candidates{MakeGame("a"), MakeGame("b"), MakeGame("c")};
    GameList ready;
    std::vector<std::pair<std::string, bool>> asked;
    // Stands in for the readiness check and records what it was asked, with "b" as the only game
    // ever ready.
    const auto onlyB = [&](bool force, const Game& game) {
        asked.emplace_back(game->game_id, force);
        return game->game_id == "b";
    };
    EXPECT_EQ(PromotReadyLists::Choose(true, nullptr, candidates, ready, 2, onlyB), candidates[1]);
    // With 2 passed in, the first two candidates are asked with force and the third without, so a
    // long list cannot start a download for each game.
    EXPECT_THAT(asked, ElementsAre(std::pair("a", true), std::pair("b", true), std::pair("c", false)));
    EXPECT_THAT(ready, ElementsAre(candidates[1]));

    asked.clear();
    EXPECT_EQ(PromotReadyLists::Choose(true, candidates[1], candidates, ready, 2, onlyB), candidates[1])
        << "the game shown is the only one ready";
    EXPECT_EQ(asked.size(), 3u) << "a ready list shorter than its candidates is built again";

    const auto none = [](bool, const Game&) { return false; };
    GameList empty;
    // When a ready game is required and none is, the result is null; without that demand, as
    // below, a candidate that is not ready will do.
    EXPECT_FALSE(PromotReadyLists::Choose(true, nullptr, candidates, empty, 0, none));
    const Game any = PromotReadyLists::Choose(false, candidates[0], candidates, empty, 0, none);
    // Either of the two may be picked, so the test accepts both.
    EXPECT_TRUE(any == candidates[1] || any == candidates[2]) << "any candidate but the one shown";
}

TEST_F(ManagerParts, ReadyListsFollowTheListAndLoseInstalledGames) {
    PromotReadyLists lists;
    const Game icon = MakeGame("icon"),
               video = MakeGame("video", {PromotResourceType::Icon, PromotResourceType::ShortVideo});
    // A game becomes a candidate only where it has the wanted type: both have an icon, but only
    // the second has a video.
    lists.Reset({icon, video}, {PromotResourceType::Icon}, {}, {PromotResourceType::ShortVideo});
    EXPECT_THAT(lists.interstitial.candidates, ElementsAre(icon, video));
    EXPECT_THAT(lists.video.candidates, ElementsAre(video));

    ResourceTypes types{PromotResourceType::ShortVideo, PromotResourceType::Icon};
    TypeGroup group, same;
    lists.Group(group, types);
    ResourceTypes again{PromotResourceType::Icon, PromotResourceType::ShortVideo};
    lists.Group(same, again);
    EXPECT_EQ(group, same) << "one group for one set of types, in any order";
    ResourceTypes noTypes;
    // An empty set of types belongs to no group, so the pointer that held one is reset.
    lists.Group(same, noTypes);
    EXPECT_FALSE(same);

    lists.banner = lists.video.ready = group->resourceReadyGames = {video};
    // A new object with the same id: games are matched by id and not by pointer, and must leave
    // every list and group they are in.
    lists.Remove({MakeGame("video")});
    EXPECT_TRUE(lists.banner.empty() && lists.video.candidates.empty() && lists.video.ready.empty());
    EXPECT_TRUE(group->resourceReadyGames.empty());
    EXPECT_THAT(lists.interstitial.candidates, ElementsAre(icon));
    lists.Clear();
    EXPECT_TRUE(lists.interstitial.candidates.empty());
    EXPECT_EQ(lists.groups.size(), 1u) << "views hold their groups";
}

TEST(PromotReadyLists, CountsDownOnlyWhileSomethingHasArrived) {
    PromotReadyLists lists;
    lists.Arrive(PromotResourceType::ShortVideo);
    lists.RestartCount(10);
    // Even 20 off a count of 10 does nothing while no picture has arrived, and the time left stays
    // at 10.
    EXPECT_FALSE(lists.CountDown(20, 10)) << "a restart forgets what had arrived";
    EXPECT_EQ(lists.timeLeft, 10);
    lists.Arrive(PromotResourceType::Icon);
    lists.Arrive(PromotResourceType::Icon);
    // 10 - 6 leaves 4, and the next 4 brings it to 0, which already counts as due and starts the
    // count again at 10.
    EXPECT_FALSE(lists.CountDown(6, 10));
    EXPECT_TRUE(lists.CountDown(4, 10));
    EXPECT_EQ(lists.timeLeft, 10);
    // Icon arrived twice but is handed over once, and taking the list empties it.
    EXPECT_THAT(lists.TakeArrived(), ElementsAre(PromotResourceType::Icon));
    EXPECT_TRUE(lists.arrived.empty());
}

}  // namespace
}  // namespace nextstop::Ostrana
