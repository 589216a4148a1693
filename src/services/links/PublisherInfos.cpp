/*
 * Works out which store page belongs to the publisher from whichever of its settings are filled
 * in, then logs and opens it.
 */
#include "services/links/PublisherInfos.h"

#include "promotion/store/PromotPlatForm.h"

namespace nextstop {

// Callers append their path straight to this text, as GoToPublisherPage does with "dev?id=", so it
// has to bring its own trailing separator.
std::string AndroidStoreWebPrefix() {
    return Ostrana::PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(Ostrana::PromotPlatformType::Android)
        ->browerUrlStart;
}

void PublisherInfos::Describe(Description<PublisherInfos>& d) {
    d.Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink);
    d.Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

void PublisherInfos::GoToPublisherPage() const {
    std::string url = publisherMarkDetailUrl;
    // An explicit address wins over the ID, and the ID over the name. With no address and the ID
    // "42", the result is the web prefix followed by "dev?id=42"; the name is searched for only
    // when both are empty.
    if (url.empty()) {
        url = AndroidPublisherID.empty() ? "market://search?q=pub:" + AndroidPublisherName
                                         : AndroidStoreWebPrefix() + "dev?id=" + AndroidPublisherID;
    }
    Log::Info("Publisher Page:{}", url);
    Ostrana::PromotPlatForm::OpenMarketPage(url);
}

}  // namespace nextstop
