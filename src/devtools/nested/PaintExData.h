/*
 * Carries a colour text and a gloss through capture and rebuild, and applies both to the
 * renderer's own material on the first frame.
 */
#pragma once

#include "devtools/nested/NestedPrefabExData.h"
#include "platform/render/MeshRenderer.h"

namespace nextstop {

/// A settings class to copy from: the paint of the workbench's blocks.
class PaintExData : public NestedPrefabExData {
public:
    static void Describe(Description<PaintExData>& d) {
        d.Base<NestedPrefabExData>().Field("paint", &PaintExData::paint).Field("gloss", &PaintExData::gloss);
    }

    std::string paint = "#ffffff";
    float gloss = 0;

    void GetExData() override {
        NestedPrefabExData::GetExData();
        // The names must equal those in Describe, because SetExData looks fields up by them.
        RegisterValue(paint, "paint");
        RegisterValue(gloss, "gloss");
    }

    void OnFirstFrame() override {
        Material& material = *object().Require<MeshRenderer>().OwnMaterial();
        material.color = FromValue<Color>(paint);
        material.gloss = gloss;
    }
};

}  // namespace nextstop
