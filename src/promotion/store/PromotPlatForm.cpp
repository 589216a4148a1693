/*
 * Takes a store address in one of several forms, finds which page it names and the id that follows
 * its marker, and writes it again for the store app or the browser. Recognise does the first half
 * for both GetTargetId and CheckTargetUrl. The free functions of those names pick the platform's
 * keys first, and OpenMarketPage passes the rebuilt address to the host. The keys are built afresh
 * on each call, with the host read from the settings.
 */
#include "promotion/store/PromotPlatForm.h"

#include "platform/reflect/Text.h"
#include "platform/store/Settings.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"

namespace nextstop::Ostrana::PromotPlatForm {
namespace {

// The kind of page, whichever marker revealed it. Both spellings of a publisher's name lead to
// PublisherName, which lets a rebuild swap one for the other.
enum class Page { App, PublisherName, PublisherId };

struct Target {
    Page page;
    std::string id;
};

/// Everything after the marker's last occurrence, whatever its letter case; empty when there is none.
std::string ContainHeaderAndTrim(const std::string& url, const std::string& idHeader) {
    // Only the searched copy is lowered, so the id keeps its letter case: "DETAILS?id=Com.Foo"
    // gives "Com.Foo". Markers must therefore be written in lower case, or they would not match.
    const size_t at = idHeader.empty() ? url.npos : ToLower(url).rfind(idHeader);
    return at == url.npos ? "" : url.substr(at + idHeader.size());
}

std::optional<Target> Recognise(const PromotUrlKeys& keys, const std::string& url) {
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return std::nullopt;
    }
    // The first marker with something after it wins, so an app page is tried before the publisher
    // pages. A marker that the store lacks is empty, yields no id and is passed over.
    for (const auto& [page, marker] : {std::pair{Page::App, keys.appUrlIdHeader},
                                       {Page::PublisherName, keys.publisherBrowerUrlNameHeader},
                                       {Page::PublisherName, keys.publisherAppStoreUrlNameHeader},
                                       {Page::PublisherId, keys.publisherUrlIdHeader}}) {
        if (const std::string id = ContainHeaderAndTrim(url, marker); !id.empty()) return Target{page, id};
    }
    PromotDebug::PrintMessage("Unknow Type Url:  {} --> with : {}", url, keys.ToString());
    return std::nullopt;
}

}  // namespace

std::optional<PromotUrlKeys> PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
    if (platformType == PromotPlatformType::Android) {
        const std::string host = Settings::Text("promotion.androidStoreHost", "store.example");
        return PromotUrlKeys{.platformType = platformType,
                             .appUrlIdHeader = "details?id=",
                             .publisherUrlIdHeader = "dev?id=",
                             .publisherAppStoreUrlNameHeader = "search?q=pub:",
                             .publisherBrowerUrlNameHeader = "developer?id=",
                             .appStoreUrlStart = "market://",
                             .browerUrlStart = "https://" + host + "/store/apps/"};
    }
    if (platformType == PromotPlatformType::IOS) {
        const std::string host = Settings::Text("promotion.iosStoreHost", "apps.example");
        // The two name markers stay empty, so Recognise cannot answer PublisherName for this store
        // and no address is rebuilt around an empty marker.
        return PromotUrlKeys{.platformType = platformType,
                             .appUrlIdHeader = "app/id",
                             .publisherUrlIdHeader = "developer/id",
                             .appStoreUrlStart = "itms://" + host + "/",
                             .browerUrlStart = "https://" + host + "/"};
    }
    PromotDebug::PrintMessage("Didn't find {} url keys configure", EnumName(platformType));
    return std::nullopt;
}

std::string PromotUrlKeys::GetTargetId(const std::string& url) const {
    const std::optional<Target> target = Recognise(*this, url);
    return target ? target->id : url;
}

std::string PromotUrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    const std::optional<Target> target = Recognise(*this, url);
    if (!target) return url;
    const std::string& start = requireBrowerUrl ? browerUrlStart : appStoreUrlStart;
    if (target->page == Page::App) return start + appUrlIdHeader + target->id;
    if (target->page == Page::PublisherName) {
        return start + (requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader) + target->id;
    }
    // Android's store app has no address for a publisher's number.
    return (platformType == PromotPlatformType::Android ? browerUrlStart : start) + publisherUrlIdHeader + target->id;
}

std::string PromotUrlKeys::ToString() const {
    return fmt::format("[{}, {}, {}, {}, {}]", EnumName(platformType), appUrlIdHeader, publisherUrlIdHeader,
                       publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

PromotPlatformType GetTargetPromotPlatform() {
    OstranaManagers* manager = OstranaManagers::Instance();
    // Without a manager the platform counts as Android.
    return manager ? manager->platform() : PromotPlatformType::Android;
}

bool OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    const std::string target = CheckTargetUrl(url, platformType);
    // Only an empty url stops here. An address that was not recognised comes back unchanged and is
    // still handed to the host.
    if (target.empty()) return "";
    PromotDebug::Log("{}", target);
    return Host::OpenUrl(target) ? target : "";
}

std::string CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl) {
    const auto keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    // With no keys the address passes through as it is, whereas GetTargetId below gives an empty
    // text in that case.
    return keys ? keys->CheckTargetUrl(url, requireBrowerUrl) : url;
}

std::string GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const auto keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    return keys ? keys->GetTargetId(url) : "";
}

bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    // The id runs to the end of the address, so further parameters are cut off:
    // "details?id=a.b&hl=en" gives "a.b&hl=en", and then "a.b".
    const std::string package = Split(GetTargetId(gameInfo.url, PromotPlatformType::Android), '&').front();
    if (package.empty()) PromotDebug::LogError("Empty Bundle");
    if (!Host::IsAppInstalled(package)) return false;
    PromotDebug::PrintMessage("{} has Installed", package);
    return true;
}

}  // namespace nextstop::Ostrana::PromotPlatForm
