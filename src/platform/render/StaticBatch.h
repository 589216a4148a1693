#pragma once

#include "platform/render/MeshRenderer.h"

namespace nextstop {

/// Merges the static mesh renderers on and under `root` into a few batches, by neighbourhood. Each can still be
/// switched off or destroyed afterwards.
void CombineStatic(Object& root);

/// Neighbouring static renderers, culled together and drawn with one call for each material. The renderers own it.
class StaticBatch : public Drawable {
public:
    static void Combine(const std::vector<MeshRenderer*>& renderers);

    void Join(const MeshRenderer& member);
    void Leave(const MeshRenderer& member);

    Bounds WorldBounds() const override { return bounds_; }
    int Layer() const override { return members_.front()->Layer(); }
    void Submit(DrawList& list) const override;

private:
    struct Merged {
        Mesh mesh;
        Materials materials;
    };
    Merged Merge(bool far) const;

    std::vector<const MeshRenderer*> members_;
    Bounds bounds_;
    /// Where the members' far versions take over; the most cautious of them decides.
    std::optional<float> farDistance_;
    /// Near and far, each merged when it is first drawn.
    mutable std::array<std::optional<Merged>, 2> merged_;
};

}  // namespace nextstop
