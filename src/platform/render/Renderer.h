#pragma once

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// For a component that wants to know when the renderer on its object comes into some camera's view, and leaves all.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

/// A component that is drawn while it runs.
class Renderer : public Component, public Drawable {
public:
    static void Describe(Description<Renderer>& d);

    /// Whether a camera has it in view. It is worked out from the cameras, so it holds in frames that are not drawn.
    bool IsVisible() const;

    int Layer() const override { return object().layer; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace nextstop
