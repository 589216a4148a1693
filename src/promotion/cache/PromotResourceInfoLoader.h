#pragma once

#include "platform/render/gl/GlContext.h"
#include "platform/scene/Routine.h"
#include "promotion/cache/PromotCache.h"
#include "promotion/protocol/GameRecord.h"

namespace nextstop {
class Texture;
}

namespace nextstop::Ostrana {

/// DelayInRequesting waits for a free download slot, or for a delay to pass.
enum class PromotResourceInfoLoaderState { None, InRequesting, Success, Failed, DelayInRequesting };
BOOST_DESCRIBE_ENUM(PromotResourceInfoLoaderState, None, InRequesting, Success, Failed, DelayInRequesting)
using LoaderState = PromotResourceInfoLoaderState;

inline bool IsUnderWay(LoaderState state) {
    return state == LoaderState::InRequesting || state == LoaderState::DelayInRequesting;
}

/// One picture or video on its way from the server or the cache. The manager owns the loaders and runs them.
class PromotResourceInfoLoader {
public:
    static void Describe(Description<PromotResourceInfoLoader>& d);
    /// A mismatch is logged.
    static bool CheckMd5(std::string_view bytes, const std::string& md5);

    /// The longest side of a picture that is decoded; a larger one fails its loader.
    static constexpr int kLongestPictureSide = 2048;
    /// The largest download held in memory, when the cache folder cannot be written.
    static constexpr size_t kMostBytesInMemory = 16 << 20;
    /// The most that all loaders together hold in memory; the oldest are let go beyond it.
    static constexpr size_t kMostBytesAllInMemory = 32 << 20;

    LoaderState state = LoaderState::None;
    PromotResponseBodyResourceInfo resourceInfo;
    /// The checked bytes, only while they could not be cached; shared with the picture made from them until it is
    /// first drawn.
    std::shared_ptr<const std::string> data;

    // The manager's notes.
    RoutineId download = RoutineId::None;
    /// Seconds that it still has to wait once it gets a slot.
    float delayOwed = 0;
    /// The real time before which a lookup does not restart it after a failure.
    double nextRestart = 0;
    /// Too large to be fetched beside another large download: it waits for its own turn.
    bool waitsForItsTurn = false;
    /// When it was asked for, counted over all downloads: one that gives up its slot waits again in that order.
    uint64_t asked = 0;

    void ResetInfo(PromotResponseBodyResourceInfo resource);
    bool InRequesting() const { return IsUnderWay(state); }
    /// Empty when the resource is not in the cache.
    std::string GetCachesDirFilePath() const;
    /// Ends the download with the file that it fetched, the cached one or one on its way in the cache folder: Success,
    /// and cached, when its bytes match the resource's MD5 sum and it is no picture too large to decode; otherwise
    /// Failed. The bytes are read from the file each time they are needed, and are never all held.
    void SetFile(const std::string& file);
    /// The same for bytes downloaded into memory. When they can be cached they are let go; when not, they are kept
    /// as `data`, and the file path is empty.
    void SetData(std::string bytes);

    /// Null until the download has succeeded; the picture is decoded from its file, away from the frames, when it is
    /// drawn. A file that is no picture, or that its decoder refuses, turns it into a failure and is deleted.
    std::shared_ptr<Texture> GetSprite();
    /// Empty until the download has succeeded.
    const std::string& GetFilePath();
    std::string ToString() const;

    /// Keeps the trims off its cached file, for as long as a view shows it; an empty hold when it has none.
    PromotCache::FileHold Hold() const;
    /// It succeeded, but the trim has since deleted its file, which must be fetched again to be shown.
    bool LostItsFile() const;
    /// Lets go of the bytes held in memory. Without a picture made from them, which keeps its pixels and not the bytes
    /// once drawn, it has failed and is fetched again.
    void DropData();
    /// Failed for a reason that the caller has logged, the bytes unchecked.
    void SetFailed() { Fail(); }

private:
    /// Logs why and gives false unless `md5`, of the bytes (empty when there are none), is the resource's, and the
    /// picture, when it is one, may be decoded.
    bool Accepts(const std::string& md5, const std::function<Pixels()>& statedSize) const;
    /// The files on show leave no room in the cache for it.
    void LogNoRoom() const;
    /// Makes room in the cache for the file on its way and moves it in; empty, and the file gone, without room. When
    /// it cannot be moved in, its bytes are kept as `data`.
    std::string MoveInWithRoom(const std::string& name, const std::string& file);
    void Succeed(std::string filePath);
    void Fail();
    /// Fails it for a picture that cannot be decoded, and deletes its file.
    void Refuse(const std::string& why);

    std::shared_ptr<Texture> _sprite;
    std::string _filePath;
};

using Loader = std::shared_ptr<PromotResourceInfoLoader>;
using LoaderList = std::vector<Loader>;

/// The loaders of one type of resource, one for each resource id.
struct PromotResourceInfoLoaderArray {
    static void Describe(Description<PromotResourceInfoLoaderArray>& d);
    /// Appends a group when there is none of that type.
    static LoaderList& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& groups, PromotResourceType type);

    PromotResourceType resourceType = PromotResourceType::Icon;
    LoaderList loaders;
};

}  // namespace nextstop::Ostrana
