/*
 * Keeps enabled skies in the stage's list, the latest at the end, and exposes the fields of the
 * nested `look` as if they were the component's own.
 */
#include "platform/render/Sky.h"

#include "platform/render/Stage.h"

namespace nextstop {

void Sky::Describe(Description<Sky>& d) {
    const auto field = [&](const char* name, auto member) {
        // Returns a reference into `look`, so that a write through it reaches the sky; a plain
        // `auto` would return a copy.
        d.Field(
            name, [member](Sky & sky) -> auto& { return sky.look.*member; });
    };
    field("zenith", &SkyLook::zenith);
    field("horizon", &SkyLook::horizon);
    field("ambient", &SkyLook::ambient);
    field("bounce", &SkyLook::bounce);
    field("hazeStart", &SkyLook::hazeStart);
    field("hazeEnd", &SkyLook::hazeEnd);
    field("clouds", &SkyLook::clouds);
    field("cloudColor", &SkyLook::cloudColor);
    field("skyline", &SkyLook::skyline);
    field("skylineColor", &SkyLook::skylineColor);
    field("skylineHeight", &SkyLook::skylineHeight);
}

void Sky::OnEnable() {
    State<Stage>().skies.push_back(this);
}

void Sky::OnDisable() {
    std::erase(State<Stage>().skies, this);
}

}  // namespace nextstop
