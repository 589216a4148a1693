#include <fstream>
#include <set>

#include "platform/device/Device.h"
#include "platform/net/Digest.h"
#include "platform/resources/Content.h"
#include "platform/scene/Find.h"
#include "promo-server/PromoServer.h"
#include "promotion/HostileServer.h"
#include "promotion/PromotionTest.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/manager/OstranaManagers.h"
#include "support/GameTest.h"
#include "support/HostilePictures.h"

namespace nextstop::Ostrana {
namespace {

namespace fs = std::filesystem;
using hostile::Decoy;
using hostile::HostileServer;
using hostile::Json;

constexpr double kMiB = 1 << 20;

/// Kilobytes of one line of /proc/self/status.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024 / kMiB;
    }
    return 0;
}

struct Usage {
    double peakMiB = 0;
    /// The largest the cache grew to, but for the one file being written into it.
    double cacheMiB = 0;
    /// The most files being written into the cache at once, and the largest it grew to with them.
    int partials = 0;
    double wholeMiB = 0;
};

struct Decoys {
    std::vector<std::unique_ptr<Decoy>> all;

    Decoys() {
        for (const char* address : {"127.0.0.1", "127.0.0.2", "::1"}) {
            try {
                all.push_back(std::make_unique<Decoy>(address));
            } catch (const std::runtime_error&) {
                if (std::string(address) != "::1") throw;  // a machine may have no IPv6 at all
            }
        }
    }
    const Decoy& First() const { return *all[0]; }

    /// Each way of writing a loopback or unspecified address that leads to a decoy.
    std::vector<std::string> Addresses() const {
        const std::string port = std::to_string(First().Port());
        std::vector<std::string> addresses;
        for (const auto& decoy : all) addresses.push_back("https://" + decoy->HostAndPort() + "/x.png");
        for (const std::string host : {"localhost", "0.0.0.0", "[::ffff:127.0.0.1]", "127.1", "2130706433"}) {
            addresses.push_back("https://" + host + ":" + port + "/x.png");
        }
        addresses.push_back("http://127.0.0.1:" + port + "/x.png");
        // Other schemes reach a port just as well.
        for (const std::string scheme : {"ftp", "gopher", "dict", "telnet", "HTTPS"}) {
            addresses.push_back(scheme + "://127.0.0.1:" + port + "/x.png");
        }
        return addresses;
    }

    int Connections() const {
        int count = 0;
        for (const auto& decoy : all) count += decoy->Connections();
        return count;
    }
};

struct Attack {
    const char* name;
    /// Fills the server; the sound game of the catalogue is listed first in every attack.
    std::function<void(HostileServer&, const Decoys&, Json& games)> fill;
    /// Pieces of the error lines that the attack may cause; any other error fails it.
    std::vector<const char*> errors;
    /// Neither the shared cache folder nor the game's own can be written.
    bool unwritableCache = false;
    /// What the log must say of the attack, when it has something to say.
    const char* logged = nullptr;
};

/// `count` games whose icons are all `icon`, at one address, and whose other media are a small picture.
void AddGamesWithIcon(HostileServer& server, Json& games, int count, const std::string& icon) {
    const std::string small = hostile::PlainPng(8);
    server.Serve("/files/icon.png", icon);
    server.Serve("/files/small.png", small);
    for (int i = 0; i < count; ++i) {
        Json game = hostile::Game(fmt::format("i{}", i), server.Url("/files/small.png"), Md5(small));
        game["resources"][0]["url"] = server.Url("/files/icon.png");
        game["resources"][0]["md5"] = Md5(icon);
        games.push_back(std::move(game));
    }
}

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

/// Three games whose every file is `bytes`.
void ThreeGamesOf(HostileServer& server, Json& games, const std::string& name, const std::string& bytes) {
    server.Serve("/files/" + name, bytes);
    for (int i = 0; i < 3; ++i)
        games.push_back(hostile::Game(fmt::format("{}{}", name.substr(0, name.find('.')), i),
                                      server.Url("/files/" + name), Md5(bytes)));
}

const Attack kAttacks[] = {
    {"DownloadsAtDecoys",
     [](HostileServer&, const Decoys& decoys, Json& games) {
         for (const std::string& address : decoys.Addresses()) {
             games.push_back(hostile::Game(std::to_string(games.size()), address, Md5("")));
         }
     },
     {"Error Data File MD5"}},
    {"RedirectsToDecoysAndWithoutEnd",
     [](HostileServer& server, const Decoys& decoys, Json& games) {
         server.Serve("/files/small.png", hostile::PlainPng(8));
         const std::string small = Md5(hostile::PlainPng(8));
         for (const std::string& address : decoys.Addresses()) {
             games.push_back(hostile::Game(std::to_string(games.size()), server.Url("/redirect?to=" + address), ""));
             games.push_back(
                 hostile::Game(std::to_string(games.size()), server.Url("/chain/2/redirect?to=" + address), ""));
         }
         games.push_back(hostile::Game("far", server.Url("/chain/50/files/small.png"), small));
     },
     {"Error Data File MD5"}},
    {"EndlessAndOversizedBodies",
     [](HostileServer& server, const Decoys&, Json& games) {
         const char* paths[] = {"/endless", "/oversized", "/endless/failing"};
         for (int i = 0; i < 9; ++i) {
             games.push_back(hostile::Game(fmt::format("e{}", i), server.Url(paths[i % 3]), Md5("")));
         }
     },
     {"Error Data File MD5"}},
    {"ThousandsOfGames",
     [](HostileServer& server, const Decoys&, Json& games) {
         server.Serve("/files/small.png", hostile::PlainPng(8));
         const std::string small = Md5(hostile::PlainPng(8));
         for (int i = 0; i < 1500; ++i) {
             games.push_back(hostile::Game(fmt::format("g{}", i), server.Url("/files/small.png"), small));
         }
         Json page = Json::array();
         for (int i = 0; i < 1000; ++i) {
             page.push_back(hostile::Game(fmt::format("p{}", i), server.Url("/files/small.png"), small));
         }
         server.SetFurtherGames(page, 40);
     }},
    {"HugePictures",
     [](HostileServer& server, const Decoys&, Json& games) {
         const std::string huge = hostile::PlainPng(8192);
         server.Serve("/files/huge.png", huge);
         for (int i = 0; i < 3; ++i) {
             games.push_back(hostile::Game(fmt::format("h{}", i), server.Url("/files/huge.png"), Md5(huge)));
         }
     },
     {"except :a picture of 8192x8192 is larger than 2048 on a side"}},
    {"GamesOfLargeFilesFourTimesTheCache",
     [](HostileServer& server, const Decoys&, Json& games) {
         const std::string large(8 << 20, 'x');
         server.Serve("/files/large", large);
         for (int i = 0; i < 20; ++i) {
             games.push_back(hostile::Game(fmt::format("l{}", i), server.Url("/files/large"), Md5(large)));
         }
     },
     {"/files/largeexcept :"}},
    {"ThreeHundredGamesOf2MBIcons",
     [](HostileServer& server, const Decoys&, Json& games) {
         AddGamesWithIcon(server, games, 300, hostile::PaddedPng(64, 2 << 20));
     }},
    {"GamesOf15MBIcons", [](HostileServer& server, const Decoys&,
                            Json& games) { AddGamesWithIcon(server, games, 120, hostile::PaddedPng(64, 15 << 20)); }},
    {"GamesOf15MBIconsWithAnUnwritableCache",
     [](HostileServer& server, const Decoys&, Json& games) {
         AddGamesWithIcon(server, games, 120, hostile::PaddedPng(64, 15 << 20));
     },
     {"Access Denied!", "SaveFileToCachesDir WriteAllBytes :"},
     true},
    {"PicturesOfEndlessScans",
     [](auto& server, auto&, auto& games) { ThreeGamesOf(server, games, "scans.jpg", hostile::ScanBombJpeg(100'000)); },
     {"is refused as damaged: more than 100 scans"},
     false,
     "is refused as damaged: more than 100 scans"},
    {"PicturesThatInflateTo700MiB",
     [](auto& server, auto&, auto& games) { ThreeGamesOf(server, games, "inflating.png", hostile::InflatingPng(700)); },
     {"is refused as damaged: its data inflates to more than"},
     false,
     "is refused as damaged: its data inflates to more than"},
    {"PicturesOf100x8192",
     [](auto& server, auto&, auto& games) { ThreeGamesOf(server, games, "tall.png", hostile::FlatPng(100, 8192)); },
     {"a picture of 100x8192 is larger than 2048 on a side"},
     false,
     "a picture of 100x8192 is larger than 2048 on a side"},
    {"ThreeHundredGamesOf2048x2048Pictures",
     [](HostileServer& server, const Decoys&, Json& games) {
         // Each game its own file, as each would be, so that every entry of the list has its own picture to hold.
         const std::string picture = hostile::FlatPng(2048, 2048);
         for (int i = 0; i < 300; ++i) {
             const std::string png = picture + fmt::format("{:08}", i);
             const std::string path = fmt::format("/files/large{}.png", i);
             server.Serve(path, png);
             games.push_back(hostile::Game(fmt::format("b{}", i), server.Url(path), Md5(png)));
         }
     }},
};

class HostileServerTest : public GameTest, public testing::WithParamInterface<Attack> {
protected:
    HostileServerTest() {
        for (const char* error : GetParam().errors) AllowErrors(error);
        const fs::path catalogue = promo::CatalogueFolder() / "rocket";
        const char* files[] = {"icon.png", "interstitial.jpg", "rectangle.jpg", "fullscreen.jpg", "video.mp4"};
        sound = hostile::Game("sound", "", "");
        for (int type = 0; type < 5; ++type) {
            const std::string bytes = ReadFile(catalogue / files[type]);
            const std::string path = fmt::format("/files/sound/{}", files[type]);
            server.Serve(path, bytes);
            Json& resource = sound["resources"][type];
            resource["name"] = files[type];
            resource["md5"] = Md5(bytes);
            resource["url"] = server.Url(path);
        }
    }

    fs::path Cache() const { return folder.Path() / "cache/cachePromot"; }

    /// Everything under the test's folder but the cache.
    std::set<std::string> FilesOutsideTheCache() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            const fs::path relative = entry.path().lexically_relative(folder.Path());
            if (!relative.string().starts_with("cache/cachePromot")) names.insert(relative);
        }
        return names;
    }

    /// Keeps in `usage` the most that the cache holds, but for the largest file on its way into it.
    void MeasureCache(Usage& usage) const {
        uintmax_t bytes = 0;
        uintmax_t writing = 0;
        int partials = 0;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(Cache(), none)) {
            const uintmax_t size = entry.file_size(none);
            bytes += size;
            if (entry.path().filename().string().starts_with("partial-")) {
                ++partials;
                writing = std::max(writing, size);
            }
        }
        usage.cacheMiB = std::max(usage.cacheMiB, double(bytes - writing) / kMiB);
        usage.partials = std::max(usage.partials, partials);
        usage.wholeMiB = std::max(usage.wholeMiB, double(bytes) / kMiB);
    }

    /// A run that asks for every kind of view, shows the banner and the more-games window and scrolls its list from
    /// end to end, for the peak of the memory that the game holds above its start and the most that the cache holds
    /// at the end of each frame.
    Usage Play(const std::vector<std::string>& settings) {
        options.settings = baseSettings;
        options.settings.insert(options.settings.end(), settings.begin(), settings.end());
        Restart();
        std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh at what is held now
        const double start = StatusMiB("VmRSS");
        Usage usage;
        Manager();
        Do("settle");
        Manager().ShowBannerAd();
        Manager().OpenPromotMoreGames(false);
        constexpr int kRounds = 40;
        for (int round = 0; round < kRounds; ++round) {
            if (auto* list = Find<PromotScrollList_PromotGames>()) list->ScrollToPosition(1 - round / (kRounds - 1.0f));
            // Drawn, as a player would see it, so that its pictures are decoded.
            State<Device>().Capture();
            for (int frame = 0; frame < 30; ++frame, StepFrames()) {
                Manager().IsPromotBannerReady();
                Manager().IsPromotInterstitialReady();
                Manager().IsPromotFullScreenInterstitialReady();
                Manager().IsPromotVideoReady();
                MeasureCache(usage);
            }
            Do("settle");
            MeasureCache(usage);
        }
        usage.peakMiB = StatusMiB("VmHWM") - start;
        return usage;
    }

    /// Points the shared cache folder and the game's own under regular files, which stops even root from writing.
    std::vector<std::string> UnwritableCache() {
        fs::remove_all(options.dataDir / "cache");
        std::ofstream(options.dataDir / "cache") << "no folder";
        const fs::path file = folder.Path() / "a-file";
        std::ofstream(file) << "no folder";
        return {"cache.dir=" + file.string()};
    }

    /// Every picture of the entries on show that has arrived is shown, and there is one at least.
    static bool Shown(const PromotScrollList& list) {
        int shown = 0;
        for (const PromotDetailFillItem* item : list.items) {
            if (!item || !item->IsShown()) continue;
            for (const auto& slot : item->imageInfos) {
                if (!slot.image || !slot.infoLoader || slot.infoLoader->state != LoaderState::Success) continue;
                if (!slot.image->sprite) return false;
                ++shown;
            }
        }
        return shown > 0;
    }

    const std::vector<std::string> baseSettings = options.settings;
    HostileServer server;
    Json sound;
};

TEST_P(HostileServerTest, FindsNothingToReachNoMemoryToFillAndNoFileToWrite) {
    // Measured second: the first run of a process also takes what the process keeps once it has run at all.
    Play({"promotion.host="});
    const Usage alone = Play({"promotion.host="});

    const Decoys decoys;
    Json games = Json::array({sound});
    GetParam().fill(server, decoys, games);
    server.SetGames(games);
    std::vector<std::string> settings;
    for (const auto& [key, value] : server.GameSettings()) settings.push_back(key + "=" + value);
    if (GetParam().unwritableCache) {
        const std::vector<std::string> unwritable = UnwritableCache();
        settings.insert(settings.end(), unwritable.begin(), unwritable.end());
    }
    const std::set<std::string> written = FilesOutsideTheCache();
    const Usage attacked = Play(settings);

    std::cout << fmt::format(
        "{}: peak {:.0f} MiB and cache {:.1f} MiB ({:.1f} with files on their way, {} at most at once), against {:.0f} "
        "MiB and "
        "{:.1f} MiB with no server\n",
        GetParam().name, attacked.peakMiB, attacked.cacheMiB, attacked.wholeMiB, attacked.partials, alone.peakMiB,
        alone.cacheMiB);
    EXPECT_EQ(decoys.Connections(), 0);
    if (GetParam().logged) ExpectError(GetParam().logged);
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory aside, so that its peaks say nothing of the game's
    EXPECT_LE(attacked.peakMiB, alone.peakMiB + 100);
#endif
    // The cache keeps its budget, files on show included, but for the one file being written into it.
    EXPECT_LE(attacked.cacheMiB, 200);
    EXPECT_LE(attacked.partials, 1);
    EXPECT_EQ(FilesOutsideTheCache(), written);
    std::error_code noCache;
    for (const auto& entry : fs::directory_iterator(Cache(), noCache)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("partial-")) << entry.path();
    }
    // Scrolled back, the entries on show have their pictures, fetched again where the trim took them.
    auto* list = Find<PromotScrollList_PromotGames>();
    ASSERT_NE(list, nullptr);
    list->ScrollToStart();
    // Long enough for a download that waits for its turn behind failing ones, which each retry after a while; drawn
    // each time, as a player would see it.
    for (int round = 0; round == 0 || (round < 60 && !Shown(*list)); ++round, Do("settle")) {
        State<Device>().Capture();
        Step(1);
    }
    EXPECT_TRUE(Shown(*list));
    // The game goes on and shows the sound game.
    EXPECT_TRUE(Manager().IsPromotBannerReady());
    for (int type = 0; type < 5; ++type) {
        const Json& record = sound["resources"][type];
        const PromotResponseBodyResourceInfo resource{.resource_id = record["resource_id"].get<std::string>(),
                                                      .resource_type = PromotResourceType(type),
                                                      .name = record["name"].get<std::string>(),
                                                      .md5 = record["md5"].get<std::string>(),
                                                      .url = record["url"].get<std::string>()};
        const Loader loader = Manager().GetResourceLoader(false, &resource);
        // Held in memory, the oldest downloads are let go, to be fetched again once shown.
        if (type == 0 && !GetParam().unwritableCache) {
            ASSERT_TRUE(loader && loader->state == LoaderState::Success) << (loader ? loader->ToString() : "none");
        }
        if (!loader || loader->state != LoaderState::Success || type == int(PromotResourceType::ShortVideo)) continue;
        if (!GetParam().unwritableCache && !fs::exists(loader->GetFilePath())) continue;
        EXPECT_NE(loader->GetSprite(), nullptr) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Attacks, HostileServerTest, testing::ValuesIn(kAttacks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nextstop::Ostrana
