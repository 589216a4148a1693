#pragma once

#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// The authoring editor: the hierarchy, fields and operations of the running game and of opened templates, all read
/// from the components' descriptions. F1 hides and shows it.
class Inspector : public Component, public GuiClient {
public:
    static void Describe(Description<Inspector>& d);

    /// Puts one over the game, for the rest of the run.
    static void Open();

    bool visible = true;
    bool showMarkers = true;
    Ref<Object> selected;
    /// What "Open" opens and "Save" saves to.
    std::string templatePath;

    /// Lists the template beside the scene, and selects it. Nothing runs in it, but new copies take on its changes.
    void OpenTemplate();
    /// Saves the opened template that the selection is in; a selection in the scene is saved as a template by itself.
    void SaveTemplate();
    /// Puts a copy of the template into the scene.
    void PlaceTemplate();

    void OnCreate() override { ShowGui(*this); }
    void OnFrame() override;
    void OnGui(Gui& gui) override;

private:
    void ShowTools(Gui& gui);
    void ShowTree(Gui& gui, Object& object);
    void ShowSelection(Gui& gui);
    void ShowComponent(Gui& gui, Component& component);
    void ShowField(Gui& gui, Entity& entity, const FieldInfo& field);
    void ShowOperations(Gui& gui, Component& component);
    void ShowAdding(Gui& gui);
    void ShowMarkers(Gui& gui) const;

    /// Keeps an action for the next frame, when no list that it may change is being walked. Its outcome is shown.
    void Later(std::function<void()> action) { actions_.push_back(std::move(action)); }

    std::vector<Ref<Object>> openTemplates_;
    std::vector<std::function<void()>> actions_;
    std::string status_;
    std::string typeFilter_;
    std::string arguments_;
    bool holdsTime_ = false;
};

}  // namespace nextstop
