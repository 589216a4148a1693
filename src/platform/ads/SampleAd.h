#pragma once

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Lettering.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// The face of one of the local provider's ads: a banner, an interstitial or a rewarded clip.
class SampleAd : public Component {
public:
    /// An invented advertiser.
    struct Creative {
        static void Describe(Description<Creative>& d);

        std::string icon, headline, line;
        Color color = kWhite;
    };

    static void Describe(Description<SampleAd>& d);

    Ref<Image> backdrop;
    Ref<Icon> icon;
    Ref<Text> headline, line;
    /// The rest is for a clip only.
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<Object> rays, whilePlaying, whenOver;

    /// Takes the creative of that turn; they come round in order.
    void Dress(int turn);
    /// The application is paused under a clip, so no tween can move it.
    void ShowProgress(float seconds, float length);

    void Click();
    void Close();
};

}  // namespace nextstop
