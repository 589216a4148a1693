#pragma once

#include "platform/canvas/Appearance.h"
#include "platform/canvas/Pointer.h"
#include "platform/scene/Event.h"

namespace nextstop {

/// Something the player operates. It darkens and dips while it is held, and is grey while it is not interactable.
/// The dip is drawn only: it leaves the transform to tweens.
class Control : public Component, public PointerHandler, public AppearanceModifier {
public:
    static void Describe(Description<Control>& d);

    bool interactable = true;
    /// Its size and its tint while it is held.
    float pressedScale = 1;
    Color pressedTint;
    /// The sound group played when a tap takes effect; empty for none.
    std::string clickSound = "Menu_Click01";

    /// Running, interactable, and under no canvas group that is not.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void Modify(Appearance& appearance) const override;

protected:
    void PlayClickSound() const;

private:
    /// 1 while held; it swings back through 0 after the release.
    float PressDepth() const;

    bool pressed_ = false;
    double releasedAt_ = -1e9;  ///< real time
};

}  // namespace nextstop
