/*
 * Fills one game's card: FillInfo gives each image and video slot a loader for its resource, then
 * sets the texts, buttons and platform marks. Nothing here waits on a loader, so CheckInfos has to
 * be called again for later downloads to reach the widgets. It first asks IsShown whether the card
 * is in view: slots in view hold their files and start loads, while the others let their files go.
 * Images receive a sprite, and videos raise an event with a file path.
 */
#include "promotion/views/PromotDetailFillItem.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/ScrollView.h"
#include "promotion/PromotDebug.h"
#include "promotion/RandomChoice.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/store/PromotPlatForm.h"

namespace nextstop::Ostrana {
namespace {

constexpr double kBestRating = 5;

void ShowOneOf(const Objects& items) {
    const Object* chosen = PromotDetailFillItem::GetRandomButton(items);
    // Sets each item, not just the chosen one, so the choice of an earlier call is switched off.
    // An empty list has no choice and nothing to set.
    for (Object* item : items) SetActive(item, item == chosen);
}

void Fill(Text* widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

Rect WorldRect(const Transform& transform) {
    const Rect local = transform.LocalRect();
    // Starts inside out, so that the first corner replaces both bounds.
    Rect world{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, because under rotation any of them can be the outermost. A
    // square of side 2 turned by 45 degrees gives a box about 2.83 wide.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 at(transform.PointToWorld(Vec3(corner, 0)));
        world = {glm::min(world.min, at), glm::max(world.max, at)};
    }
    return world;
}

/// Edges that touch count.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void PromotDetailFillItem::PromotPlatformTypeFlags::Describe(Description<PromotPlatformTypeFlags>& d) {
    using Self = PromotPlatformTypeFlags;
    d.Field("platformType", &Self::platformType).Field("platformFlags", &Self::platformFlags);
}

void PromotDetailFillItem::DetailResourceInfo::Describe(Description<DetailResourceInfo>& d) {
    using Self = DetailResourceInfo;
    d.Field("resourceType", &Self::resourceType).State("infoLoader", &Self::infoLoader);
}

bool PromotDetailFillItem::DetailResourceInfo::CheckLoader(bool shown) const {
    // True for a loader that has not failed, even one still loading; false when there is none.
    if (!infoLoader || infoLoader->state != LoaderState::Failed) return infoLoader != nullptr;
    // Out of sight, a download that keeps failing would only take a slot from one on show.
    OstranaManagers* manager = shown ? OstranaManagers::Instance() : nullptr;
    if (manager) manager->StartReLoadFailResourceDatas(infoLoader);
    return false;
}

void PromotDetailFillItem::ImageInfo::Describe(Description<ImageInfo>& d) {
    d.Base<DetailResourceInfo>().Field("image", &ImageInfo::image);
}

void PromotDetailFillItem::DetailResourceInfo::Show(bool shown) {
    if (!shown) {
        // Dropping the hold is what lets the file go; the loader itself stays with the slot, so a
        // later call can take the file up again.
        hold = {};
        return;
    }
    // Cleared, an entry keeps its last picture on screen, and so the file that it is drawn from.
    if (!infoLoader) return;
    // Let go of while it was out of sight, its file is fetched again.
    if (infoLoader->LostItsFile()) infoLoader->ResetInfo(PromotResponseBodyResourceInfo(infoLoader->resourceInfo));
    // Only a loader that has not begun is started, so repeated checks do not ask for the same
    // download again once its state has moved on.
    if (infoLoader->state == LoaderState::None) {
        if (OstranaManagers* manager = OstranaManagers::Instance()) manager->StartLoadResourceDatas(infoLoader);
    }
    if (infoLoader->state != LoaderState::Success) {
        hold = {};
    } else if (!hold.IsOf(infoLoader->resourceInfo.GetCacheFileName())) {
        // Taken only when the held file is a different one, as after FillInfo has given the slot
        // another loader; repeated checks keep the hold they have.
        hold = infoLoader->Hold();
    }
}

void PromotDetailFillItem::ImageInfo::CheckInfo(bool shown) {
    // Comes first so that the file is held before a sprite is asked of it. When the loader is
    // missing or has failed, the image keeps its last sprite.
    Show(shown);
    // A picture out of sight is not kept drawable: its file may go.
    if (image && CheckLoader(shown)) image->sprite = shown ? infoLoader->GetSprite() : nullptr;
}

void PromotDetailFillItem::VideoInfo::Describe(Description<VideoInfo>& d) {
    using Self = VideoInfo;
    d.Base<DetailResourceInfo>()
        .Field("stateChangeEvent", &Self::stateChangeEvent)
        .State("preVideo", &Self::preVideo)
        .State("nowVideo", &Self::nowVideo)
        .State("hasInited", &Self::hasInited);
}

// Turns the loader's state into a path, which is empty unless the file is loaded and in view, and
// reports it only on a change. A slot without a loader passes the failure test below, so clearing
// it raises an empty path and listeners can stop the video.
void PromotDetailFillItem::VideoInfo::CheckInfo(bool shown) {
    Show(shown);
    // A failed download is only started again: the player keeps what it was last told.
    if (!CheckLoader(shown) && infoLoader) return;
    // Out of sight, its file is not held, and may go.
    nowVideo = shown && infoLoader && infoLoader->state == LoaderState::Success ? infoLoader->GetFilePath() : "";
    // The first call raises the event even for an empty path, which gives listeners a starting
    // state. A second empty path returns here, and a real path after it raises again.
    if (std::exchange(hasInited, true) && nowVideo == preVideo) return;
    preVideo = nowVideo;
    stateChangeEvent.Raise(nowVideo);
}

void PromotDetailFillItem::Describe(Description<PromotDetailFillItem>& d) {
    using Self = PromotDetailFillItem;
    d.Field("onClickEvent", &Self::onClickEvent)
        .Field("platformFlags", &Self::platformFlags)
        .Field("randomShowItems", &Self::randomShowItems)
        .Field("imageInfos", &Self::imageInfos)
        .Field("videoInfos", &Self::videoInfos)
        .Field("rating_value", &Self::rating_value)
        .Field("gameName", &Self::gameName)
        .Field("rating_ValueText", &Self::rating_ValueText)
        .Field("rating_Count", &Self::rating_Count)
        .Field("install", &Self::install)
        .Field("price", &Self::price)
        .Field("payforDownLoadButtons", &Self::payforDownLoadButtons)
        .Field("freeDownLoadButtons", &Self::freeDownLoadButtons)
        .State("gameInfo", &Self::gameInfo)
        .State("resource_ids", &Self::resource_ids)
        .ReadOnly("rectTransform", &Self::rectTransform)
        .ReadOnly("_rectTransform", &Self::rectTransform);
    d.Method("FillInfo", &Self::FillInfo)
        .Method("FillInfo", [](Self&, Text* text, std::string info) { Fill(text, std::move(info)); })
        .Method("ReFillInfo", &Self::ReFillInfo)
        .Method("ClearInfo", &Self::ClearInfo)
        .Method("UpdateResourceIds", &Self::UpdateResourceIds)
        .Method("CheckInfos", &Self::CheckInfos)
        .Method("SetDownLoadButtons", &Self::SetDownLoadButtons)
        .Method("GetRandomButton", &Self::GetRandomButton)
        .Method("SetPlatformType", &Self::SetPlatformType)
        .Method("SetActive", [](Self&, const Objects& items, bool flag) { SetActive(items, flag); })
        .Method("SetEnable", &Self::SetEnable)
        .Method("SetRandomShowItems", &Self::SetRandomShowItems)
        .Method("SendDisplayedPromotEvent", &Self::SendDisplayedPromotEvent)
        .Method("SendDisplayedPromotEvent", [](Self& self) { self.SendDisplayedPromotEvent(); })
        .Method("SendClickPromotEvent", &Self::SendClickPromotEvent)
        .Method("OpenPromotItem", &Self::OpenPromotItem)
        .Method("InvokeClickEvent", &Self::InvokeClickEvent);
}

Object* PromotDetailFillItem::GetRandomButton(const Objects& list) {
    // The empty list is caught first, as there is no index to draw from it.
    return list.empty() ? nullptr : list[RandomIndex(list.size())].Get();
}

void PromotDetailFillItem::SetEnable(const std::vector<Ref<Component>>& items, bool flag) {
    for (Component* item : items) nextstop::SetEnabled(item, flag);
}

void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                                           PromotPlatformType targetType) {
    // Entries for other platforms are switched off in the same pass, so a change of platform
    // leaves no old marks showing.
    for (const PromotPlatformTypeFlags& entry : flags) SetActive(entry.platformFlags, entry.platformType == targetType);
}

// Gives images and videos as one list, images first. The pointers go into the two vectors and hold
// only until either is resized, so the list is built for each use and not kept.
std::vector<PromotDetailFillItem::DetailResourceInfo*> PromotDetailFillItem::Slots() {
    std::vector<DetailResourceInfo*> slots;
    for (ImageInfo& slot : imageInfos) slots.push_back(&slot);
    for (VideoInfo& slot : videoInfos) slots.push_back(&slot);
    return slots;
}

void PromotDetailFillItem::FillInfo(Game info) {
    gameInfo = std::move(info);
    // An id or a name alone is enough; a game with neither is refused like a null one.
    if (!gameInfo || (gameInfo->game_id.empty() && gameInfo->name.empty()))
        return PromotDebug::LogError("Null Game Info");
    for (DetailResourceInfo* slot : Slots()) {
        // Each slot is assigned, even if with null, so that none keeps a loader from the game
        // before.
        slot->infoLoader = Manager().GetResourceLoader(true, gameInfo->GetResource(slot->resourceType, false));
    }
    // Must follow the loop above, since the ids are read from the new loaders.
    UpdateResourceIds();
    // Shows at once what is already loaded, without waiting for the next check.
    CheckInfos();
    FillTexts();
    SetDownLoadButtons(gameInfo->IsFreeDownload());
    SetPlatformType(platformFlags, Manager().platform());
    SetRandomShowItems();
}

// Reads gameInfo without a test of its own, so it may run only after FillInfo has accepted the
// game.
void PromotDetailFillItem::FillTexts() const {
    // A rating of 4.5 fills 0.9 of the bar; one above 5 is held at a full bar.
    if (rating_value) rating_value->fillAmount = Clamp01(static_cast<float>(gameInfo->rating_value / kBestRating));
    Fill(rating_ValueText, gameInfo->GetRatingValueShowString());
    Fill(gameName, gameInfo->name);
    Fill(rating_Count, gameInfo->GetRatingCountShowString());
    Fill(install, gameInfo->GetInstallCountShowString());
    Fill(price, gameInfo->price);
}

void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (DetailResourceInfo* slot : Slots()) slot->infoLoader = nullptr;
    // With the loaders gone, this sends video listeners an empty path if they had another. Images
    // keep their last picture, and the texts are not touched.
    CheckInfos();
}

void PromotDetailFillItem::UpdateResourceIds() {
    resource_ids.clear();
    for (const DetailResourceInfo* slot : Slots()) {
        // Slots without a loader are skipped, so a position in resource_ids need not match a
        // position among the slots.
        if (slot->infoLoader) resource_ids.push_back(slot->infoLoader->resourceInfo.resource_id);
    }
}

void PromotDetailFillItem::CheckInfos() {
    // Asked once for all slots, as it walks up the parents and the answer is the same for each.
    const bool shown = IsShown();
    for (ImageInfo& slot : imageInfos) slot.CheckInfo(shown);
    for (VideoInfo& slot : videoInfos) slot.CheckInfo(shown);
}

void PromotDetailFillItem::OnDisable() {
    // Releases the files but keeps the loaders, so the next check in view can restore the card
    // without a new FillInfo.
    for (DetailResourceInfo* slot : Slots()) slot->Show(false);
}

bool PromotDetailFillItem::IsShown() const {
    if (!object().IsActive() || !IsEnabled()) return false;
    // The nearest scroll view with content inside a viewport settles the answer; those further out
    // are not consulted. A card in no such view counts as shown whenever it is active and enabled.
    for (const Object* up = object().Parent(); up; up = up->Parent()) {
        const ScrollView* view = up->Get<ScrollView>();
        if (!view || !view->content || !view->content->Parent()) continue;
        // A viewport that does not clip, as a carousel's, lets its neighbours be seen anywhere on the canvas.
        const Object* area = view->content->Parent();
        // A masked viewport is itself the visible area. Without a mask the search climbs as long
        // as the next parent has a rectangle, and stops below the first that has none.
        if (!area->Get<Mask>()) {
            while (area->Parent() && area->Parent()->transform().HasRect()) area = area->Parent();
        }
        // Without two rectangles there is nothing to compare, and the card counts as shown so that
        // its media still load.
        if (!area->transform().HasRect() || !transform().HasRect()) return true;
        return Overlaps(WorldRect(area->transform()), WorldRect(transform()));
    }
    return true;
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    // The whole group for the other kind of price goes off first; then one button of the right
    // group is drawn at random and the rest of it is hidden.
    SetActive(isFree ? payforDownLoadButtons : freeDownLoadButtons, false);
    ShowOneOf(isFree ? freeDownLoadButtons : payforDownLoadButtons);
}

void PromotDetailFillItem::SetRandomShowItems() {
    // Draws again on each call, so filling the card anew can bring up a different item.
    ShowOneOf(randomShowItems);
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) const {
    Manager().AddDisplayedEvent(*this, checkSendCondition);
}

void PromotDetailFillItem::SendClickPromotEvent() const {
    Manager().AddClickEvent(*this);
}

void PromotDetailFillItem::OpenPromotItem() const {
    // Without a game, as after ClearInfo, a click opens nothing.
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

}  // namespace nextstop::Ostrana
