/*
 * Adds the promotion library's component types to the registry it is given, grouped into manager,
 * views, lists and video. The type is the only thing passed to `Add`, so whatever the registry
 * learns comes from the type itself. A new component needs both its header included and a line in
 * the matching group; declaring the class alone does not register it here.
 */
#include "promotion/Components.h"

#include "promotion/lists/EmptyTouchAutoActionDeal.h"
#include "promotion/lists/MoreGameAnimation.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/lists/PromotMoregames.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/views/AdViews.h"
#include "promotion/views/PromotBanner.h"
#include "promotion/views/PromotCanvasOrientation.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop {

void RegisterPromotionComponents(TypeRegistry& types) {
    // manager
    types.Add<Ostrana::OstranaManagers>();

    // views
    types.Add<Ostrana::PromotItem>();
    types.Add<Ostrana::PromotInterstital>();
    types.Add<Ostrana::PromotFullScreenInterstital>();
    types.Add<Ostrana::PromotVideo>();
    types.Add<Ostrana::PromotItem_UnSpecialItem>();
    types.Add<Ostrana::PromotBanner>();
    types.Add<Ostrana::PromotCanvasOrientation>();
    types.Add<Ostrana::PromotDetailFillItem>();

    // lists
    types.Add<Ostrana::PromotMoreGamesList>();
    types.Add<Ostrana::PromotScrollListPagePoint>();
    types.Add<Ostrana::PromotScrollListPageSelect>();
    types.Add<Ostrana::PromotMoregames>();
    types.Add<Ostrana::PromotMoregameTapButton>();
    types.Add<Ostrana::PromotScrollList>();
    types.Add<Ostrana::PromotScrollList_PromotGames>();
    types.Add<Ostrana::PromotScrollList_UnPromotGames>();
    // These two, like `PromotVideoAspectAdjust` below, are named without the `Ostrana` qualifier
    // because they are declared outside that namespace.
    types.Add<EmptyTouchAutoActionDeal>();
    types.Add<MoreGameAnimation>();

    // video
    types.Add<Ostrana::PromotVideoPlayer>();
    types.Add<Ostrana::PromotVideoPlayerStates>();
    types.Add<PromotVideoAspectAdjust>();
}

}  // namespace nextstop
