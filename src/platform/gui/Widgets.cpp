/*
 * Runs Dear ImGui for a frame and turns what it draws into the game's own shapes. Wake opens the
 * frame and feeds it the input, Note records labels while controls are being made, and Finish
 * renders, converts the triangles and closes the frame. The flag awake_ links them: a frame
 * without Wake draws nothing and leaves no items or panels. ImGui counts in units from the top
 * left, 720 to the screen's height, while the input and the shapes use pixels from the lower left,
 * so every position passes through scale_ and a flip of y.
 */
#include "platform/gui/Widgets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <utility>

#include "platform/app/Clock.h"
#include "platform/app/State.h"
#include "platform/canvas/text/Fonts.h"
#include "platform/input/InputState.h"

namespace nextstop {
namespace {

// In GUI units. On a screen 1440 pixels high a unit is 2 pixels, so the text is 40 pixels tall,
// just the size it is rasterised at.
constexpr float kFontSize = 20;
/// The font is rasterised this many times larger, for large screens.
constexpr float kFontDetail = 2;

constexpr std::pair<ImGuiKey, std::string_view> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, "Left"},     {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_Home, "Home"},          {ImGuiKey_End, "End"},
    {ImGuiKey_Delete, "Delete"},      {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Backspace, "Backspace"}};

Vec2 FromIm(ImVec2 vector) {
    return {vector.x, vector.y};
}

void SetStyle(ImGuiStyle& style) {
    style.WindowRounding = 10;
    style.FrameRounding = style.GrabRounding = 6;
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    style.FramePadding = {10, 6};
    style.ItemSpacing = {8, 6};
    // Smooth edges are made of colour gradients, and the painter gives a triangle one colour.
    style.AntiAliasedFill = style.AntiAliasedLines = false;
    style.Colors[ImGuiCol_WindowBg] = ImColor(0x16, 0x23, 0x4a, 0xe6);
    style.Colors[ImGuiCol_Button] = ImColor(0x23, 0x85, 0xee);
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = ImColor(0x16, 0x5f, 0xc0);
    style.Colors[ImGuiCol_CheckMark] = style.Colors[ImGuiCol_SliderGrab] = ImColor(0xff, 0xb4, 0x1e);
}

}  // namespace

void Widgets::Create() {
    // The deleter is stored here, so the header gets by with a forward declaration of
    // ImGuiContext.
    context_.reset(ImGui::CreateContext(), ImGui::DestroyContext);
    ImGui::SetCurrentContext(context_.get());
    SetStyle(ImGui::GetStyle());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // KeyMap gives each key's index in KeysDown. Mapping a key to itself lets Feed write
    // KeysDown[key] directly.
    for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

    io.Fonts->AddFontFromFileTTF(FontFile("Bold").c_str(), kFontSize * kFontDetail);
    // Undoes the enlargement: 40 rasterised units times 1/2 are 20 again.
    io.FontGlobalScale = 1 / kFontDetail;
    unsigned char* bytes = nullptr;
    Pixels size;
    io.Fonts->GetTexDataAsRGBA32(&bytes, &size.x, &size.y);
    const auto* pixels = reinterpret_cast<const Rgba8*>(bytes);
    font_.emplace(Bitmap{size, {pixels, pixels + size.x * size.y}}, TextureSettings{.mipmaps = false});
    // ImGui hands this pointer back as each command's TextureId, and Finish casts it to a Texture.
    // It holds only while font_ keeps its value and this object stays where it is.
    io.Fonts->SetTexID(&*font_);
}

void Widgets::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    const InputState& input = State<InputState>();
    // ImGui wants a time step above zero, even when the clock has not moved.
    io.DeltaTime = std::max(Clock::RealDelta(), 1e-4f);
    io.MousePos = {input.pointerPosition.x / scale_, kHeight - input.pointerPosition.y / scale_};
    io.MouseWheel = input.wheel.y;
    // A touch is listed in the frame it ends too, so the briefest tap is seen as a press.
    io.MouseDown[0] = !input.touches.empty();
    // KeyDown is asked as well, because a key pressed and let go within one frame is no longer
    // held by now.
    for (const auto& [key, name] : kEditingKeys) io.KeysDown[key] = Input::Key(name) || Input::KeyDown(name);
    for (const DeviceEvent& event : input.events) {
        if (const auto* typing = std::get_if<TypingEvent>(&event)) io.AddInputCharactersUTF8(typing->text.c_str());
    }
}

void Widgets::Wake(Vec2 screenSize) {
    if (std::exchange(awake_, true)) return;
    if (!context_) Create();
    ImGui::SetCurrentContext(context_.get());
    // At 1920 by 1080 the scale is 1.5 and the display is 1280 by 720 units. It must be set before
    // Feed, which divides the pointer's position by it.
    scale_ = screenSize.y / kHeight;
    ImGui::GetIO().DisplaySize = {screenSize.x / scale_, kHeight};
    Feed();
    items_.clear();
    ImGui::NewFrame();
}

void Widgets::Note(std::string_view text) {
    // A control scrolled or clipped out of view is not listed.
    if (!ImGui::IsItemVisible()) return;
    const Vec2 center = (FromIm(ImGui::GetItemRectMin()) + FromIm(ImGui::GetItemRectMax())) / 2.0f;
    // ImGui hides a label's part from "##" on, so "Play##2" is noted as "Play". Without the mark,
    // find gives npos and the whole text is kept.
    items_.push_back({std::string(text.substr(0, text.find("##"))), ToScreen(center)});
}

void Widgets::Finish(ShapeList& list) {
    panels_.clear();
    // Read before awake_ is cleared below. The test of awake_ comes first, since before the first
    // Wake there is no context to ask.
    wantsTyping_ = awake_ && ImGui::GetIO().WantTextInput;
    if (!std::exchange(awake_, false)) return items_.clear();

    ImGui::Render();
    const auto toScreen = [&](const ImRect& rect) {
        // The flip of y makes ImGui's bottom left the least corner: at scale 1, a box from y 100
        // to 200 becomes 520 to 620.
        return Rect{ToScreen(FromIm(rect.GetBL())), ToScreen(FromIm(rect.GetTR()))};
    };
    for (const ImGuiWindow* window : context_->Windows) {
        if (window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs))
            panels_.push_back(toScreen(window->Rect()));
    }
    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (const ImDrawList* shapes : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        for (const ImDrawCmd& command : shapes->CmdBuffer) {
            const Clip clip{toScreen(command.ClipRect)};
            const auto corner = [&](unsigned index) {
                const ImDrawVert& vertex = shapes->VtxBuffer[shapes->IdxBuffer[int(command.IdxOffset + index)]];
                // ImGui packs red into the lowest byte, then green, blue and alpha, so the shifts
                // bring each channel down to the low byte.
                const Rgba8 color(vertex.col, vertex.col >> 8, vertex.col >> 16, vertex.col >> 24);
                return ShapeList::Vertex{ToScreen(FromIm(vertex.pos)), FromIm(vertex.uv), color};
            };
            // The index list holds separate triangles, three indices to each.
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                list.AddFan({static_cast<const Texture*>(command.TextureId), clip},
                            std::array{corner(i), corner(i + 1), corner(i + 2)});
            }
        }
    }
}

// Tests the panels of the last Finish, so controls made since then do not count yet.
bool Widgets::Covers(Vec2 point) const {
    return std::ranges::any_of(panels_, [&](const Rect& panel) { return panel.Contains(point); });
}

}  // namespace nextstop
