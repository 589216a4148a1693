#pragma once

#include "platform/gui/Markers.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Flare.h"
#include "platform/render/effects/LightProjector.h"

namespace nextstop {

/// A warning beacon: its flare pulses red.
class AlarmLamp : public Component {
public:
    static void Describe(Description<AlarmLamp>& d);

    /// The one on its own object, unless given.
    Ref<Flare> light;

    void OnFirstFrame() override;
};

/// Runs its renderer's colour through red, green and yellow.
class ColorDoor : public Component {
public:
    static void Describe(Description<ColorDoor>& d);

    std::shared_ptr<Material> mat;

    void OnFirstFrame() override;
};

/// A street lamp whose pool of light is on only while some camera sees the lamp.
class LampCull : public Component, public VisibilityListener {
public:
    static void Describe(Description<LampCull>& d);

    Ref<LightProjector> light;

    void OnFirstFrame() override { light->SetEnabled(false); }
    void OnBecameVisible() override { light->SetEnabled(true); }
    void OnBecameInvisible() override { nextstop::SetEnabled(light, false); }
};

/// Runs its light through red, green and blue, and back.
class LightChange : public Component {
public:
    static void Describe(Description<LightChange>& d);

    Ref<Light> slight;

    void OnFirstFrame() override;
};

/// A sign that dims and brightens.
class Pai : public Component, public MarkerSource {
public:
    static void Describe(Description<Pai>& d);
    /// Whether an authoring view should mark such signs.
    static bool& show();

    std::shared_ptr<Material> mat;

    void OnFirstFrame() override;
    void DrawMarkers(Markers& markers) const override;
};

}  // namespace nextstop
