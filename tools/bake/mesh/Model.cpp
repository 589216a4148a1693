/*
 * Gathers triangles by part and material and writes them as a binary glTF file. Model::Add merges
 * shapes, and Model::Write makes one node and one mesh for each part, with one primitive for each
 * material in it. MakePrimitive welds equal corners through Welded, then AddAccessor appends the
 * arrays to the file's single buffer. The indices returned along the way tie primitives to their
 * accessors and materials.
 */
#include "bake/mesh/Model.h"

#include <tiny_gltf.h>

#include <map>
#include <stdexcept>

namespace bake {
namespace {

/// A shape with equal corners shared, in glTF's terms: right-handed, anticlockwise, linear colour.
struct Welded {
    // The five corner arrays run in parallel: entry i of each describes the same corner. The
    // indices name corners, three to a triangle.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<glm::u16vec4> colors;
    std::vector<Vec2> uvs;
    std::vector<float> glows;
    std::vector<uint32_t> indices;

    explicit Welded(const Shape& shape) {
        std::map<std::array<long, 13>, uint32_t> known;
        // Flipping x changes the handedness. MakePrimitive has to flip the bounds to match.
        const Shape mirrored = shape.Scaled({-1, 1, 1});
        for (const Triangle& triangle : mirrored.triangles) {
            for (const Vertex& vertex : triangle) {
                // The size before appending is the index a new corner will get; a known corner
                // keeps its old one. Two triangles that share an edge might give 0 1 2 and 2 1 3,
                // storing four corners instead of six.
                const auto [entry, isNew] = known.emplace(Key(vertex), positions.size());
                indices.push_back(entry->second);
                if (isNew) Append(vertex);
            }
        }
    }

    // Rounding to whole steps lets corners match despite small float errors: at 4096 steps a unit,
    // 0.5 and 0.50001 both give 2048. Normals, colours and glow use coarser steps of a hundredth.
    // Corners whose normals differ by more stay apart, which keeps hard edges hard. The first
    // corner seen supplies the exact values stored.
    static std::array<long, 13> Key(const Vertex& v) {
        const auto fine = [](float value) { return std::lround(value * 4096); };
        const auto coarse = [](float value) { return std::lround(value * 100); };
        return {fine(v.position.x), fine(v.position.y), fine(v.position.z), fine(v.uv.x),      fine(v.uv.y),
                coarse(v.normal.x), coarse(v.normal.y), coarse(v.normal.z), coarse(v.color.r), coarse(v.color.g),
                coarse(v.color.b),  coarse(v.color.a),  coarse(v.glow)};
    }

    void Append(const Vertex& vertex) {
        const Color c = vertex.color;
        // The exponent 2.2 takes colour to linear light, so 0.5 becomes about 0.218, while opacity
        // has exponent 1 and stays. The clamp comes first, as a negative base would give no number
        // and a value over 1 would not fit in 16 bits.
        const glm::vec4 linear = glm::pow(glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), 0.0f, 1.0f), {2.2f, 2.2f, 2.2f, 1});
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        colors.emplace_back(glm::round(linear * 65535.0f));
        uvs.push_back(vertex.uv);
        glows.push_back(vertex.glow);
    }
};

// Appends the values to buffer 0, which must already exist, and returns the new accessor's index.
// The type and component must describe T, since the bytes are copied as they lie in memory.
template <class T>
int AddAccessor(tinygltf::Model& gltf, const std::vector<T>& values, int type,
                int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& data = gltf.buffers[0].data;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    data.insert(data.end(), bytes, bytes + view.byteLength);
    // Three 16-bit indices take 6 bytes and are padded to 8; the view's length, set above, still
    // says 6.
    data.resize((data.size() + 3) / 4 * 4);  // the next array must be aligned

    tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = component;
    // Colours are 16-bit fractions, where 65535 means 1. Indices can be 16-bit too, but they are
    // scalars and must stay whole numbers.
    accessor.normalized = component == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT && type != TINYGLTF_TYPE_SCALAR;
    return static_cast<int>(gltf.accessors.size()) - 1;
}

int AddIndices(tinygltf::Model& gltf, const Welded& welded) {
    // glTF keeps index 65535 from use, as it can mean a primitive restart. Up to 65534 corners get
    // 16-bit indices, and larger meshes 32-bit ones.
    if (welded.positions.size() >= UINT16_MAX)
        return AddAccessor(gltf, welded.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    const std::vector<uint16_t> narrow(welded.indices.begin(), welded.indices.end());
    return AddAccessor(gltf, narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
}

int MaterialIndex(tinygltf::Model& gltf, const std::string& name) {
    // When nothing matches, the distance equals the list's size, which is just the index of the
    // material added next.
    const auto index = std::ranges::find(gltf.materials, name, &tinygltf::Material::name) - gltf.materials.begin();
    if (index == std::ssize(gltf.materials)) gltf.materials.emplace_back().name = name;
    return static_cast<int>(index);
}

tinygltf::Primitive MakePrimitive(tinygltf::Model& gltf, const Shape& shape, const std::string& material) {
    // Without texture coordinates, which "Plain" never reads, more corners are shared too.
    const Welded welded(material == "Plain" ? shape.Edited([](Vertex& vertex) { vertex.uv = {0, 0}; }) : shape);
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(gltf, material);
    primitive.indices = AddIndices(gltf, welded);

    auto& attributes = primitive.attributes;
    attributes["POSITION"] = AddAccessor(gltf, welded.positions, TINYGLTF_TYPE_VEC3);
    const Vec3 min = shape.Min(), max = shape.Max();
    // These bounds, which glTF requires for positions, belong to the accessor just added, so they
    // must be set before another is appended. The shape is not mirrored yet: x from 1 to 3 becomes
    // -3 to -1, so the two ends swap as well as change sign.
    gltf.accessors.back().minValues = {-max.x, min.y, min.z};
    gltf.accessors.back().maxValues = {-min.x, max.y, max.z};
    attributes["NORMAL"] = AddAccessor(gltf, welded.normals, TINYGLTF_TYPE_VEC3);
    attributes["COLOR_0"] =
        AddAccessor(gltf, welded.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    // Texture coordinates and glow are left out when they are zero throughout, which saves space
    // in the file.
    if (std::ranges::any_of(welded.uvs, [](Vec2 uv) { return uv != Vec2(0); })) {
        attributes["TEXCOORD_0"] = AddAccessor(gltf, welded.uvs, TINYGLTF_TYPE_VEC2);
    }
    if (std::ranges::max(welded.glows) > 0) attributes["_GLOW"] = AddAccessor(gltf, welded.glows, TINYGLTF_TYPE_SCALAR);
    return primitive;
}

}  // namespace

Model& Model::Add(const std::string& part, const Shape& shape, const std::string& material) {
    // An empty shape creates neither part nor material entry. Write relies on this: no parts means
    // no triangles, and a welded shape has at least one corner to take the greatest glow from.
    if (shape.triangles.empty()) return *this;
    auto found = std::ranges::find(parts_, part, &Part::name);
    // Inserting may move the list's storage, so the iterator is replaced by the one that insert
    // returns. Parts and materials keep the order in which they were first added.
    if (found == parts_.end()) found = parts_.insert(found, {part});
    auto& shapes = found->byMaterial;
    auto same = std::ranges::find(shapes, material, &std::pair<std::string, Shape>::first);
    if (same == shapes.end()) same = shapes.insert(same, {material, {}});
    same->second += shape;
    return *this;
}

void Model::Write(const Path& file) const {
    if (parts_.empty()) throw std::runtime_error("the model has no triangles");
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    // AddAccessor writes into this buffer, so it has to exist before the first primitive is made.
    gltf.buffers.emplace_back();
    gltf.scenes.emplace_back();
    gltf.defaultScene = 0;
    for (const Part& part : parts_) {
        tinygltf::Node& node = gltf.nodes.emplace_back();
        node.mesh = static_cast<int>(gltf.meshes.size());
        // Nodes and meshes are added in pairs, so a part's mesh index is its node index as well.
        gltf.scenes[0].nodes.push_back(node.mesh);
        tinygltf::Mesh& mesh = gltf.meshes.emplace_back();
        node.name = mesh.name = part.name;
        for (const auto& [material, shape] : part.byMaterial)
            mesh.primitives.push_back(MakePrimitive(gltf, shape, material));
    }
    // The flags embed the buffer and choose the binary form, so the model is one self-contained
    // file.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&gltf, file.string(), true, true, false, true)) {
        throw std::runtime_error("cannot write the file");
    }
}

// The recipe is called only when its job is stale, on a worker thread, so recipes must not share
// changing state. The whole mesh folder is an input, and a change there rebuilds all models added
// here.
void AddModel(Bakery& bakery, const std::string& name, const Path& code, std::function<Model()> recipe) {
    bakery.Add({"models/" + name + ".glb",
                {bakery.Recipe("mesh"), bakery.Recipe(code)},
                [recipe = std::move(recipe)](const Path& file) { recipe().Write(file); }});
}

}  // namespace bake
