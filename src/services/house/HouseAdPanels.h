#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/canvas/graphics/Image.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// A scene's panel for news of another game. Without a picture to show, it can open the more-games list instead.
class InterstitalHouseAdPanel : public AnalyticsEvent {
public:
    using Action = std::function<void()>;

    static void Describe(Description<InterstitalHouseAdPanel>& d);
    /// On the panel created last.
    static void Show(const std::string& analyticsKeyWord, Action actionAfterClose, bool showMoreGamesWhileNoReady,
                     bool showPublisherPage);

    Ref<Object> itemRoot;
    Ref<Image> newGamePanelImage;
    bool setNativeSize = true;
    std::shared_ptr<Texture> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<Ref<Object>> newGameReadyItems, newGameNoReadyItems;
    Action onCloseCallback;
    bool initHide = true;

    void ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    void TogglePanel(bool flag);
    static void ToggleOjectActive(Object* obj, bool flag) { SetActive(obj, flag); }
    static void ToggleOjectActive(const std::vector<Ref<Object>>& list, bool flag) { SetActive(list, flag); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LogClick(const std::string& detail) const;
};

/// Opens that panel at a tap.
class InterstitalHouseAdPanelButton : public Component, public PointerHandler {
public:
    static void Describe(Description<InterstitalHouseAdPanelButton>& d);

    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnPointerClick(const Pointer&) override;
};

/// A retired kind of banner: it complains of being in a scene, and switches itself off.
class houseadnew : public SDKComponent {
public:
    static void Describe(Description<houseadnew>& d);

    Ref<Image> image;
    std::string bannerUrl;

    /// Asks the banner's address for the link, and opens that.
    void OnClick();
    void OnCreate() override;

private:
    Routine OpenLink();
};

}  // namespace nextstop
