/*
 * Builds rows, trees and sections by changing ImGui's state, running the caller's body and
 * restoring the state. Within handles the restoring wherever something was pushed around a body.
 * Numbers, Choice and Entry have fixed hidden names, so they depend on the ID that Row or Scope
 * pushes to tell one from another.
 */
#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/gui/Gui.h"
#include "platform/gui/Widgets.h"

// The controls that editors need: trees, sections and labelled rows.
namespace nextstop {
namespace {

/// ImGui's stacks must be left as they were found, also when a body throws.
template <class Leave>
void Within(const Gui::Body& body, Leave leave) {
    try {
        body();
    } catch (...) {
        // Runs `leave` before the exception travels on; the normal path runs it below, so it
        // happens once either way.
        leave();
        throw;
    }
    leave();
}

}  // namespace

void Gui::Line(Vec2 from, Vec2 to, Color color) {
    // A line belongs to no panel, so it may be the first thing drawn in a frame and has to call
    // Wake itself.
    widgets_.Wake(screenSize_);
    ImGui::GetBackgroundDrawList()->AddLine({from.x, from.y}, {to.x, to.y}, ImColor(color.r, color.g, color.b, color.a),
                                            2);
}

void Gui::Compact(const Body& body) {
    ImGui::SetWindowFontScale(0.75f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {6, 3});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {5, 3});
    ImGui::PushStyleVar(ImGuiStyleVar_IndentSpacing, 12);
    // The count must match the three style variables pushed above.
    Within(body, [] { ImGui::PopStyleVar(3); });
}

void Gui::Scope(int id, const Body& body) {
    ImGui::PushID(id);
    Within(body, ImGui::PopID);
}

bool Gui::Branch(const std::string& text, bool selected, bool dimmed, const Body& children) {
    const int flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth |
                      (selected ? ImGuiTreeNodeFlags_Selected : 0) | (children ? 0 : ImGuiTreeNodeFlags_Leaf);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(dimmed ? ImGuiCol_TextDisabled : ImGuiCol_Text));
    // The ID is the fixed word "branch", so a line keeps its folding when its text changes. Two
    // lines in the same scope would share that ID, which is why each needs a scope of its own.
    const bool open = ImGui::TreeNodeEx("branch", flags, "%s", text.c_str());
    // The colour is dropped before the children are drawn, so a dimmed parent does not dim them.
    ImGui::PopStyleColor();
    // A click on the arrow only folds or unfolds the line and does not choose it.
    const bool chosen = ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen();
    widgets_.Note(text);
    // ImGui reports a leaf as open too and expects its TreePop, so an empty body stands in when
    // there are no children.
    if (open)
        Within(
            children ? children : [] {}, ImGui::TreePop);
    return chosen;
}

void Gui::Section(const std::string& title, const Body& body) {
    const bool open = ImGui::CollapsingHeader(title.c_str());
    widgets_.Note(title);
    // A collapsing header pushes nothing, so there is nothing to restore if the body throws.
    if (open) body();
}

void Gui::Row(const std::string& label, bool editable, const Body& control) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    // Controls line up at 45% of the width unless the label is too long. At a width of 400, a
    // label of 100 puts its control at 180, and one of 200 pushes it to 216.
    ImGui::SameLine(std::max(ImGui::GetWindowContentRegionWidth() * 0.45f, ImGui::GetItemRectSize().x + 16));
    ImGui::PushID(label.c_str());
    ImGui::PushItemWidth(-1);
    ImGui::BeginDisabled(!editable);
    // The label is noted right after the control, while the row's ID and disabled state still
    // apply.
    Within(control, [&] {
        widgets_.Note(label);
        ImGui::EndDisabled();
        ImGui::PopItemWidth();
        ImGui::PopID();
    });
}

bool Gui::Numbers(std::span<float> numbers) {
    // A drag changes a number by 0.02 for each pixel, so 50 pixels make 1. The two null pointers
    // mean that there are no limits.
    return ImGui::DragScalarN("##numbers", ImGuiDataType_Float, numbers.data(), static_cast<int>(numbers.size()), 0.02f,
                              nullptr, nullptr, "%.3f");
}

bool Gui::Choice(const std::vector<std::string>& options, std::string& chosen) {
    if (!ImGui::BeginCombo("##choice", chosen.c_str())) return false;
    // `chosen` can change inside the loop, so the highlight and the answer both use the value from
    // before. Picking the current option again answers false.
    const std::string before = chosen;
    for (const std::string& option : options) {
        if (ImGui::Selectable(option.c_str(), option == before)) chosen = option;
        widgets_.Note(option);
    }
    ImGui::EndCombo();
    return chosen != before;
}

bool Gui::Entry(std::string& text) {
    return ImGui::InputText("##entry", &text, ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
}

}  // namespace nextstop
