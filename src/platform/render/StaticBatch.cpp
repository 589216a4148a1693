/*
 * Sorts static mesh renderers into square cells and merges the meshes of a cell into world-space
 * geometry, drawn with one call for each material. Members join and leave one at a time, and each
 * change throws the merged meshes away. The next Submit builds the version it needs, near or far,
 * from the members of that moment.
 */
#include "platform/render/StaticBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/Stage.h"
#include "platform/render/draw/DrawList.h"

namespace nextstop {
namespace {

/// Metres. Smaller cells cull more triangles and cost more draw calls.
constexpr float kCellSize = 44;

/// The triangles of one material, in world space.
struct Pile {
    std::shared_ptr<Material> material;
    std::vector<uint32_t> indices;
};

}  // namespace

void CombineStatic(Object& root) {
    // Counting cells from the root's centre makes a 130 m road tile three by three of them.
    const Vec3 origin = root.transform().Position();
    // The key holds what the members of a batch must share, since the batch answers for all of
    // them with one layer and one draw distance.
    std::map<std::tuple<long, long, int, float>, std::vector<MeshRenderer*>> cells;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->isStatic || !renderer->mesh) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Anything wider than a cell stays on its own, since it would stretch the batch's box and
        // so keep the batch from being culled.
        if (std::max(bounds.Size().x, bounds.Size().z) > kCellSize) continue;
        // Rounding centres the middle cell on the origin, from -22 m to 22 m. The edge of a 130 m
        // tile is 65 / 44 = 1.48 cells away, which rounds to cell 1.
        const Vec3 cell = (bounds.Center() - origin) / kCellSize;
        cells[{std::lround(cell.x), std::lround(cell.z), renderer->Layer(), renderer->maxDistance}].push_back(renderer);
    }
    for (const auto& [cell, renderers] : cells) StaticBatch::Combine(renderers);
}

void StaticBatch::Combine(const std::vector<MeshRenderer*>& renderers) {
    const auto batch = std::make_shared<StaticBatch>();
    batch->maxDistance = renderers.front()->maxDistance;
    for (MeshRenderer* renderer : renderers) renderer->SetBatch(batch);
}

void StaticBatch::Join(const MeshRenderer& member) {
    // Listed on the stage only while it has members, because Layer() reads the first one.
    if (members_.empty()) State<Stage>().drawables.push_back(this);
    members_.push_back(&member);
    bounds_.Add(member.WorldBounds());
    // The largest distance wins, so no member changes to its far mesh sooner than it asked to.
    if (member.mesh->far) farDistance_ = std::max(farDistance_.value_or(0), member.farDistance);
    merged_ = {};
}

void StaticBatch::Leave(const MeshRenderer& member) {
    std::erase(members_, &member);
    if (members_.empty()) std::erase(State<Stage>().drawables, this);
    merged_ = {};
}

StaticBatch::Merged StaticBatch::Merge(bool far) const {
    std::vector<MeshVertex> vertices;
    std::vector<Pile> piles;
    for (const MeshRenderer* member : members_) {
        const Mesh& mesh = far && member->mesh->far ? *member->mesh->far : *member->mesh;
        const Mat4& matrix = member->transform().Matrix();
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
        // A mirroring transform turns triangles inside out. Reading the indices of a section
        // backwards, (0, 1, 2) as (2, 1, 0), puts their winding right again.
        const bool mirrored = glm::determinant(normalMatrix) < 0;
        const auto base = static_cast<uint32_t>(vertices.size());
        for (MeshVertex vertex : mesh.Vertices()) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.SetNormal(Normalized(normalMatrix * vertex.Normal()));
            vertices.push_back(vertex);
        }
        for (size_t s = 0; const Mesh::Section& section : mesh.Sections()) {
            const std::shared_ptr<Material>& material = member->MaterialsOf(mesh)[s++];
            // Materials are matched by pointer, so two equal but separate ones stay two draws.
            auto pile = std::ranges::find(piles, material, &Pile::material);
            if (pile == piles.end()) pile = piles.insert(pile, {material});
            for (size_t i = 0; i < section.count; ++i) {
                pile->indices.push_back(base + mesh.Indices()[section.first + (mirrored ? section.count - 1 - i : i)]);
            }
        }
    }
    std::vector<uint32_t> indices;
    std::vector<Mesh::Section> sections;
    Materials materials;
    for (const Pile& pile : piles) {
        sections.push_back({indices.size(), pile.indices.size()});
        materials.push_back(pile.material);
        indices.insert(indices.end(), pile.indices.begin(), pile.indices.end());
    }
    return {Mesh(std::move(vertices), std::move(indices), std::move(sections)), std::move(materials)};
}

void StaticBatch::Submit(DrawList& list) const {
    const bool far = farDistance_ && bounds_.DistanceTo(list.view.eye) > *farDistance_;
    std::optional<Merged>& merged = merged_[far];
    if (!merged) {
        merged = Merge(far);
        merged->mesh.KeepOnlyInGl();
    }
    list.AddMesh(merged->mesh, merged->materials, Mat4(1), bounds_);
}

}  // namespace nextstop
