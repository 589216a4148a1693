#pragma once

#include "promo-server/PromoServer.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/protocol/ServerConnector.h"
#include "support/GameTest.h"

namespace nextstop::Ostrana {

using promo::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// The bytes of the cached files that the manager's successful loaders hold, which no trim may delete; `items` is the
/// manager's, as `get` gives it.
inline uintmax_t CachedBytesInUse(const Value& items) {
    uintmax_t bytes = 0;
    for (const Value& group : items.AsList()) {
        for (const Value& loader : group["loaders"].AsList()) {
            std::error_code gone;
            const uintmax_t size = std::filesystem::file_size(loader["_filePath"].AsText(), gone);
            if (loader["state"].AsText() == "Success" && !gone) bytes += size;
        }
    }
    return bytes;
}

/// A game pointed at a real server of its own. The catalogue promotes rocket, ferry, gems, tractor, balloon and melon;
/// its further games come in pages of castle, fish, golf / owl, peaks, donut / kite, blocks.
class PromotionTest : public GameTest {
protected:
    static constexpr const char* kManager = "Ostrana.OstranaManagers";

    PromotionTest() {
        for (const auto& [key, value] : server.GameSettings()) options.settings.push_back(key + "=" + value);
        Restart();
    }

    void RestartWith(const std::string& setting) {
        options.settings.push_back(setting);
        Restart();
    }

    /// Makes the manager, and lets it fetch all it wants.
    void Start() {
        Manager();
        Do("settle");
    }

    /// Runs that much of the game's time, giving the network all the time it needs after each half second.
    void Live(
        double seconds, const std::function<void()>& eachFrame = [] {}) {
        for (const double end = Clock::Real() + seconds; Clock::Real() < end; Do("settle")) {
            for (int i = 0; i < 30; ++i, StepFrames()) eachFrame();
        }
    }

    /// The ids in one of the manager's lists of games or events.
    Names Ids(const char* list) { return IdsIn(Do("get", kManager, list)); }
    static Names IdsIn(const Value& list) {
        Names ids;
        for (const Value& game : list.AsList()) ids.push_back(game["game_id"].AsText());
        return ids;
    }

    int Count(std::string_view path) const { return static_cast<int>(server.Requests(path).size()); }
    std::filesystem::path Cache() const { return folder.Path() / "cache/cachePromot"; }

    static std::string Installed(const Names& ids) {
        return fmt::format("device.installedApps=example.nextstop.{}", fmt::join(ids, ", example.nextstop."));
    }

    promo::PromoServer server;
};

}  // namespace nextstop::Ostrana
