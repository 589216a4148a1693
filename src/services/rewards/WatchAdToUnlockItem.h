#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// The pop-up that offers an item for coins or for a video. There is one at a time; it answers by a message to the
/// object that opened it, and closes.
class WatchAdToUnlockItem : public SDKComponent {
public:
    static void Describe(Description<WatchAdToUnlockItem>& d);

    /// `itemtext` is the price.
    static void AddInfo(Object* target, const std::string& info, const std::string& itemtext,
                        const std::string& buyFunction, const std::string& watchadFunction);
    static Ref<WatchAdToUnlockItem>& sington();

    Ref<Text> info, itembuyText;
    Ref<Object> body;
    Ref<Object> messTarget;
    std::string buyFunction, watchadFunction;
    Ref<Image> buttonimage;
    std::shared_ptr<Texture> noad, havead;

    void OnBuy() { Answer(buyFunction); }
    void OnWatchAd();
    void OnRewardAdCompleted() override { Answer(watchadFunction); }
    void Close() { Destroy(object()); }

    void OnFrame() override;

private:
    void Answer(const std::string& message);
};

}  // namespace nextstop
