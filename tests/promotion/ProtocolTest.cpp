/*
 * Checks what is sent to the promotion server and what becomes of the answers, down to exact
 * bodies and signatures. A test typically changes the options or the Manager, restarts so that the
 * settings take hold, calls Start, and then compares the requests the test server recorded with
 * what was logged. Reply parsing and store addresses are checked by direct calls instead. The
 * options, the server and the log outlast a restart, so a test that loops has to restore them or
 * measure against an earlier count.
 */
#include "platform/device/Host.h"
#include "promotion/PromotionTest.h"
#include "promotion/protocol/JsonCustom.h"
#include "promotion/store/PromotPlatForm.h"

namespace nextstop::Ostrana {
namespace {

using namespace ServerConnector;
using ProtocolTest = PromotionTest;

TEST_F(ProtocolTest, SignsAsTheServersDo) {
    // The key is queued in the options first, because RestartWith brings the secret and starts the
    // game anew with both.
    options.settings.push_back("promotion.appKey=0123456789abcdef0123456789abcdef");
    RestartWith("promotion.appSecret=fedcba9876543210fedcba9876543210");
    // Worked out apart from this code.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bundle":"my bundle","platform":"0"})", "3af872c058b58891600d880288922352b036720b"},
        {"Zé€", "119f1cc7e8a9d14768d577333825b6af22de5136"},
        {"a😀", "34f0ad4d9cc8fea67a2ab3ec839b9b4f8bf6689c"},
        {"😀🚌", "8eb13ed063aeca3933469fd63423fbfd18932dd5"},
    };
    // The bodies hold characters of one, two, three and four UTF-8 bytes, so an encoding slip that
    // plain ASCII would hide shows up here.
    for (const auto& [body, signature] : cases) EXPECT_EQ(GetSign(body, "2147483647"), signature) << body;
}

TEST_F(ProtocolTest, PostsExactBodiesAndNeverLogsTheSecret) {
    RestartWith(Installed({"gems"}));
    Manager()._bundle = "my bundle";
    Manager().debugFlag = true;
    Manager().promotListResourceTypes = {PromotResourceType::FullScreenHouseAd, PromotResourceType::Icon};
    Start();

    // Left without its closing brace so that each case can add its own fields before closing the
    // object.
    const std::string key = R"({"bundle":"my bundle","platform":"0")";
    const std::pair<const char*, std::string> cases[] = {
        {getGamePromotFlagAPI, key + "}"},
        {sendGameStartEventApi, key + R"(,"device_id":")" + Host::DeviceId() + "\"}"},
        {getPromotGameListAPI, key + R"(,"resource_type":["3","0"]})"},
        {getUnPromotGameListAPI, key + R"(,"resource_type":["0"],"page":"1"})"},
        {getGameResourceListAPI, R"({"game_ids":[{"game_id":"castle","resource_type":["3","0"]}]})"},
    };
    for (const auto& [path, body] : cases) {
        // Exactly one request per path. The assertion also keeps the index below from reading an
        // empty list.
        ASSERT_EQ(Count(path), 1) << path;
        const auto request = server.Requests(path)[0];
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.query.at("timestamp"), "2147483647");
        // The timestamp and two more parameters; one added or lost breaks this.
        EXPECT_EQ(request.query.size(), 3u);
    }
    // With debugFlag set the bodies must appear in the log. Without this check, finding no secret
    // could simply mean that nothing was logged.
    EXPECT_GT(CountLogged("Start Connect Body:"), 0);
    EXPECT_EQ(CountLogged(server.GameSettings()["promotion.appSecret"]), 0);

    const std::string id = Host::DeviceId();
    Restart();
    EXPECT_EQ(Host::DeviceId(), id);
}

TEST_F(ProtocolTest, ReadsWhatItKnowsOfAReply) {
    auto reply = JsonCustom::ToObject<PromotResponseBodyOnPromotGames>(R"({"code": "0000", "new": {}, "ext_games": null,
        "inner_games": [null, {"name": "A &amp;amp; B", "game_id": 17, "install": "1,000 - 5,000", "rating_value": 4.25,
                               "resources": [{"resource_type": 9}, {"resource_type": 4, "resource_id": "17", "name": "a.b.mp4"}]}]})");
    ASSERT_TRUE(reply);
    // Drops the null game: two entries come in and one is left, so index 0 below is the real one.
    reply->CheckAndFixNullError();
    ASSERT_EQ(reply->inner_games.size(), 1u);
    const Game game = reply->inner_games[0];
    // The numeric id is read as text, and just one level of escaping is taken off the name.
    EXPECT_EQ(game->ToString(), "17, A &amp; B,  2");
    // The lower bound of "1,000 - 5,000" is shown and the absent rating count adds nothing. 4.25
    // is exact in binary, so rounding ties to even would give 4.2; the expected 4.3 pins the tie
    // going up.
    EXPECT_EQ(game->GetInstallCountShowString() + game->GetRatingValueShowString() + game->GetRatingCountShowString(),
              "(1,000)(4.3)");
    // Type 4, id 17 and the ending after the last dot of "a.b.mp4" make the name. The unknown type
    // 9 listed before it must not stop the reading.
    EXPECT_EQ(game->GetResource(PromotResourceType::ShortVideo, false)->GetCacheFileName(), "4_17.mp4");
}

TEST_F(ProtocolTest, AFailedFlagIsRetriedOnceAndLeavesPromotionOff) {
    struct Case {
        Fault fault;
        std::string setting;
        std::string error;
        // A first try and one retry. A reply with code 2001 is accepted as final after one try,
        // whereas code 1002 is tried again.
        int tries = 2;
    };
    const Case cases[] = {
        {Fault::None, "promotion.port=1", "www.Error:Couldn't connect"},
        {Fault::None, "promotion.caFile=", "www.Error:SSL peer certificate"},
        {Fault::None, "promotion.appSecret=00", R"( www.Text {"code":"1002")"},
        {Fault::Stall, "http.stallTimeout=1", "www.Error:Timeout"},
        {Fault::Truncated, "", "www.Error:Transferred a partial file"},
        {Fault::Huge, "", "www.Error:The reply is too large"},
        {Fault::Error, "", "www.Error:HTTP 500 www.Text out of order"},
        {Fault::NotJson, "", " www.Text <html>"},
        {Fault::WrongTypes, "", " www.Text {"},
        {Fault::UnknownGame, "", R"( www.Text {"code":"2001")", 1},
    };
    const Options usual = options;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.error);
        // Each case starts from the usual options, or the settings of earlier cases would pile up.
        options = usual;
        if (!each.setting.empty()) options.settings.push_back(each.setting);
        Restart();
        server.SetFault(getGamePromotFlagAPI, each.fault);
        // Log lines of earlier cases still count, so only the growth during this case is compared.
        const int before = CountLogged("RequestPromotFlagFail:");
        Start();
        while (inActioning()) Do("settle");

        EXPECT_EQ(CountLogged("RequestPromotFlagFail:") - before, each.tries);
        ExpectError("RequestPromotFlagFail:" + each.error);
        // A reply that cannot be turned into the expected type reports the parsing error as well
        // as the failed request.
        if (each.fault == Fault::NotJson || each.fault == Fault::WrongTypes) {
            ExpectError("JsonTo Ostrana.PromotResponseBodyPromotFlag Error:");
        }
        EXPECT_FALSE(Manager().enablePromot());
    }
    // A failed flag ends the sequence before the game list is asked for.
    EXPECT_EQ(Count(getPromotGameListAPI), 0);
}

TEST_F(ProtocolTest, ASecondLockUserIsWarnedButServed) {
    Names outcomes;
    for (int i = 0; i < 2; ++i) {
        // Both requests start before either is answered, so the second finds the first under way.
        // It says so through the failure callback and still gets its reply later, which makes
        // three outcomes from two requests.
        Spawn(R"({"EventSounds": {}})")
            .Components()[0]
            ->StartRoutine(RequestGamePromotFlag(
                "a", PromotPlatformType::IOS, [&](const auto& reply) { outcomes.push_back(reply.ResponeState()); },
                [&](const std::string& reason) { outcomes.push_back(reason); }));
    }
    Do("settle");
    EXPECT_THAT(outcomes, ElementsAre("Wait For Last One Request", "{0000,success}", "{0000,success}"));
    EXPECT_FALSE(inActioning());
}

TEST_F(ProtocolTest, StoreAddressesTakeTheFormThatSuitsTheDevice) {
    using enum PromotPlatformType;
    const std::string web = "https://store.example/store/apps/";
    struct Case {
        PromotPlatformType platform;
        std::string url, inStoreApp, inBrowser;
    };
    // In the first case the last "details?id=" counts, in whatever letter case, so "Ab&hl=en" is
    // kept and "z" is dropped. A publisher search and a developer page turn into each other,
    // depending on whether the store app or the browser is to open it. Addresses that match no
    // rule of their platform pass through unchanged.
    const Case cases[] = {
        {Android, "http://x/details?id=z&DETAILS?ID=Ab&hl=en", "market://details?id=Ab&hl=en",
         web + "details?id=Ab&hl=en"},
        {Android, "market://search?q=pub:Some Name", "market://search?q=pub:Some Name", web + "developer?id=Some Name"},
        {Android, "https://x/developer?id=N", "market://search?q=pub:N", web + "developer?id=N"},
        {Android, "market://dev?id=7", web + "dev?id=7", web + "dev?id=7"},
        {IOS, "https://x/developer/id7", "itms://apps.example/developer/id7", "https://apps.example/developer/id7"},
        {IOS, "https://x/developer?id=N", "https://x/developer?id=N", "https://x/developer?id=N"},
        {Android_OtherStore, "market://details?id=a", "market://details?id=a", "market://details?id=a"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(each.url, each.platform, false), each.inStoreApp);
        EXPECT_EQ(PromotPlatForm::OpenMarketPage(each.url, each.platform), each.inBrowser);
        // Taking the list also empties it, so each round sees just the one address it opened.
        EXPECT_THAT(Host::TakeOpenedUrls(), ElementsAre(each.inBrowser));
    }
    // Refused addresses give an empty result and open nothing: no address, other schemes, text
    // shaped like a command option or a path, and a line break inside an otherwise ordinary
    // address.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://x/\na"}) {
        EXPECT_FALSE(PromotPlatForm::OpenMarketPage(url)) << url;
    }
    EXPECT_THAT(Host::TakeOpenedUrls(), IsEmpty());
    ExpectError("Refused to open");
    ExpectError("Empty appOrPublisherUrl");
}

TEST_F(ProtocolTest, TheInstalledTestCutsThePackageAtAnAmpersandAndIsAndroidsOnly) {
    RestartWith("device.installedApps=a.b.c");
    EXPECT_TRUE(PromotPlatForm::IsInstalled({.url = "https://x/details?id=a.b.c&hl=en"}));
    // "a.b" is only the beginning of the installed "a.b.c"; the whole package name has to match.
    EXPECT_FALSE(PromotPlatForm::IsInstalled({.url = "https://x/details?id=a.b"}));
    Manager()._platform = PromotPlatformType::IOS;
    EXPECT_FALSE(PromotPlatForm::IsInstalled({.url = "https://x/details?id=a.b.c"}));
}

}  // namespace
}  // namespace nextstop::Ostrana
