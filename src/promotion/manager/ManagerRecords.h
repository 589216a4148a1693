#pragma once

#include "platform/scene/Object.h"
#include "promotion/cache/PromotResourceInfoLoader.h"

namespace nextstop::Ostrana {

enum class PromotBannerPosition { Top, Botton };
BOOST_DESCRIBE_ENUM(PromotBannerPosition, Top, Botton)

enum class PromotBannerType { SmartBanner, Banner };
BOOST_DESCRIBE_ENUM(PromotBannerType, SmartBanner, Banner)

struct PromotBannerShowOptions {
    static void Describe(Description<PromotBannerShowOptions>& d);

    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    bool operator==(const PromotBannerShowOptions&) const = default;
};

/// The promoted games whose media of these types are all on the device.
struct PromotResourceReadyInfo {
    static void Describe(Description<PromotResourceReadyInfo>& d);

    ResourceTypes resourceTypes;  ///< ascending
    GameList resourceReadyGames;
};
using TypeGroup = std::shared_ptr<PromotResourceReadyInfo>;

/// A list view waiting for games.
struct GetGameInfoRequest {
    /// No list marks the end of the non-promoted games.
    using Callback = std::function<void(const std::optional<GameList>&)>;
    static void Describe(Description<GetGameInfoRequest>& d);

    /// Who asked; the request dies with it.
    Ref<Object> item;
    Callback callback;
    /// The first wanted position in the non-promoted list.
    int targetIndex = 0;
    LoaderState state = LoaderState::None;

    bool isDone() const { return state == LoaderState::Success; }
    bool InRequesting() const { return IsUnderWay(state); }
};
using GameRequest = std::shared_ptr<GetGameInfoRequest>;

}  // namespace nextstop::Ostrana
