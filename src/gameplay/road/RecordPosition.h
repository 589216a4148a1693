#pragma once

#include "gameplay/guide/MissionHandle.h"
#include "platform/gui/Markers.h"
#include "platform/physics/Listeners.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Layers.h"

namespace nextstop {

/// A checkpoint: it remembers its place and which way it was passed, so that a vehicle can be put back there.
class RecordPosition : public Component, public TriggerListener, public MarkerSource {
public:
    static void Describe(Description<RecordPosition>& d);
    /// The bearing on the ground from `p2` to `p1`, in radians from +X towards +Z.
    static float GetAngle(Vec3 p1, Vec3 p2);

    Vec3 pos{0};
    bool isForward = false;
    Vec3 rota{0};
    int NowIndex = 0;
    // How an authoring view should show it.
    Color color = kWhite;
    std::shared_ptr<Mesh> mesh;
    Ref<MissionHandle> mission;
    /// It records only when this names exactly one layer.
    LayerMask triggerLayer;

    void RecordPos(Ref<Object> target);
    void SetToPos(Ref<Object> target) const;
    void CopyToPos(Ref<Object> target);
    void CopyInfo(Ref<RecordPosition> info);
    /// Whether the mission's target lies ahead of the checkpoint; false when there is none.
    bool CheckAngle();

    void OnTriggerEnter(Collider& other) override;
    void DrawMarkers(Markers& markers) const override;
};

}  // namespace nextstop
