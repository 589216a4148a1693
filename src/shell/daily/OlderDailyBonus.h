#pragma once

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// One day of the older daily window.
class DayItem : public Component {
public:
    static void Describe(Description<DayItem>& d);

    Ref<Text> day, money;
    /// Shown until the day is taken, and after.
    Ref<Image> image, hasImage;
    int coins = 0;
    /// Keeps the amount a surprise.
    bool hideMoney = false;
    Ref<Animator> showAnimator;
    std::shared_ptr<AudioClip> sound;
    Ref<AudioSource> getCoinsAudio;

    void SetToHasGet();
    void SetToNoGet() {}
    /// Marks it as today's, and pays a moment later.
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound() { getCoinsAudio->Play(); }

    void OnCreate() override;

private:
    std::string Amount() const { return fmt::format("+{}", coins); }
};

/// The older daily window, which pays by itself when it is first shown on a day. No scene of the game holds it.
class DailyBonusCtrl : public Component {
public:
    static void Describe(Description<DailyBonusCtrl>& d);
    static bool IsGot();

    std::vector<Ref<DayItem>> list;
    /// The length of a streak.
    int days = 5;
    Ref<Object> closeButton;

    void ShowWindow();
    void FreashData();
    void ShowCloseButton() { SetActive(closeButton, true); }
    void Close() { Destroy(object()); }

    void OnFirstFrame() override;
};

}  // namespace nextstop
