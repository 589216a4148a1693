/*
 * Ties groups of drop-downs to the options of one banner component. InitFoldItems shows the
 * present options through Offer and attaches the handlers; a handler then uses Take to store the
 * choice and show it on the whole group, and loads the banner again. Without a bannerLoader the
 * panel's set-up and handlers do nothing.
 */
#include "devtools/panels/SDKBannarTest.h"

namespace nextstop {
namespace {

template <class Option>
void Offer(SDKBannarTest& panel, Option shown, const DropDownItem::Selectors& selectors,
           void (SDKBannarTest::*change)(DropDownItem&)) {
    // The panel's old listeners are removed before the values are set, so a repeated InitFoldItems
    // neither stacks handlers nor has the filling reported to this panel as a change.
    for (DropDownItem* selector : selectors) {
        if (selector) selector->ValueChangeEvent.Unlisten(panel);
    }
    DropDownItem::Init(shown, selectors);
    // Binding the panel to the member pointer leaves a callable that takes just the selector,
    // which is what the event passes.
    DropDownItem::AddListener(panel, std::bind_front(change, &panel), selectors);
}

template <class Option>
void Take(const DropDownItem& item, Option& option, const DropDownItem::Selectors& selectors) {
    // On a value that names no member the group is left as it was, but the caller still goes on to
    // load the banner.
    if (!item.TryGetEnumValue(option)) return;
    for (DropDownItem* each : selectors) {
        // The selector that was changed is normally in the group too and is simply given its own
        // value again.
        if (each) each->Init(option);
    }
}

}  // namespace

void SDKBannarTest::Describe(Description<SDKBannarTest>& d) {
    using Self = SDKBannarTest;
    d.Field("bannerLoader", &Self::bannerLoader)
        .Field("bannerSizeTypeItemList", &Self::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &Self::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &Self::bannerPromotOptionTypeItemList)
        .Field("bannerSizeTypes", &Self::bannerSizeTypes)
        .Field("positionTypes", &Self::positionTypes);
    d.Method("InitFoldItems", &Self::InitFoldItems)
        .Method("ChangeBannerSizeType", &Self::ChangeBannerSizeType)
        .Method("ChangeLayoutPosition", &Self::ChangeLayoutPosition)
        .Method("ChangeBannerPromotOptionType", &Self::ChangeBannerPromotOptionType)
        .Method("CloseBannerAd", [](Self& self) { self.bannerLoader->CloseBanner(); })
        .Method("ShowBannerAd", [](Self& self) { self.bannerLoader->LoadBannerAd(); });
}

void SDKBannarTest::InitFoldItems() {
    if (!bannerLoader) return;
    using Self = SDKBannarTest;
    Offer(*this, bannerLoader->ShowOption.Size, bannerSizeTypeItemList, &Self::ChangeBannerSizeType);
    Offer(*this, bannerLoader->ShowOption.Position, positionTypeItemList, &Self::ChangeLayoutPosition);
    Offer(*this, bannerLoader->promotBannerOption, bannerPromotOptionTypeItemList, &Self::ChangeBannerPromotOptionType);
}

void SDKBannarTest::ChangeBannerSizeType(DropDownItem& item) {
    if (!bannerLoader) return;
    Take(item, bannerLoader->ShowOption.Size, bannerSizeTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem& item) {
    if (!bannerLoader) return;
    Take(item, bannerLoader->ShowOption.Position, positionTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeBannerPromotOptionType(DropDownItem& item) {
    if (!bannerLoader) return;
    Guarded(Type().name, [&] {
        // The banner is closed while the old option is still in place, and the new one is stored
        // before loading. An exception in one step skips the later ones, so a failed close leaves
        // the option unchanged.
        bannerLoader->CloseBanner();
        Take(item, bannerLoader->promotBannerOption, bannerPromotOptionTypeItemList);
        bannerLoader->LoadBannerAd();
    });
}

}  // namespace nextstop
