/*
 * Draws the left-hand panels and the scene markers, and carries out button presses on a later
 * frame. A button queues a closure through Later, and OnFrame runs it outside the tree walk that
 * drew it. A thrown message ends up in status_, which ShowTools prints. A click in the tree sets
 * the selection, which decides whether the right-hand panel and the axis lines are drawn.
 */
#include "devtools/inspector/Inspector.h"

#include "core/time/TimeManager.h"
#include "devtools/inspector/Authoring.h"
#include "platform/gui/Markers.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"

namespace nextstop {
namespace {

constexpr float kTreeWidth = 290, kToolsHeight = 150, kSelectionWidth = 390;

}  // namespace

void Inspector::Describe(Description<Inspector>& d) {
    d.Field("visible", &Inspector::visible).Field("showMarkers", &Inspector::showMarkers);
    d.State("selected", &Inspector::selected)
        .State("templatePath", &Inspector::templatePath)
        .ReadOnly("status", &Inspector::status_);
    d.Method("OpenTemplate", &Inspector::OpenTemplate)
        .Method("SaveTemplate", &Inspector::SaveTemplate)
        .Method("PlaceTemplate", &Inspector::PlaceTemplate);
}

void Inspector::Open() {
    CreateKeptObject("Inspector").Add<Inspector>();
}

void Inspector::OpenTemplate() {
    selected = GetTemplate(templatePath);
    AddOnce(openTemplates_, selected);
}

void Inspector::SaveTemplate() {
    // From the button this runs inside OnFrame's try, so the message becomes the status line.
    if (!selected) throw std::runtime_error("select what to save");
    // A selection deep inside a template is saved from the template's root, so the whole template
    // is written.
    const Object& root = selected->IsTemplate() ? selected->Root() : *selected;
    status_ = "Saved " + Authoring::SaveTemplate(root, templatePath).string();
}

void Inspector::PlaceTemplate() {
    selected = Instantiate(templatePath);
}

void Inspector::OnFrame() {
    if (Input::KeyDown("F1")) visible = !visible;
    // The queue is emptied before it is walked, so an action that calls Later adds to a fresh list
    // and runs on the next frame.
    for (const auto& action : std::exchange(actions_, {})) {
        try {
            status_.clear();
            action();
        } catch (const std::exception& error) {
            status_ = error.what();
        }
    }
}

void Inspector::OnGui(Gui& gui) {
    if (!visible) return;
    if (showMarkers) ShowMarkers(gui);
    const Vec2 screen = gui.Size();
    gui.Box({{0, 0}, {kTreeWidth, kToolsHeight}}, [&] { gui.Compact([&] { ShowTools(gui); }); });
    // Boxes are given by two corners: this one runs from y 154 to the bottom of the screen.
    gui.Box({{0, kToolsHeight + 4}, {kTreeWidth, screen.y}}, [&] {
        gui.Compact([&] {
            for (Object* root : openTemplates_) {
                // An entry can be empty once its template is gone.
                if (root) ShowTree(gui, *root);
            }
            for (Object* root : std::vector(RootObjects())) ShowTree(gui, *root);
        });
    });
    if (selected) gui.Box({{screen.x - kSelectionWidth, 0}, screen}, [&] { gui.Compact([&] { ShowSelection(gui); }); });
}

void Inspector::ShowTools(Gui& gui) {
    if (gui.Toggle("Hold time", holdsTime_)) {
        holdsTime_ ? TimeManager::FreezeTime(&object()) : TimeManager::UnFreezeTime(&object());
    }
    gui.SameLine();
    gui.Toggle("Markers", showMarkers);
    gui.Row("Template", true, [&] { gui.TextField("##path", templatePath); });
    if (gui.Button("Open")) Later([this] { OpenTemplate(); });
    gui.SameLine();
    if (gui.Button("Place")) Later([this] { PlaceTemplate(); });
    gui.SameLine();
    if (gui.Button("Save")) Later([this] { SaveTemplate(); });
    gui.Label(status_);
}

void Inspector::ShowTree(Gui& gui, Object& node) {
    // Recursion sits in the body handed to Branch; a childless node hands over none.
    const Gui::Body children = [&] {
        for (Object* child : node.Children()) ShowTree(gui, *child);
    };
    const std::string path = TemplatePathOf(node);
    // Siblings may share a name, so the id tells their rows apart.
    gui.Scope(node.Id(), [&] {
        const std::string label = path.empty() ? node.name : "template:" + path;
        if (gui.Branch(label, selected == &node, !node.IsActiveSelf(), node.Children().empty() ? nullptr : children)) {
            selected = node;
        }
    });
}

void Inspector::ShowMarkers(Gui& gui) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Markers markers(gui, *camera);
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (const auto* source = dynamic_cast<const MarkerSource*>(component.Get())) source->DrawMarkers(markers);
    }
    // Objects laid out by a rectangle get no axis lines.
    if (!selected || selected->transform().HasRect()) return;
    const Transform& pose = selected->transform();
    // Each axis doubles as its line's colour, so (1, 0, 0) is drawn red.
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        markers.Line(pose.Position(), pose.Position() + pose.DirectionToWorld(axis) * 2.0f,
                     {axis.x, axis.y, axis.z, 1});
    }
}

}  // namespace nextstop
