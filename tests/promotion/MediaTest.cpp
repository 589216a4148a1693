/*
 * Runs the manager's media loaders against a test server and checks what ends up in the cache
 * folder, in memory and on screen. A test describes a file, puts its bytes and sometimes a fault
 * on the server, hands the description to Load, and then either settles or polls with Until while
 * a fault keeps a transfer where it is wanted. The manager, the cache folder and the server's
 * faults are shared by all loaders of a test, so the order of the loads decides who gets a slot
 * and who gets the folder. Faults go in before the load they are meant for, and a stall is lifted
 * before the test settles.
 */
#include <sys/mount.h>

#include <fstream>

#include "platform/canvas/graphics/Image.h"
#include "platform/device/Device.h"
#include "platform/net/Digest.h"
#include "platform/net/HttpClient.h"
#include "platform/render/gl/Bitmap.h"
#include "platform/render/gl/Texture.h"
#include "platform/resources/Content.h"
#include "promotion/HostileServer.h"
#include "promotion/PromotionTest.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "support/HostilePictures.h"
#include "support/ReadOnly.h"

namespace nextstop::Ostrana {
namespace {

namespace fs = std::filesystem;
using Resource = PromotResponseBodyResourceInfo;

// An icon is cached as 0_, its resource id and an extension, so the id "exact" becomes
// 0_exact.png. The tests rely on these names to find, damage, hold or plant files.
class MediaTest : public PromotionTest {
protected:
    /// Starts a manager that has no games, and so downloads nothing by itself.
    void StartIdle() {
        // With no games of its own the manager leaves the download slots, the folder and the
        // counts under /media to what the test itself loads.
        server.SetReply(ServerConnector::getPromotGameListAPI, R"({"code": "0000"})");
        Start();
    }

    /// The rocket's icon, under an id of the test's choice.
    Resource Icon(const std::string& id) const {
        // The sum is taken from the catalogue's file on disk, so a download passes only if the
        // server sends exactly those bytes.
        return {
            .resource_id = id, .name = "icon.png", .md5 = Md5(iconBytes), .url = server.Url("/media/rocket/icon.png")};
    }
    // Many callers pass a temporary, so the address given to the manager is good only until the
    // calling statement ends. Loading an id again gives the loader it already has, even if the sum
    // has changed.
    static Loader Load(const Resource& resource) { return Manager().GetResourceLoader(true, &resource); }

    /// An icon of the test's id whose bytes are `bytes`, served at one address for them all.
    Resource Large(const std::string& id, const std::string& bytes) {
        // Each call replaces the one reply at this address. Files that are under way together must
        // therefore have the same bytes, or the earlier ones no longer match their sums.
        server.SetReply("/media/large.png", bytes);
        Resource large = Icon(id);
        large.md5 = Md5(bytes);
        large.url = server.Url("/media/large.png");
        return large;
    }

    /// An icon of the test's id whose bytes are `bytes`, at an address of its own, so that a fault may be set for it
    /// alone.
    Resource Own(const std::string& id, const std::string& bytes) {
        const std::string path = "/media/" + id + ".png";
        server.SetReply(path, bytes);
        // Large supplies the sum, and on the way also sets the shared reply at /media/large.png to
        // these bytes; only then is the address replaced by the file's own.
        Resource own = Large(id, bytes);
        own.url = server.Url(path);
        return own;
    }

    /// Starts a file that stalls half-way into the folder, and so holds it, until its fault is changed.
    Loader HoldTheFolder(const std::string& id = "slow") {
        // The fault has to be in place before the load, or the file might arrive whole and leave
        // no partial file to hold the folder.
        server.SetFault("/media/" + id + ".png", Fault::StallHalfWay);
        Loader loader = Load(Own(id, hostile::PaddedPng(8, 2 << 20)));
        Until([&] { return Partials() == 1; });
        EXPECT_EQ(Partials(), 1);
        return loader;
    }

    // This tells only of the present moment: a failed loader can be started again later, and one
    // that is delayed or requesting has not ended.
    static bool Ended(const Loader& loader) {
        return loader->state == LoaderState::Success || loader->state == LoaderState::Failed;
    }

    // Names of folders are listed along with those of files, and a symbolic link is listed but not
    // followed. Sorting is needed because a directory is read in no fixed order.
    Names Files(const fs::path& under) const {
        Names names;
        for (const auto& entry : fs::recursive_directory_iterator(under))
            names.push_back(entry.path().lexically_relative(under));
        std::ranges::sort(names);
        return names;
    }

    // Partial files count too, so while a download is being written the sum may exceed the budget
    // by that one file. Only the top level is read.
    uintmax_t CacheBytes() const {
        uintmax_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(Cache())) bytes += entry.file_size();
        return bytes;
    }

    int Partials() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(Cache())) {
            count += entry.path().filename().string().starts_with("partial-");
        }
        return count;
    }

    /// Gives the transfers, which run in another thread, the wall time that they need to get as far as `done`.
    void Until(const std::function<bool()>& done) {
        // Both clocks have to move: StepFrames advances the game, and the sleep lets the transfer
        // thread work. It gives up without a word after 500 rounds, at least a second of sleep, so
        // callers check the condition again afterwards.
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// The shared folder and the game's own both lie under regular files, which stops even root from writing there.
    void StartWithAnUnwritableCache() {
        // The folder has to go first: an output stream cannot open a directory, and would fail
        // without a word.
        fs::remove_all(options.dataDir / "cache");
        std::ofstream(options.dataDir / "cache") << "no folder";
        RestartWith("cache.dir=" + iconFile.string());
        StartIdle();
        // The refusal of both folders is certain by now and so is expected, while the write error
        // comes with later downloads, if a test makes them, and so is only allowed.
        ExpectError("Access Denied!");
        AllowErrors("SaveFileToCachesDir WriteAllBytes :");
    }

    // This stays declared before iconBytes, since members are initialised in order of declaration
    // and the bytes are read from this path.
    const fs::path iconFile = promo::CatalogueFolder() / "rocket/icon.png";
    const std::string iconBytes = ReadFile(iconFile);
};

TEST_F(MediaTest, CachedMediaAreReusedWithoutTrafficAndDamagedOnesFetchedAgain) {
    Start();
    const int downloads = Count("/media");
    EXPECT_EQ(std::ssize(Files(Cache())), downloads);
    // Opening the stream truncates the file, so the name stays and the content no longer matches
    // its sum. One more download than before shows that this file alone was fetched again.
    std::ofstream(Cache() / "0_rocket0.png") << "damaged";
    Restart();
    Start();
    EXPECT_EQ(Count("/media"), downloads + 1);
    EXPECT_EQ(ReadFile(Cache() / "0_rocket0.png"), iconBytes);
    EXPECT_TRUE(Manager().IsPromotVideoReady());
}

TEST_F(MediaTest, FiveRunAtOnceAndFailuresHoldUpNoOthers) {
    StartIdle();
    AllowErrors("Error Data File MD5");
    LoaderList loaders;
    for (int i = 0; i < 8; ++i) {
        Resource resource = Icon(std::to_string(i));
        // The first five take all the slots and are bound to fail, so the other three start out
        // delayed. They can succeed only if a failure frees its slot.
        if (i < 5) resource.url += ".missing";
        loaders.push_back(Load(resource));
        EXPECT_EQ(loaders[i]->state, i < 5 ? LoaderState::InRequesting : LoaderState::DelayInRequesting);
    }
    Do("settle");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(loaders[i]->state, i < 5 ? LoaderState::Failed : LoaderState::Success);
}

TEST_F(MediaTest, RedirectsAreFollowedOnlyToTheWebAndNotForEver) {
    const auto fetch = [&](const std::string& query) {
        // Even a request that may read files must not be led to one.
        const auto settings = server.GameSettings();
        HttpClient client({.caFile = settings.at("promotion.caFile"),
                           .localHost = settings.at("promotion.host"),
                           .localPort = std::stoi(settings.at("promotion.port"))});
        const auto transfer = client.Send({.url = server.Url("/moved" + query), .allowFile = true});
        // This client belongs to the test and not to the manager, so nobody else calls Deliver for
        // it, and the loop has to do so until the transfer is done.
        for (; !transfer->done; client.Deliver()) std::this_thread::yield();
        // The transfer is returned by value, because the client is destroyed with the end of this
        // function.
        return *transfer;
    };
    EXPECT_EQ(fetch("?to=" + Icon("1").url).body, iconBytes);
    EXPECT_EQ(fetch("?hops=5").body, "arrived");

    // Five redirects are followed and a sixth is not: hops=5 arrived above, hops=6 fails. A
    // redirect to a file fails although allowFile is set, so that permission does not extend to
    // where a redirect leads. The empty query never arrives anywhere and runs into the same limit.
    const std::pair<std::string, const char*> refused[] = {
        {"?to=" + FileUrl(iconFile), "Unsupported protocol"},
        {"?to=ftp://127.0.0.1:1/icon.png", "Unsupported protocol"},
        {"?hops=6", "redirects"},
        {"", "redirects"},
    };
    for (const auto& [query, error] : refused) {
        const HttpTransfer reply = fetch(query);
        EXPECT_THAT(reply.error, testing::HasSubstr(error)) << query;
        EXPECT_EQ(reply.body, "") << query;
    }
}

TEST_F(MediaTest, AHostileResourceTouchesNothingOutsideTheCache) {
    StartIdle();
    // The id "/../../outside" behind the prefix 0_ gives the path 0_/../../outside.png. That path
    // resolves only if a folder named 0_ exists; without it the attempt would fail by itself and
    // prove nothing.
    fs::create_directory(Cache() / "0_");
    const fs::path outside = Cache().parent_path() / "outside.png";
    std::ofstream(outside) << "mine";
    // A write that followed this link would overwrite "mine", so the load of the id "link" below
    // has to leave the target as it is.
    fs::create_symlink(outside, Cache() / "0_link.png");

    // The length 3 is given because a plain literal would end at the zero byte, and the id would
    // be just "a". The other cases bring a path in the id, a path in the name, a file address and
    // a sum in capitals.
    std::vector<Resource> hostile{Icon("/../../outside"), Icon("dots"), Icon(std::string("a\0b", 3)), Icon("local"),
                                  Icon("upper")};
    hostile[1].name = "x./../../escaped";
    hostile[3].url = FileUrl(iconFile);
    std::ranges::transform(hostile[4].md5, hostile[4].md5.begin(), toupper);
    for (const Resource& resource : hostile) {
        const Loader loader = Load(resource);
        Do("settle");
        EXPECT_EQ(loader->state, LoaderState::Failed) << resource.resource_id;
    }
    ExpectError("Error Data File MD5");
    ExpectError("FileMD5:");

    Load(Icon("link"));
    Do("settle");
    EXPECT_EQ(ReadFile(outside), "mine");
    EXPECT_THAT(Files(Cache().parent_path()),
                ElementsAre("cachePromot", "cachePromot/0_", "cachePromot/0_link.png", "outside.png"));
}

TEST_F(MediaTest, AChangedSumRestartsTheLoaderEvenInMidDownload) {
    StartIdle();
    const Loader loader = Load(Icon("1"));
    Resource changed = Icon("1");
    const std::string bytes = ReadFile(promo::CatalogueFolder() / "ferry/icon.png");
    changed.md5 = Md5(bytes);
    changed.url = server.Url("/media/ferry/icon.png");
    // No frame has run since the first load, so that download is still under way. The same loader
    // must drop it and end with the ferry's bytes, not with the rocket's.
    EXPECT_EQ(Load(changed), loader);
    Do("settle");
    EXPECT_EQ(ReadFile(loader->GetFilePath()), bytes);
}

TEST_F(MediaTest, AFailingDownloadIsRestartedAtOnceAndThenOnceEveryTenSeconds) {
    StartIdle();
    AllowErrors("MD5");
    for (const Fault fault : {Fault::WrongMd5, Fault::Truncated}) {
        server.SetFault("/media", fault);
        const int before = Count("/media");
        const Resource icon = Icon(std::to_string(before));
        // Load is asked again throughout the 15 seconds. The first try and the restart at once
        // make two downloads, the one ten seconds later makes three, and the next would be due
        // only after the end.
        Live(15, [&] { Load(icon); });
        EXPECT_EQ(Count("/media") - before, 3);
    }
    EXPECT_THAT(Files(Cache()), IsEmpty());
}

TEST_F(MediaTest, EntriesRetryAfterTheDelayEvenWhenTheyOutnumberTheSlots) {
    StartIdle();
    AllowErrors("MD5");
    server.SetFault("/media", Fault::Error);
    auto& entry = Object::Create("Entry").Add<PromotDetailFillItem>();
    entry.videoInfos.resize(8);
    for (int i = 0; i < 8; ++i) entry.videoInfos[i].infoLoader = Load(Icon(std::to_string(i)));
    Live(15);
    // Eight loaders share five slots. In 15 seconds each may make its first try and one more after
    // the delay, so 8 * 2 = 16 is the most; more would mean that entries retry without waiting.
    EXPECT_LE(Count("/media"), 16);

    server.SetFault("/media", Fault::None);
    Live(25);
    // The slot's nowVideo is filled once the entry has taken up the file of its loader, so this
    // checks the entry as well as the download.
    for (const auto& slot : entry.videoInfos) EXPECT_NE(slot.nowVideo, "");
}

TEST_F(MediaTest, BytesThatAreNoPictureFailTheLoader) {
    server.SetFault("/media", Fault::BadPicture);
    Start();
    const Loader loader = Load(Manager().GetPromotBannerInfo(true, nullptr)->resources[0]);
    EXPECT_EQ(loader->GetSprite(), nullptr);
    EXPECT_EQ(loader->state, LoaderState::Failed);
    ExpectError("icon.pngexcept :");
}

TEST_F(MediaTest, APictureOver2048OnASideIsRefusedBeforeItIsDecoded) {
    StartIdle();
    // Past 8192 the picture could not be decoded at all, and is refused all the same.
    for (const int side : {2048, 2049, 8193}) {
        const std::string bytes = hostile::PlainPng(side), path = fmt::format("/media/{}.png", side);
        server.SetReply(path, bytes);
        Resource picture = Icon(std::to_string(side));
        picture.md5 = Md5(bytes);
        picture.url = server.Url(path);
        const Loader loader = Load(picture);
        Do("settle");
        EXPECT_EQ(loader->state, side > 2048 ? LoaderState::Failed : LoaderState::Success) << side;
        // The limit itself is allowed: 2048 passes and stays in the cache, while 2049, the first
        // size beyond it, fails and leaves no file behind.
        EXPECT_EQ(fs::exists(Cache() / fmt::format("0_{}.png", side)), side <= 2048) << side;
    }
    ExpectError("a picture of 2049x2049 is larger than 2048 on a side");
    ExpectError("a picture of 8193x8193 is larger than 2048 on a side");
}

TEST_F(MediaTest, APictureThatAsksTooMuchOfItsDecoderIsRefusedAsDamagedOnceShownAndItsFileDeleted) {
    StartIdle();
    AllowErrors("Error Data File MD5");
    Spawn(R"({"template": "UI/Screen", "children": [{"size": 200, "Image": {}}]})");
    struct Case {
        const char* id;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"scans", hostile::ScanBombJpeg(100'000), "0_scans.jpg is refused as damaged: more than 100 scans"},
        {"inflating", hostile::InflatingPng(700), "0_inflating.png is refused as damaged: its data inflates"},
        {"tall", hostile::FlatPng(100, 8192), "a picture of 100x8192 is larger than 2048 on a side"},
    };
    for (const auto& [id, bytes, why] : cases) {
        SCOPED_TRACE(id);
        // A JPEG begins with the byte 0xff and a PNG does not, so the first byte picks the
        // extension that matches the content.
        const std::string name = fmt::format("{}.{}", id, bytes.starts_with("\xff") ? "jpg" : "png");
        server.SetReply("/media/" + name, bytes);
        Resource picture = Icon(id);
        picture.name = name;
        picture.md5 = Md5(bytes);
        picture.url = server.Url("/media/" + name);
        const Loader loader = Load(picture);
        Do("settle");
        // The first two pass the check of their size and give a sprite, and are found out only
        // when decoded. The tall one has failed by now, gives no sprite and skips this part.
        if (const auto sprite = loader->GetSprite()) {
            The<Image>().sprite = sprite;
            // The frame that first shows it does not wait for its decoder.
            State<Device>().ShowFrame(playtest::Driver::kFrame);
            // The decoder works while frames go on, so by now it may be still at work or may have
            // given up already; either is right.
            EXPECT_TRUE(sprite->IsDecoding() || sprite->IsDamaged());
            Do("settle");
            State<Device>().ShowFrame(playtest::Driver::kFrame);
            EXPECT_EQ(loader->GetSprite(), nullptr);
        }
        EXPECT_EQ(loader->state, LoaderState::Failed);
        EXPECT_FALSE(fs::exists(Cache() / ("0_" + name)));
        ExpectError(why);
    }
}

TEST_F(MediaTest, AnUnwritableCacheKeepsEachDownloadInMemoryWithinItsBound) {
    StartWithAnUnwritableCache();
    AllowErrors("Error Data File MD5");

    struct Case {
        const char* id;
        std::string bytes;
        bool succeeds;
    };
    // Bytes in memory are checked for their size as a picture and for their length, but not for
    // being a picture at all, so "no-picture" succeeds here. It fails only when its sprite is
    // asked for.
    const Case cases[] = {
        {"icon", iconBytes, true},
        {"no-picture", "no picture at all", true},
        {"2049", hostile::PlainPng(2049), false},
        {"too-large", std::string(PromotResourceInfoLoader::kMostBytesInMemory + 1, 'x'), false},
    };
    std::map<std::string, Loader> loaders;
    for (const auto& [id, bytes, succeeds] : cases) {
        const std::string path = fmt::format("/media/{}.png", id);
        server.SetReply(path, bytes);
        Resource resource = Icon(id);
        resource.md5 = Md5(bytes);
        resource.url = server.Url(path);
        const Loader loader = loaders[id] = Load(resource);
        Do("settle");
        EXPECT_EQ(loader->state, succeeds ? LoaderState::Success : LoaderState::Failed) << id;
        EXPECT_EQ(loader->GetFilePath(), "") << id;
        EXPECT_EQ(loader->data ? *loader->data : "", succeeds ? bytes : "") << id;
    }
    ExpectError("SaveFileToCachesDir WriteAllBytes :");
    ExpectError("a picture of 2049x2049 is larger than 2048 on a side");

    const std::shared_ptr<Texture> icon = loaders["icon"]->GetSprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Size(), Bitmap::Decode(iconBytes).size);
    // The order matters: asking for the sprite is what tries to read the bytes, and turns the
    // loader from Success to Failed.
    EXPECT_EQ(loaders["no-picture"]->GetSprite(), nullptr);
    EXPECT_EQ(loaders["no-picture"]->state, LoaderState::Failed);
    ExpectError("no-picture.pngexcept :");
    EXPECT_TRUE(fs::is_regular_file(options.dataDir / "cache"));
}

TEST_F(MediaTest, DownloadsHeldInMemoryLetGoOfTheOldestBeyondTheirBound) {
    StartWithAnUnwritableCache();
    const std::string bytes = hostile::PaddedPng(8, 12 << 20);
    server.SetReply("/media/large.png", bytes);
    LoaderList loaders;
    // Held as a view holds them, and never drawn, so that they need their bytes still.
    std::vector<std::shared_ptr<Texture>> shown;
    for (int i = 0; i < 4; ++i) {
        Resource resource = Icon(fmt::format("large{}", i));
        resource.md5 = Md5(bytes);
        resource.url = server.Url("/media/large.png");
        loaders.push_back(Load(resource));
        Do("settle");
        shown.push_back(loaders.back()->GetSprite());
        ASSERT_NE(shown.back(), nullptr) << i;
        size_t held = 0;
        // The capacity is summed and not the size, since it is what the strings really occupy;
        // spare room left by a growing buffer counts against the bound.
        for (const Loader& loader : loaders) held += loader->data ? loader->data->capacity() : 0;
        EXPECT_LE(held, PromotResourceInfoLoader::kMostBytesAllInMemory) << i;
    }
    // The oldest fetch again, but not at once: a view or a readiness test asks for them every frame.
    for (int i = 0; i < 4; ++i) {
        // Two downloads of 12 MiB fit within the bound and three do not. The third therefore
        // pushes out the first and the fourth pushes out the second, which leaves loaders 2 and 3
        // with their bytes.
        EXPECT_EQ(loaders[i]->state, i < 2 ? LoaderState::Failed : LoaderState::Success) << i;
        EXPECT_EQ(shown[i]->HoldsBytes(), i >= 2) << i << ": a picture let go of with its loader keeps no bytes";
    }
    ASSERT_TRUE(loaders[3]->data);
    EXPECT_EQ(*loaders[3]->data, bytes);
    const int downloads = Count("/media");
    // Loader 0 has only just been let go, so asking for it now must not start a download.
    // Otherwise files that do not fit together would push each other out frame after frame.
    Load(loaders[0]->resourceInfo);
    Do("settle");
    EXPECT_EQ(Count("/media"), downloads);
}

TEST_F(MediaTest, AnExpiredAddressRefetchesTheListAtMostOnceEveryTenSeconds) {
    AllowErrors("Error Data File MD5");
    server.SetFault("/media", Fault::Expired);
    Start();
    // One request is the start's own and the second follows the expired addresses. The 15 seconds
    // after that have room for one more, which makes 3, and the flag's count of 1 shows that the
    // start as a whole is not repeated.
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 2);
    Live(15, [] { Manager().IsPromotBannerReady(); });
    EXPECT_EQ(Count(ServerConnector::getPromotGameListAPI), 3);
    EXPECT_EQ(Count(ServerConnector::getGamePromotFlagAPI), 1);

    server.SetFault("/media", Fault::None);
    // Eleven seconds are just over the ten that must pass between attempts, so a retry falls
    // within them.
    Live(11, [] { Manager().IsPromotBannerReady(); });
    EXPECT_TRUE(Manager().IsPromotBannerReady());
}

TEST_F(MediaTest, TheTrimKeepsTheNewestOfEachSortAndLeavesAllButFilesAlone) {
    fs::create_directories(Cache() / "folder");
    std::ofstream(Cache() / "folder/kept") << "x";
    fs::create_symlink(iconFile, Cache() / "link");
    // Each file is made an hour older than the one before: 4_new is the newest, then come 1_new,
    // other, 4_old and 0_old. Without set times, files written this quickly could not be told
    // apart by age.
    auto written = fs::file_time_type::clock::now();
    for (const char* name : {"4_new", "1_new", "other", "4_old", "0_old"}) {
        std::ofstream(Cache() / name) << "x";
        fs::last_write_time(Cache() / name, written -= std::chrono::hours(1));
    }
    // Neither 0 nor -1 deletes anything. The 8 names are the five files, the link, the folder and
    // the file within it.
    PromotCache::ClaimCachesDirFiles(0, -1);
    EXPECT_EQ(Files(Cache()).size(), 8u);
    // What stays is one file whose name starts with 4_, and the two newest of the rest, 1_new and
    // other. So 4_old and 0_old go, although 0_old is the only one with its prefix.
    PromotCache::ClaimCachesDirFiles(1, 2);
    EXPECT_THAT(Files(Cache()), ElementsAre("1_new", "4_new", "folder", "folder/kept", "link", "other"));
}

TEST_F(MediaTest, TheTrimByBytesDeletesTheOldestOfAnySortButNoFileInUse) {
    // A whole run stays within the budget, but for what its loaders hold, trimming after each file it caches while
    // others are on their way.
    RestartWith("cache.maxMegabytes=1");
    Start();
    // Files in use are never deleted, so the folder may exceed 1 MiB by as much as the loaders
    // hold; the larger of the two figures is the bound.
    EXPECT_LE(CacheBytes(), std::max<uintmax_t>(1u << 20, CachedBytesInUse(Do("get", kManager, "items"))));
    EXPECT_TRUE(Manager().IsPromotBannerReady());

    RestartWith("cache.maxMegabytes=2");
    fs::remove_all(Cache());
    StartIdle();
    auto written = fs::file_time_type::clock::now();
    for (const char* name : {"4_newest", "0_new", "1_old", "4_older", "0_oldest", "1_let-go"}) {
        std::ofstream(Cache() / name) << std::string(600 << 10, 'x');
        fs::last_write_time(Cache() / name, written -= std::chrono::hours(1));
    }
    std::map<std::string, PromotCache::FileHold> held;
    // The two oldest files are held. Six files of 600 KiB make 3600 KiB against a budget of 2048,
    // where three fit with 1800. The two held files stay whatever their age, which leaves room for
    // one more, the newest.
    for (const char* name : {"0_oldest", "1_let-go"}) held[name] = PromotCache::FileHold(name);
    PromotCache::ClaimCachesDirBytes();
    EXPECT_THAT(Files(Cache()), ElementsAre("0_oldest", "1_let-go", "4_newest"));
    PromotCache::ClaimCachesDirFiles(1, 1);
    EXPECT_THAT(Files(Cache()), ElementsAre("0_oldest", "1_let-go", "4_newest"));

    // Files in use alone may be over the budget; it is met again once one of them is let go.
    held["4_newest"] = PromotCache::FileHold("4_newest");
    std::ofstream(Cache() / "1_newer") << std::string(600 << 10, 'x');
    // Now all four files are held, 2400 KiB in all, and the trim may delete none of them though
    // the budget is exceeded.
    held["1_newer"] = PromotCache::FileHold("1_newer");
    PromotCache::ClaimCachesDirBytes();
    EXPECT_EQ(Files(Cache()).size(), 4u);
    held.erase("1_let-go");
    // Letting go of a file deletes nothing by itself in this check; the frame that follows gives
    // the trim its turn, and 1800 KiB remain.
    StepFrames();
    EXPECT_THAT(Files(Cache()), ElementsAre("0_oldest", "1_newer", "4_newest"));
}

TEST_F(MediaTest, DownloadsStoppedByARestartOrByQuittingLeaveNoPartialFile) {
    StartIdle();
    // A full start again finds no games, as the manager is told.
    AllowErrors("RequestPromotListFail:");
    server.SetFault("/media", Fault::StallHalfWay);
    // A full start, a partial start and a restart of the whole game each have to stop the
    // transfer. The fault stays set throughout, so the next round's file, under a new id, stalls
    // as well.
    const std::function<void()> stops[] = {[] { Manager().Init(true); }, [] { Manager().Init(false); },
                                           [this] { Restart(); }};
    for (int i = 0; i < std::ssize(stops); ++i) {
        Load(Icon(fmt::format("{}", i)));
        Until([&] { return Partials() == 1; });
        ASSERT_EQ(Partials(), 1) << i;
        stops[i]();
        Until([&] { return Partials() == 0; });
        EXPECT_EQ(Partials(), 0) << i;
    }
}

TEST_F(MediaTest, AFullDiskIsLoggedAsAFullDisk) {
    const fs::path small = folder.Path() / "small-disk";
    fs::create_directories(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a small disk";
    // A shared_ptr calls its deleter even when it holds a null pointer, which makes it a guard
    // that unmounts on every way out. MNT_DETACH lets the unmount succeed while the game, which
    // outlives the guard, may still use the folder.
    const std::shared_ptr<void> unmount(nullptr, [&](void*) { umount2(small.c_str(), MNT_DETACH); });
    RestartWith("cache.dir=" + small.string());
    StartIdle();
    // A file of 1 MiB cannot fit on a disk of 256 KiB, so the write fails part of the way through.
    const Loader loader = Load(Large("large", hostile::PaddedPng(8, 1 << 20)));
    Do("settle");
    EXPECT_EQ(loader->state, LoaderState::Failed);
    ExpectError("No space left on device");
}

TEST_F(MediaTest, WhenTheFilesOnShowLeaveNoRoomANewDownloadIsRefused) {
    RestartWith("cache.maxMegabytes=1");
    StartIdle();
    struct Case {
        const char* name;
        size_t shownBytes;
        const char* logged;
    };
    // Either the files on show fill the cache before the download, or what comes in would not fit beside them.
    const Case cases[] = {{"full", 1 << 20, "PromotCache: the files on show fill cache.maxMegabytes 1;"},
                          {"no-room", (1 << 20) - 8000, "PromotCache: the files on show leave no room"}};
    for (const auto& [name, shownBytes, logged] : cases) {
        fs::remove_all(Cache());
        fs::create_directories(Cache());
        // The first size is the whole budget of 1 MiB, the second leaves 8000 bytes, which the
        // icon exceeds. The hold has to be taken while the file exists and must last until the
        // loader has ended, or the trim could make room by deleting it.
        std::ofstream(Cache() / "0_shown.png") << std::string(shownBytes, 'x');
        const PromotCache::FileHold shown("0_shown.png");
        const Loader loader = Load(Icon(name));
        Do("settle");
        EXPECT_EQ(loader->state, LoaderState::Failed) << name;
        EXPECT_THAT(Files(Cache()), ElementsAre("0_shown.png")) << name;
        EXPECT_GT(CountLogged(logged), 0) << name;
    }
}

TEST_F(MediaTest, WhileDownloadsRunTheCacheHoldsNoMoreThanItsCapAndTheOneFileBeingWritten) {
    RestartWith("cache.maxMegabytes=1");
    StartIdle();
    const std::string bytes = hostile::PaddedPng(8, 1 << 20);
    server.SetFault("/media", Fault::StallHalfWay);
    for (int slot = 0; slot < 5; ++slot) Load(Large(fmt::format("large{}", slot), bytes));
    uintmax_t most = 0;
    // Five files stopped half-way would come to 2.5 MiB, which is 5 << 19, and reaching that ends
    // the wait early. Budget and one whole file make about 2 MiB, so such a result fails the check
    // below; otherwise the wait runs its full length.
    Until([&] {
        most = std::max(most, CacheBytes());
        return most >= (5u << 19);
    });
    EXPECT_LE(most, (1u << 20) + bytes.size()) << "five files on their way at once";
    server.SetFault("/media", Fault::None);
    Do("settle");
}

TEST_F(MediaTest, BesideTheOneFileBeingWrittenSmallFilesArriveAndLargerOnesWaitTheirTurn) {
    StartIdle();
    const std::string bytes = hostile::PaddedPng(8, 2 << 20);
    server.SetFault("/media", Fault::StallHalfWay);
    // Both large files and the first three icons take the five slots, and the fourth icon has to
    // wait. It can reach the server only if the second large file gives up its slot, so six
    // requests show that it did.
    LoaderList loaders = {Load(Large("large0", bytes)), Load(Large("large1", bytes))};
    for (int i = 0; i < 4; ++i) loaders.push_back(Load(Icon(fmt::format("icon{}", i))));
    // The second large file, cut off beside the first, waits for the folder and leaves its slot to the fourth icon.
    Until([&] { return Count("/media") == 6; });
    EXPECT_EQ(Count("/media"), 6);
    EXPECT_EQ(loaders[1]->state, LoaderState::DelayInRequesting);
    EXPECT_EQ(Partials(), 1);
    server.SetFault("/media", Fault::None);
    Do("settle");
    for (const Loader& loader : loaders) EXPECT_EQ(loader->state, LoaderState::Success) << loader->ToString();
    EXPECT_THAT(Files(Cache()), ElementsAre("0_icon0.png", "0_icon1.png", "0_icon2.png", "0_icon3.png", "0_large0.png",
                                            "0_large1.png"));
    EXPECT_EQ(Count("/media"), 7) << "the second large file fetched again in its turn";
}

TEST_F(MediaTest, ADownloadThatCannotFitBesideTheFilesOnShowDeletesNoOtherFile) {
    // The folder is shared with other games: a file refused anyway is no reason to take theirs.
    RestartWith("cache.maxMegabytes=1");
    StartIdle();
    fs::remove_all(Cache());
    fs::create_directories(Cache());
    // This file is older than the other, and in no use, so it would be the first to go. Deleting
    // it would not help: 900 KiB on show and 200 KiB coming in exceed 1024 KiB without it.
    std::ofstream(Cache() / "0_other.png") << std::string(50 << 10, 'o');
    fs::last_write_time(Cache() / "0_other.png", fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(Cache() / "0_shown.png") << std::string(900 << 10, 'x');
    const PromotCache::FileHold shown("0_shown.png");
    const Loader loader = Load(Large("large", hostile::PaddedPng(8, 200 << 10)));
    Do("settle");
    EXPECT_EQ(loader->state, LoaderState::Failed);
    EXPECT_THAT(Files(Cache()), ElementsAre("0_other.png", "0_shown.png"));
}

TEST_F(MediaTest, AnUnusableCacheFolderGivesWayToTheGamesOwn) {
    // The setting names a regular file, in which no folder can be made, so the files go to the
    // cache under the game's own data folder.
    RestartWith("cache.dir=" + iconFile.string());
    Start();
    ExpectError("Access Denied!");
    EXPECT_TRUE(fs::exists(options.dataDir / "cache/0_rocket0.png"));
}

TEST_F(MediaTest, BesideTheFileBeingWrittenAFileOfTheLimitArrivesAtOnceAndOneByteMoreWaits) {
    StartIdle();
    const Loader holder = HoldTheFolder();
    const size_t limit = 1 << 20;
    // The limit is 1 MiB: 1048576 bytes arrive beside the stalled file, and 1048577 have to wait
    // for the folder.
    const struct {
        const char* id;
        size_t bytes;
        LoaderState state;
    } cases[] = {{"exact", limit, LoaderState::Success}, {"over", limit + 1, LoaderState::DelayInRequesting}};
    for (const auto& [id, bytes, state] : cases) {
        // The padding chunk adds its 12 bytes of length, name and check.
        const std::string png = hostile::PaddedPng(8, bytes - 12);
        ASSERT_EQ(png.size(), bytes);
        const Loader loader = Load(Own(id, png));
        // The request must have been counted and the loader must have left InRequesting. The state
        // alone would not do, since a loader still waiting for a slot is in DelayInRequesting too.
        Until(
            [&] { return Count(fmt::format("/media/{}.png", id)) == 1 && loader->state != LoaderState::InRequesting; });
        EXPECT_EQ(loader->state, state) << id;
        EXPECT_EQ(Count(fmt::format("/media/{}.png", id)), 1) << id;
    }
    EXPECT_TRUE(fs::exists(Cache() / "0_exact.png"));
    server.SetFault("/media/slow.png", Fault::None);
    Do("settle");
    EXPECT_EQ(holder->state, LoaderState::Success);
}

TEST_F(MediaTest, BesideTheFileBeingWrittenANewDownloadIsRefusedWhenTheFilesOnShowFillTheCap) {
    RestartWith("cache.maxMegabytes=3");
    StartIdle();
    HoldTheFolder();
    // Shown after the file on its way was begun, they fill the cap.
    std::ofstream(Cache() / "0_shown.png") << std::string(3 << 20, 'x');
    const PromotCache::FileHold shown("0_shown.png");
    // The icon is small enough to arrive beside the stalled file, so only the full budget can stop
    // it. It has to fail for good: waiting for its turn would not help while the files stay on
    // show.
    const Loader late = Load(Icon("late"));
    Until([&] { return Ended(late); });
    EXPECT_EQ(late->state, LoaderState::Failed);
    EXPECT_EQ(late->data, nullptr) << "held in memory instead of refused";
    EXPECT_GT(CountLogged("PromotCache: the files on show fill cache.maxMegabytes"), 0);
    server.SetFault("/media/slow.png", Fault::None);
    Do("settle");
}

TEST_F(MediaTest, BesideTheFileBeingWrittenAFileThatTheFilesOnShowLeaveNoRoomForIsRefusedAndNotHeldInMemory) {
    RestartWith("cache.maxMegabytes=3");
    StartIdle();
    HoldTheFolder();
    // Shown after the file on its way was begun, they leave less room than the next file needs, though some.
    std::ofstream(Cache() / "0_shown.png") << std::string((5 << 20) / 2, 'x');
    const PromotCache::FileHold shown("0_shown.png");
    // The files on show take 2.5 of 3 MiB, which leaves 512 KiB. The 900 KiB file is below the 1
    // MiB that may arrive beside another, so it is refused for want of room and not made to wait.
    const Loader late = Load(Own("late", hostile::PaddedPng(8, 900 << 10)));
    Until([&] { return Ended(late); });
    EXPECT_TRUE(late->data == nullptr) << "held in memory, though the folder can be written";
    EXPECT_EQ(late->state, LoaderState::Failed);
    EXPECT_GT(CountLogged("PromotCache: the files on show"), 0);
    server.SetFault("/media/slow.png", Fault::None);
    Do("settle");
}

TEST_F(MediaTest, WhenTheFolderTurnsUnwritableTheFileBeingWrittenAndTheOneWaitingForItStayInMemory) {
    StartIdle();
    AllowErrors("SaveFileToCachesDir");
    const Loader writing = HoldTheFolder();
    // These are the same bytes that HoldTheFolder serves, so one comparison below does for both
    // loaders.
    const std::string bytes = hostile::PaddedPng(8, 2 << 20);
    const Loader waiting = Load(Own("waiting", bytes));
    Until([&] { return waiting->state == LoaderState::DelayInRequesting; });
    ASSERT_EQ(waiting->state, LoaderState::DelayInRequesting);
    // This comes only after one file is half written and the other is waiting, so that each meets
    // the refusal at its own stage. The object has to live until both have ended.
    ReadOnly unwritable(Cache());
    server.SetFault("/media/slow.png", Fault::None);
    Until([&] { return Ended(writing) && Ended(waiting); });
    // As any write error: the file is not kept, the bytes are, and the log says why.
    for (const Loader& loader : {writing, waiting}) {
        EXPECT_EQ(loader->state, LoaderState::Success) << loader->ToString();
        EXPECT_TRUE(loader->data && *loader->data == bytes) << loader->ToString();
        EXPECT_EQ(loader->GetFilePath(), "") << loader->ToString();
    }
    ExpectError("SaveFileToCachesDir");
}

TEST_F(MediaTest, ARestartWhileAFileWaitsForTheFolderLeavesTheFolderToTheNext) {
    StartIdle();
    const std::string bytes = hostile::PaddedPng(8, 2 << 20);
    const std::function<void()> stops[] = {[] { Manager().Init(true); }, [] { Manager().Init(false); }};
    for (int i = 0; i < std::ssize(stops); ++i) {
        HoldTheFolder(fmt::format("slow{}", i));
        // Over 1 MiB, this file is cut off beside the stalled one and queues for the folder, so
        // the restart has a waiting turn to clear as well as a running transfer.
        const Loader waiting = Load(Own(fmt::format("waiting{}", i), bytes));
        Until([&] { return waiting->state == LoaderState::DelayInRequesting; });
        ASSERT_EQ(waiting->state, LoaderState::DelayInRequesting) << i;
        stops[i]();
        Until([&] { return Partials() == 0; });
        // Fetched once, into the folder: a turn still taken would have it cut off beside, and wait for ever.
        const Loader next = Load(Own(fmt::format("next{}", i), bytes));
        Until([&] { return Ended(next); });
        EXPECT_EQ(next->state, LoaderState::Success) << i;
        EXPECT_EQ(Count(fmt::format("/media/next{}.png", i)), 1) << i;
    }
}

TEST_F(MediaTest, APictureOnShowWhoseBytesAreLetGoBeforeItIsDrawnIsFetchedAgainAndShown) {
    StartWithAnUnwritableCache();
    const std::string bytes = hostile::PaddedPng(8, 12 << 20);
    Spawn(R"({"template": "UI/Screen", "children": [{"name": "Entry", "Ostrana.PromotDetailFillItem":
        {"imageInfos": [{"resourceType": "Icon", "image": "Icon"}]}, "children": [{"name": "Icon", "size": 200,
        "Image": {}}]}]})");
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    game->game_id = "shown";
    game->resources = {Own("shown", bytes)};
    PromotDetailFillItem& entry = The<PromotDetailFillItem>();
    entry.FillInfo(game);
    // A reference is kept here, so that it shows whichever sprite the image has at the time; the
    // copy in "first" keeps the old picture for comparison.
    const std::shared_ptr<Texture>& sprite = entry.imageInfos[0].image->sprite;
    Until([&] { return sprite != nullptr; });
    ASSERT_NE(sprite, nullptr);
    const std::shared_ptr<Texture> first = sprite;
    // Two more arrive before a frame is drawn, and take the memory that its bytes held.
    for (int i = 0; i < 2; ++i) Load(Own(fmt::format("other{}", i), bytes));
    Do("settle");
    // The two others and this one come to 36 MiB, more than memory may hold, and this one is the
    // oldest. It was never drawn, so without its bytes nothing is left to decode.
    ASSERT_FALSE(first->HoldsBytes());
    // The failed loader may start again only after failReconnectDelay; three more seconds leave
    // time for the download and for frames that draw it.
    Live(Manager().failReconnectDelay + 3, [] { State<Device>().ShowFrame(playtest::Driver::kFrame); });
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite, first) << "still the picture whose bytes were let go";
    EXPECT_TRUE(sprite->ReadyToDraw(Vec2(200)));
    EXPECT_EQ(Count("/media/shown.png"), 2);
}

TEST_F(MediaTest, AnEntryOnShowThroughAPartialRestartGetsItsPictureOnceItsDownloadWasStoppedOrWaiting) {
    // The full-screen list is not among the views that a restart destroys: its entries keep their loaders.
    StartIdle();
    Spawn(R"({"template": "UI/Screen", "children": [{"name": "Entry", "Ostrana.PromotDetailFillItem":
        {"imageInfos": [{"resourceType": "Icon", "image": "Icon"}]}, "children": [{"name": "Icon", "size": 200,
        "Image": {}}]}]})");
    PromotDetailFillItem& entry = The<PromotDetailFillItem>();
    const std::string bytes = hostile::PaddedPng(8, 2 << 20);
    const struct {
        const char* id;
        LoaderState stopped;
    } cases[] = {{"waiting", LoaderState::DelayInRequesting}, {"stalled", LoaderState::InRequesting}};
    for (const auto& [id, stopped] : cases) {
        // The two cases reach the restart in different ways: "waiting" is cut off beside a file
        // that holds the folder, while "stalled" has the folder itself and stops half-way.
        const bool waits = stopped == LoaderState::DelayInRequesting;
        const std::string slow = fmt::format("slow-{}", id);
        if (waits) HoldTheFolder(slow);
        const std::string path = fmt::format("/media/{}.png", id);
        auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        game->game_id = id;
        game->resources = {Own(id, bytes)};
        if (!waits) server.SetFault(path, Fault::StallHalfWay);
        entry.FillInfo(game);
        const Loader loader = entry.imageInfos[0].infoLoader;
        ASSERT_NE(loader, nullptr) << id;
        // The count is needed as well as the state: a loader could be in the wanted state before
        // its request has reached the server.
        Until([&] { return loader->state == stopped && Count(path) == 1; });
        ASSERT_EQ(loader->state, stopped) << id;
        Manager().Init(false);
        server.SetFault(path, Fault::None);
        // In the second case no file of this name was ever stalled, and clearing the fault changes
        // nothing.
        server.SetFault("/media/" + slow + ".png", Fault::None);
        Live(Manager().failReconnectDelay + 3, [] { State<Device>().ShowFrame(playtest::Driver::kFrame); });
        EXPECT_NE(entry.imageInfos[0].image->sprite, nullptr)
            << id << ": its loader " << entry.imageInfos[0].infoLoader->ToString() << " is never started again";
    }
}

TEST_F(MediaTest, AFileThatWaitsForTheFolderKeepsItsPlaceInTheQueue) {
    StartIdle();
    const Loader slow = HoldTheFolder();
    // The small ones stall beside it, and fill the slots.
    const std::string icons = "/media/rocket/icon.png";
    server.SetFault(icons, Fault::StallHalfWay);
    // The guard lifts the stall when the test ends, a failed ASSERT included, so that no transfer
    // is left hanging while the fixture is taken down.
    const std::shared_ptr<void> unstall(nullptr, [&](void*) { server.SetFault(icons, Fault::None); });
    for (int i = 0; i < 3; ++i) Load(Icon(fmt::format("icon{}", i)));
    const Loader large = Load(Own("large", hostile::PaddedPng(8, 2 << 20)));
    Load(Icon("icon3"));
    const Loader later = Load(Icon("icon4"));
    // The slow file, three icons and the large one fill the five slots. Once the large one is cut
    // off, icon3 takes its slot and is the fourth icon requested, while icon4 still waits.
    Until([&] { return large->state == LoaderState::DelayInRequesting && Count(icons) == 4; });
    ASSERT_EQ(large->state, LoaderState::DelayInRequesting);
    server.SetFault("/media/slow.png", Fault::None);
    Until([&] { return Ended(slow) && large->state == LoaderState::InRequesting; });
    EXPECT_EQ(slow->state, LoaderState::Success);
    // Asked for before the fifth icon, it takes the slot that comes free, and the folder with it.
    EXPECT_EQ(large->state, LoaderState::InRequesting);
    EXPECT_EQ(later->state, LoaderState::DelayInRequesting);
}

TEST_F(MediaTest, FilesThatWaitForTheFolderTakeItInTheOrderTheyWereAskedFor) {
    StartIdle();
    const Loader slow = HoldTheFolder();
    const std::string bytes = hostile::PaddedPng(8, 2 << 20);
    const Names ids = {"first", "second", "third"};
    LoaderList waiting;
    for (const std::string& id : ids) {
        waiting.push_back(Load(Own(id, bytes)));
        Until([&] { return waiting.back()->state == LoaderState::DelayInRequesting; });
        // The stall may be set only after the first fetch was cut off, which this confirms; set
        // earlier, it could stop the file before it grew too large to arrive beside the other.
        ASSERT_EQ(waiting.back()->state, LoaderState::DelayInRequesting) << id;
        // Fetched again in its turn, it stalls there, so that the one that has the folder can be told.
        server.SetFault("/media/" + id + ".png", Fault::StallHalfWay);
    }
    const std::shared_ptr<void> unstall(nullptr, [&](void*) {
        for (const std::string& id : ids) server.SetFault("/media/" + id + ".png", Fault::None);
    });
    server.SetFault("/media/slow.png", Fault::None);
    // Both conditions are needed: the slow file has a partial file too, so a count of 1 tells of
    // the next holder only once the slow one has ended.
    Until([&] { return Ended(slow) && Partials() == 1; });
    ASSERT_EQ(slow->state, LoaderState::Success);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(waiting[i]->state, i == 0 ? LoaderState::InRequesting : LoaderState::DelayInRequesting) << ids[i];
        // The first was fetched once when it was cut off and again in its turn, which makes 2. The
        // others keep waiting and have asked the server once.
        EXPECT_EQ(Count("/media/" + ids[i] + ".png"), i == 0 ? 2 : 1) << ids[i];
    }
}

TEST_F(MediaTest, WithAnUnwritableCacheOneFileThatTricklesHoldsUpNoOther) {
    StartWithAnUnwritableCache();
    server.SetFault("/media/slow.png", Fault::Trickle);
    const std::shared_ptr<void> stopTrickling(nullptr, [&](void*) { server.SetFault("/media/slow.png", Fault::None); });
    const Loader trickled = Load(Own("slow", hostile::PaddedPng(8, 2 << 20)));
    // The trickling file must be under way before the icon is asked for, or the icon might finish
    // first and the test would prove nothing.
    Until([&] { return Count("/media/slow.png") == 1; });
    const Loader icon = Load(Icon("icon"));
    Until([&] { return Ended(icon); });
    EXPECT_EQ(icon->state, LoaderState::Success) << icon->ToString();
    // This shows that the icon overtook the trickling file and did not just wait for its end.
    EXPECT_EQ(trickled->state, LoaderState::InRequesting);
}

}  // namespace
}  // namespace nextstop::Ostrana
