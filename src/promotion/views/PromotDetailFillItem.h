#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Event.h"
#include "promotion/cache/PromotResourceInfoLoader.h"

namespace nextstop::Ostrana {

using Objects = std::vector<Ref<Object>>;
class PromotDetailFillItem;
/// Raised with the entry that was tapped.
using PromotClickEvent = Event<PromotDetailFillItem&>;
/// Raised with a video's cached file, or an empty path.
using VideoStateChangeEvent = Event<std::string>;

/// Shows one game on the widgets of an entry, any of which may be missing, and reports that it was seen or tapped.
class PromotDetailFillItem : public Component {
public:
    struct PromotPlatformTypeFlags {
        static void Describe(Description<PromotPlatformTypeFlags>& d);

        PromotPlatformType platformType = PromotPlatformType::Android;
        Objects platformFlags;
    };

    /// A place for the game's first resource of one type.
    struct DetailResourceInfo {
        static void Describe(Description<DetailResourceInfo>& d);

        PromotResourceType resourceType = PromotResourceType::Icon;
        Loader infoLoader;

        /// Has a failed download tried again after a while, if shown. False when there is no download, or it had
        /// failed.
        bool CheckLoader(bool shown) const;
        /// While shown, holds the loader's file and fetches it again if the trim took it; otherwise lets go of it.
        void Show(bool shown);

        PromotCache::FileHold hold;
    };

    struct ImageInfo : DetailResourceInfo {
        static void Describe(Description<ImageInfo>& d);
        void CheckInfo(bool shown);

        Ref<Image> image;
    };

    struct VideoInfo : DetailResourceInfo {
        static void Describe(Description<VideoInfo>& d);
        void CheckInfo(bool shown);

        /// Raised with the cached file's path, or an empty one, at first and whenever that changes.
        VideoStateChangeEvent stateChangeEvent;
        std::string preVideo;
        std::string nowVideo;
        bool hasInited = false;
    };

    static void Describe(Description<PromotDetailFillItem>& d);

    /// Any one of them; null when there is none.
    static Object* GetRandomButton(const Objects& list);
    static void SetEnable(const std::vector<Ref<Component>>& items, bool flag);
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType targetType);

    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    /// One of these is shown, another at each fill.
    Objects randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    /// Five stars, filled as far as the rating goes.
    Ref<Image> rating_value;
    Ref<Text> gameName, rating_ValueText, rating_Count, install, price;
    Objects payforDownLoadButtons, freeDownLoadButtons;

    Game gameInfo;
    /// Of the media in the slots, pictures first.
    std::vector<std::string> resource_ids;

    Object& rectTransform() const { return object(); }
    void FillInfo(Game info);
    void ReFillInfo() { FillInfo(gameInfo); }
    /// Lets go of the game and its downloads; the widgets keep what they show.
    void ClearInfo();
    void UpdateResourceIds();
    void CheckInfos();
    void SetDownLoadButtons(bool isFree);
    void SetRandomShowItems();

    void SendDisplayedPromotEvent(bool checkSendCondition = false) const;
    // For the entry's buttons.
    void SendClickPromotEvent() const;
    void OpenPromotItem() const;
    void InvokeClickEvent() { onClickEvent.Raise(*this); }

    void OnFrame() override { CheckInfos(); }
    void OnDisable() override;

    /// Active, and within the visible part of the scroll view that it is in, if any.
    bool IsShown() const;

private:
    std::vector<DetailResourceInfo*> Slots();
    void FillTexts() const;
};

}  // namespace nextstop::Ostrana
