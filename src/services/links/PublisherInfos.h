#pragma once

#include "platform/device/Host.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// The publisher's pages.
class PublisherInfos : public Component {
public:
    static void Describe(Description<PublisherInfos>& d);

    /// The store page is the first of these three that is set.
    std::string publisherMarkDetailUrl, AndroidPublisherID, AndroidPublisherName;
    std::string facebookWebsiteLink, twitterWebsiteLink;

    void GoToPublisherPage() const;
    void OpenFacebookWebsite() const { Host::OpenUrl(facebookWebsiteLink); }
    void OpenTwitterWebsite() const { Host::OpenUrl(twitterWebsiteLink); }
};

/// What the web addresses of the Android store's apps and developers begin with.
std::string AndroidStoreWebPrefix();

}  // namespace nextstop
