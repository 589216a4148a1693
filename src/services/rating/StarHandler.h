#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/render/gl/Texture.h"

namespace nextstop {

/// The message box's rate face: a row of stars, any of which leads to the store, and two ways out.
class StarHandler : public Component {
public:
    static void Describe(Description<StarHandler>& d);

    std::string menuAnalyticsName = "rating";
    /// Its children are the stars, in order.
    Ref<Object> StarRoot;
    std::shared_ptr<Texture> SelectedSprite, UnselectedSprite;

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void HoverStar(int id) { ShowUpTo(id, SelectedSprite); }
    void HoverExitStar(int id) { ShowUpTo(id, UnselectedSprite); }
    void LogButtonClickEvent(const std::string& buttonType) const;

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void ShowUpTo(int id, const std::shared_ptr<Texture>& sprite) const;
};

class StarButton : public Component, public PointerHandler {
public:
    static void Describe(Description<StarButton>& d) {
        d.State("ID", &StarButton::ID).State("Handler", &StarButton::Handler);
    }

    int ID = 0;
    Ref<StarHandler> Handler;

    void OnPointerClick(const Pointer&) override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
};

}  // namespace nextstop
