/*
 * Works in two phases: Layout clears the shape lists and has the running clients fill them, and
 * DrawOverlay paints the controls and then the pictures over them. The layout still runs under a
 * full-screen ad, where only the painting is left out. While the system lives, the shared
 * PointerCover asks its widgets which points they cover.
 */
#include "platform/gui/GuiSystem.h"

#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace nextstop {
namespace {

/// A full-screen ad is a canvas, yet nothing of the game may lie over it: least of all a fade that it has paused.
bool IsUnderAd() {
    return Application::Current().IsHeldBy(PauseReason::FullScreenAd);
}

}  // namespace

GuiSystem::GuiSystem() {
    State<PointerCover>().covers = [this](Vec2 point) { return widgets_.Covers(point); };
}

GuiSystem::~GuiSystem() {
    // The function holds `this`, so it must not outlive the system.
    State<PointerCover>().covers = nullptr;
}

void GuiSystem::Add(Component& client) {
    // Adding a component again moves it to the end instead of listing it twice, and entries whose
    // component is gone are dropped on the way.
    std::erase_if(clients_, [&](const Ref<Component>& known) { return !known || known == &client; });
    clients_.emplace_back(client);
}

void ShowGui(Component& client) {
    State<GuiSystem>().Add(client);
}

bool IsOverGui(Vec2 screenPoint) {
    return State<GuiSystem>().Covers(screenPoint);
}

void GuiSystem::Run(Phase phase) {
    if (phase == Phase::Layout) AskClients();
    if (phase == Phase::DrawOverlay && !IsUnderAd()) {
        painter_.Paint(controls_);
        painter_.Paint(pictures_);
    }
}

void GuiSystem::AskClients() {
    controls_.Clear();
    pictures_.Clear();
    textures_.clear();
    Gui gui(widgets_, pictures_, textures_, Screen::Size());
    // Walks a copy, because a client may create another one in OnGui, and the ShowGui call would
    // change the list during the loop.
    for (const Ref<Component>& client : std::vector(clients_)) {
        if (!client || !client->IsRunning()) continue;
        // The cast throws for a component that is not a GuiClient, so it sits inside the guarded
        // call.
        Guarded(client->Type().name, [&] { dynamic_cast<GuiClient&>(*client).OnGui(gui); });
    }
    widgets_.Finish(controls_);
    if (std::exchange(typing_, widgets_.WantsTyping()) != typing_) State<Device>().WantTyping(typing_);
}

}  // namespace nextstop
