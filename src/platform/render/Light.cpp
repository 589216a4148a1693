/*
 * Keeps running lights in the stage's list: enabling appends a plain pointer and disabling takes
 * it out, so a light must be disabled before it is destroyed.
 */
#include "platform/render/Light.h"

#include "platform/render/Stage.h"

namespace nextstop {

void Light::Describe(Description<Light>& d) {
    d.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

void Light::OnEnable() {
    State<Stage>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(State<Stage>().lights, this);
}

}  // namespace nextstop
