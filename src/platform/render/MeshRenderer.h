#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace nextstop {

class StaticBatch;

using Materials = std::vector<std::shared_ptr<Material>>;

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& d);

    std::shared_ptr<Mesh> mesh;
    /// Beyond this distance the mesh's far version is drawn, if it has one.
    float farDistance = 70;
    /// A promise that it never moves and keeps its mesh, which lets CombineStatic merge it with its neighbours.
    bool isStatic = false;

    /// One for each section of the mesh: those given, and for the rest those that the model file names.
    Materials SharedMaterials() const;
    void SetSharedMaterials(Materials materials);
    /// The first material, replaced at the first call by a copy that no other renderer shows.
    std::shared_ptr<Material> OwnMaterial();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class StaticBatch;

    /// Of the mesh or of its far version.
    const Materials& MaterialsOf(const Mesh& shown) const;
    void SetBatch(std::shared_ptr<StaticBatch> batch);

    /// What has been worked out for one mesh.
    struct Derived {
        std::shared_ptr<Mesh> mesh;
        Materials near, far;
        Bounds bounds;
        std::optional<uint32_t> boundsVersion;
    };
    Derived& Fresh() const;

    Materials materials_;
    std::shared_ptr<Material> own_;
    std::shared_ptr<StaticBatch> batch_;
    mutable Derived derived_;
};

}  // namespace nextstop
