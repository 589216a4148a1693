#pragma once

#include "platform/device/Host.h"
#include "promotion/protocol/GameRecord.h"

/// Store addresses: recognises one of any form, and rebuilds it in the form that suits the device. The stores' hosts
/// are the settings `promotion.androidStoreHost` and `promotion.iosStoreHost`.
namespace nextstop::Ostrana::PromotPlatForm {

/// How one platform's store spells its addresses. An empty marker is one that it does not have.
struct PromotUrlKeys {
    /// None, and a printed line, for a platform that has no store of its own.
    static std::optional<PromotUrlKeys> GetPromotUrlKeys(PromotPlatformType platformType);

    PromotPlatformType platformType;
    std::string appUrlIdHeader;
    std::string publisherUrlIdHeader;
    std::string publisherAppStoreUrlNameHeader;
    std::string publisherBrowerUrlNameHeader;
    std::string appStoreUrlStart;
    std::string browerUrlStart;

    // Both give back unchanged an address that they do not recognise.
    std::string GetTargetId(const std::string& url) const;
    std::string CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const;
    std::string ToString() const;
};

PromotPlatformType GetTargetPromotPlatform();

/// Whether a page was opened.
bool OpenMarketPage(const std::string& url);
/// The address that was opened, or empty.
std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType,
                           bool requireBrowerUrl = !Host::kHasStoreApp);
/// The id of the app or the publisher; empty for a platform that has no store.
std::string GetTargetId(const std::string& url, PromotPlatformType platformType);

/// Only Android can tell.
bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);

}  // namespace nextstop::Ostrana::PromotPlatForm
