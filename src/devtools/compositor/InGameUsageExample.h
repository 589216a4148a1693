#pragma once

#include "devtools/compositor/LayeredMap.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Shows two layered maps on the mesh beside it.
class LayeredSurface : public Component {
public:
    static void Describe(Description<LayeredSurface>& d);

    std::shared_ptr<LayeredMap> diffuse, reflection;

    void OnCreate() override;
};

/// The compositor's demo: a click picks a region of a model, and a window changes that region's paint and finish.
class InGameUsageExample : public Component, public GuiClient {
public:
    static void Describe(Description<InGameUsageExample>& d);

    std::shared_ptr<Texture> Logo;
    std::shared_ptr<LayeredMap> DiffuseLayeredMap, ReflectionLayeredMap;
    /// Paints each region in a colour of its own. The three maps' layers for one region share a mask.
    std::shared_ptr<LayeredMap> Layout;
    /// -1 is none.
    int SelectedLayoutLayer = -1, SelectedDiffuseLayer = -1, SelectedReflectionLayer = -1;
    /// 1 at a press, 0 again at a drag, and one more at the release: only a click reaches 2.
    int NeedSelect = 0;
    Rect EditorRect = Rect::At({5, 5}, {180, 180});

    void OnCreate() override { ShowGui(*this); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    /// In the editor, saves the edited maps that have an OutputPath and AutoSaveOnClose.
    void OnDestroy() override;

private:
    void ClearSelection() { SelectedLayoutLayer = SelectedDiffuseLayer = SelectedReflectionLayer = -1; }
    void SelectAt(Vec2 screenPoint);
    void FollowClick();
    void ShowEditor(Gui& gui);
};

}  // namespace nextstop
