/*
 * Chooses which mesh and materials a renderer shows, and hands them to a draw list or to a static
 * batch. What follows from the mesh is cached in `derived_`, which Fresh rebuilds when the mesh
 * pointer differs. A renderer is either in the stage's own list or in a batch, and SetBatch moves
 * it between the two.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/StaticBatch.h"
#include "platform/render/draw/DrawList.h"

namespace nextstop {

void MeshRenderer::Describe(Description<MeshRenderer>& d) {
    d.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh,
               [](MeshRenderer& self, std::shared_ptr<Mesh> mesh) {
                   // Leaves the batch while the old mesh is still in place, the one it joined
                   // with.
                   self.SetBatch(nullptr);
                   self.mesh = std::move(mesh);
               })
        .Field(
            "materials", [](MeshRenderer& self) { return self.materials_; }, &MeshRenderer::SetSharedMaterials)
        .Field("farDistance", &MeshRenderer::farDistance)
        .Field("isStatic", &MeshRenderer::isStatic)
        .ReadOnly("sharedMaterials", &MeshRenderer::SharedMaterials);
}

MeshRenderer::Derived& MeshRenderer::Fresh() const {
    // Only the mesh is compared, so a change of materials must reset `derived_` itself. The cache
    // shares ownership of its mesh, so a new mesh cannot turn up at the same address and pass for
    // the old one.
    if (derived_.mesh == mesh) return derived_;
    Derived fresh{mesh};
    if (!mesh) return derived_ = fresh;

    const std::vector<Mesh::Section>& sections = mesh->Sections();
    for (size_t i = 0; i < sections.size(); ++i) {
        // With materials {A, null} and three sections, the first shows A and the other two the
        // materials that the model file names.
        const bool given = i < materials_.size() && materials_[i];
        fresh.near.push_back(given ? materials_[i] : Resources::Get<Material>(sections[i].material));
    }
    for (const Mesh::Section& section : mesh->far ? mesh->far->Sections() : std::vector<Mesh::Section>()) {
        // Sections are paired by the model file's material name, not by position, so a material
        // given for the near mesh shows on the far one too.
        const auto twin = std::ranges::find(sections, section.material, &Mesh::Section::material);
        fresh.far.push_back(twin != sections.end() ? fresh.near[twin - sections.begin()]
                                                   : Resources::Get<Material>(section.material));
    }
    return derived_ = std::move(fresh);
}

const Materials& MeshRenderer::MaterialsOf(const Mesh& shown) const {
    return &shown == mesh.get() ? Fresh().near : Fresh().far;
}

Materials MeshRenderer::SharedMaterials() const {
    return mesh ? Fresh().near : materials_;
}

void MeshRenderer::SetSharedMaterials(Materials materials) {
    materials_ = std::move(materials);
    // Must precede SetBatch, which may enable the renderer again and so call Fresh.
    derived_ = {};
    SetBatch(nullptr);
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() {
    Materials materials = SharedMaterials();
    if (materials.empty()) materials.emplace_back();
    // Copies again if another first material has been set since. With no material to copy, it
    // starts from a default one.
    if (!own_ || materials[0] != own_) {
        materials[0] = own_ = std::make_shared<Material>(materials[0] ? *materials[0] : Material());
        SetSharedMaterials(std::move(materials));
    }
    return own_;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    Derived& derived = Fresh();
    // The version is empty after a rebuild, so a new mesh gets new bounds even if the object has
    // not moved.
    if (derived.boundsVersion != transform().Version()) {
        derived.boundsVersion = transform().Version();
        derived.bounds = mesh->bounds.Transformed(transform().Matrix());
    }
    return derived.bounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    const Bounds bounds = WorldBounds();
    const Mesh& shown = mesh->far && bounds.DistanceTo(list.view.eye) > farDistance ? *mesh->far : *mesh;
    list.AddMesh(shown, MaterialsOf(shown), transform().Matrix(), bounds);
}

void MeshRenderer::SetBatch(std::shared_ptr<StaticBatch> batch) {
    if (batch == batch_) return;
    // OnDisable and OnEnable both go by `batch_`: the first must still see the old one to leave
    // it, the second the new one to join it.
    if (IsRunning()) OnDisable();
    batch_ = std::move(batch);
    if (IsRunning()) OnEnable();
}

void MeshRenderer::OnEnable() {
    Fresh();  // A missing material is reported here, once, and not in every frame.
    batch_ ? batch_->Join(*this) : Renderer::OnEnable();
}

void MeshRenderer::OnDisable() {
    batch_ ? batch_->Leave(*this) : Renderer::OnDisable();
}

}  // namespace nextstop
