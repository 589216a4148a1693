#pragma once

#include "services/ads/BannerComponents.h"
#include "ui/controls/DropDownItem.h"

namespace nextstop {

/// A test panel that changes a banner component's size, place and promotion option by drop-downs.
class SDKBannarTest : public Component {
public:
    static void Describe(Description<SDKBannarTest>& d);

    Ref<SDKBannerAdComponent> bannerLoader;
    /// All the selectors of a kind show the same value.
    DropDownItem::Selectors bannerSizeTypeItemList, positionTypeItemList, bannerPromotOptionTypeItemList;
    std::vector<std::string> bannerSizeTypes, positionTypes;  ///< not read

    void InitFoldItems();
    // A value that names no member leaves the option as it is; the banner is loaded again all the same.
    void ChangeBannerSizeType(DropDownItem& item);
    void ChangeLayoutPosition(DropDownItem& item);
    void ChangeBannerPromotOptionType(DropDownItem& item);

    void OnFirstFrame() override { InitFoldItems(); }
};

}  // namespace nextstop
