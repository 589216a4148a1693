/*
 * Holds a banner's place and size, and turns the promotion's size type into the network's.
 */
#pragma once

#include "platform/ads/AdProvider.h"
#include "promotion/manager/ManagerRecords.h"

namespace nextstop {

/// Where the network's banner goes.
struct BannerShowOptions {
    static void Describe(Description<BannerShowOptions>& d) {
        d.Field("Position", &BannerShowOptions::Position).Field("Size", &BannerShowOptions::Size);
    }

    BannerPosition Position = BannerPosition::TOP;
    Ostrana::PromotBannerType Size = Ostrana::PromotBannerType::SmartBanner;

    BannerSize GetBannerSize() const {
        // Sizes other than SmartBanner all become Standard.
        return Size == Ostrana::PromotBannerType::SmartBanner ? BannerSize::Smart : BannerSize::Standard;
    }
    // Both fields must match before a loaded banner counts as ready for a request.
    bool operator==(const BannerShowOptions&) const = default;
};

}  // namespace nextstop
