/*
 * Small components that act on their first frame or through operations called by name, each
 * independent of the others.
 */
#include "devtools/aids/Scratch.h"

#include "core/util/CorvialMethod.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"

namespace nextstop {

void GetColorData::Describe(Description<GetColorData>& d) {
    d.Field("nowColor", &GetColorData::nowColor)
        .Field("colordata", &GetColorData::colordata)
        .Method("GetColor", &GetColorData::GetColor);
}

void GetColorData::GetColor() {
    // The conversion to integers drops the fraction, so 0.5 becomes 127, not 128. The alpha of
    // nowColor is ignored.
    const glm::ivec3 bytes(Vec3(nowColor.r, nowColor.g, nowColor.b) * 255.0f);
    colordata = fmt::format("{},{},{},255", bytes.r, bytes.g, bytes.b);
}

void DemoScript1::Describe(Description<DemoScript1>& d) {
    d.Field("includeInactive", &DemoScript1::includeInactive)
        .Field("targetTypeName", &DemoScript1::targetTypeName)
        .Field("list", &DemoScript1::list)
        .Field("current", &DemoScript1::current)
        .Method("GetComponentList", &DemoScript1::GetComponentList);
}

void DemoScript1::GetComponentList() {
    current = CorvialMethod::GetComponentInChildren(object(), targetTypeName, includeInactive);
    list = CorvialMethod::GetComponentsInChildren(object(), targetTypeName, includeInactive);
}

void Ctrl::OnFirstFrame() {
    object().Require<RigidBody>().velocity = {10, 0, 0};
}

// The destruction must be immediate: the loop ends only when the search finds nothing, and a tree
// left until later would be found again without end.
void Dontde::sas() {
    while (Object* tree = FindObject("Tree")) DestroyNow(*tree);
}

}  // namespace nextstop
