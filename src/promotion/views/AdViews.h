/*
 * Adapts the common promotion item to several of the manager's lists: each class overrides a
 * readiness test and a pick, and both forward to the manager. No answer is cached here, so the
 * pick asks the manager afresh after the test. The caller's cullItem is handed on unchanged.
 */
#pragma once

#include "promotion/manager/OstranaManagers.h"
#include "promotion/views/PromotItem.h"

// The views that differ only in which of the manager's ready lists they draw from.
namespace nextstop::Ostrana {

class PromotInterstital : public PromotItem {
public:
    static void Describe(Description<PromotInterstital>& d) { d.Base<PromotItem>(); }

    // The test and the pick must name the same list, or the view could report itself ready and
    // then draw from a list that has nothing.
    bool IsPromotInfoReady() override { return Manager().IsPromotInterstitialReady(); }
    Game GetPromotInfo(const Game& cullItem) override { return Manager().GetPromotInterstitialInfo(true, cullItem); }
};

class PromotFullScreenInterstital : public PromotItem {
public:
    static void Describe(Description<PromotFullScreenInterstital>& d) { d.Base<PromotItem>(); }

    bool IsPromotInfoReady() override { return Manager().IsPromotFullScreenInterstitialReady(); }
    Game GetPromotInfo(const Game& cullItem) override {
        return Manager().GetPromotFullScreenInterstitialInfo(true, cullItem);
    }
};

class PromotVideo : public PromotItem {
public:
    static void Describe(Description<PromotVideo>& d) { d.Base<PromotItem>(); }

    bool IsPromotInfoReady() override { return Manager().IsPromotVideoReady(); }
    Game GetPromotInfo(const Game& cullItem) override { return Manager().GetPromotVideoInfo(true, cullItem); }
};

/// Shows the games that have the media of its own choice of types.
class PromotItem_UnSpecialItem : public PromotItem {
public:
    static void Describe(Description<PromotItem_UnSpecialItem>& d) {
        using Self = PromotItem_UnSpecialItem;
        d.Base<PromotItem>().Field("resourceTypes", &Self::resourceTypes).ReadOnly("targetGroup", &Self::targetGroup);
    }

    // Goes into both calls below, so that the test and the pick filter by the same types.
    ResourceTypes resourceTypes;

    bool IsPromotInfoReady() override { return Manager().IsPromotResourceReady(targetGroup, resourceTypes); }
    Game GetPromotInfo(const Game& cullItem) override {
        return Manager().GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem);
    }

private:
    // Described as read-only and not assigned in this class, so both manager calls receive its
    // default value.
    TypeGroup targetGroup;
};

}  // namespace nextstop::Ostrana
