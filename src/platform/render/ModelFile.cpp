/*
 * Turns the bytes of a binary glTF file into named meshes. The ModelFile constructor parses them
 * with tinygltf, ReadMesh merges the primitives of each mesh into one vertex and index list, and
 * ReadVertices converts the vertices to the engine's axes and colours. Array checks ranges before
 * any byte is read, and bad data ends in a DataError, so no half-read model is returned.
 */
#include "platform/render/ModelFile.h"

#include <tiny_gltf.h>

#include <cstring>

#include "platform/reflect/Value.h"
#include "platform/resources/Content.h"

namespace nextstop {
namespace {

// Also catches the -1 with which tinygltf marks an absent reference, so a primitive without
// indices or an accessor without a buffer view is refused here.
template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw DataError("it refers to an entry that it does not have");
    return list[index];
}

/// One array of a glTF file, checked to lie within its buffer.
class Array {
public:
    // Keeps a reference and a pointer into the model, so it must not outlive it.
    Array(const tinygltf::Model& gltf, int index) : accessor_(Entry(gltf.accessors, index)) {
        const tinygltf::BufferView& view = Entry(gltf.bufferViews, accessor_.bufferView);
        const std::vector<unsigned char>& data = Entry(gltf.buffers, view.buffer).data;
        size_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        components_ = tinygltf::GetNumComponentsInType(accessor_.type);
        stride_ = accessor_.ByteStride(view);
        const size_t start = view.byteOffset + accessor_.byteOffset;
        // The order matters: an empty array is refused before Count() - 1 could wrap round, and a
        // start past the end before the last subtraction could. The final element needs only its
        // own components, not a whole stride: three positions of 12 bytes, 12 apart, from byte 100
        // need 2 * 12 + 12 = 36 bytes, so a buffer of at least 136.
        if (size_ <= 0 || components_ <= 0 || stride_ <= 0 || Count() == 0 || Count() > data.size() ||
            start > data.size() || (Count() - 1) * stride_ + size_ * components_ > data.size() - start) {
            throw DataError("an array lies outside its buffer");
        }
        data_ = data.data() + start;
    }

    size_t Count() const { return accessor_.count; }

    /// Components that the array lacks read as 1.
    Vec4 operator[](size_t index) const {
        // Reached when, say, a mesh has fewer normals than positions, as the loop over vertices
        // runs to the count of positions.
        if (index >= Count()) throw DataError("a vertex array is too short");
        Vec4 value{1};
        for (int c = 0; c < std::min(components_, 4); ++c) value[c] = static_cast<float>(Number(index, c));
        return value;
    }

    // Does not check the index, so callers must stay below Count(). Normalized integers are scaled
    // to 0..1, so a byte of 51 reads as 0.2; others keep their value, as indices must.
    double Number(size_t index, int component = 0) const {
        const unsigned char* at = data_ + index * stride_ + static_cast<size_t>(component) * size_;
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Read<uint16_t>(at) / (accessor_.normalized ? 65535.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at / (accessor_.normalized ? 255.0 : 1);
            default: throw DataError("an array holds an unsupported kind of number");
        }
    }

private:
    template <class T>
    static T Read(const unsigned char* at) {
        T value;
        // Copied bytewise because the address need not be aligned for T.
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    const tinygltf::Accessor& accessor_;
    const unsigned char* data_;
    int size_, components_, stride_;
};

// glTF is right-handed, so x is mirrored and the triangles are turned over. Its colours are linear.
std::vector<MeshVertex> ReadVertices(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Array(gltf, found->second));
    };
    const auto positions = attribute("POSITION"), normals = attribute("NORMAL"), colors = attribute("COLOR_0"),
               uvs = attribute("TEXCOORD_0"), glows = attribute("_GLOW");
    if (!positions) throw DataError("a mesh has no positions");

    const Vec3 mirror{-1, 1, 1};
    std::vector<MeshVertex> vertices(positions->Count());
    for (size_t i = 0; MeshVertex & vertex : vertices) {
        vertex.position = Vec3((*positions)[i]) * mirror;
        // Normals are mirrored like the positions, or the light would fall from the wrong side.
        // Without normals the vertex keeps its default, which points up.
        if (normals) vertex.SetNormal(Normalized(Vec3((*normals)[i]) * mirror));
        if (uvs) vertex.uv = (*uvs)[i];
        if (glows) vertex.normalAndGlow.w = static_cast<uint8_t>(Clamp01((*glows)[i].x) * 255);
        if (colors) {
            // Negative values are cut off first, as a power of one with a fractional exponent is
            // not a number. A linear 0.5 becomes about 0.73; opacity is not converted.
            const Vec4 linear = glm::max((*colors)[i], 0.0f);
            const Vec3 shown = glm::pow(Vec3(linear), Vec3(1 / 2.2f));
            vertex.color = ToRgba8({shown.r, shown.g, shown.b, linear.a});
        }
        ++i;
    }
    return vertices;
}

// Each primitive becomes one section, in file order, so a material given by position belongs to
// the primitive at that position.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Mesh::Section> sections;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const std::vector<MeshVertex> added = ReadVertices(gltf, primitive);
        const Array corners(gltf, primitive.indices);
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.Count() % 3 != 0) {
            throw DataError("a mesh is not made of triangles");
        }
        const std::string material = primitive.material < 0 ? "Plain" : Entry(gltf.materials, primitive.material).name;
        // Must come before the loop, while the size of `indices` is still where this section
        // starts.
        sections.push_back({indices.size(), corners.Count(), material});
        for (size_t i = 0; i < corners.Count(); ++i) {
            // Reads each triangle backwards: corners 0, 1, 2 come from 2, 1, 0, and 3, 4, 5 from
            // 5, 4, 3. Mirroring x flips the winding, and this makes up for it.
            const double index = corners.Number(i / 3 * 3 + 2 - i % 3);
            // Written as a negation so that a NaN, possible in an array of floats, is refused too.
            // The limit is this primitive's own vertex count.
            if (!(index >= 0 && index < added.size())) throw DataError("a triangle refers to a missing vertex");
            // Indices count from the start of their primitive, so they are moved past the vertices
            // merged before it: after 24 vertices, 5 becomes 29. The new vertices may therefore be
            // appended only after this loop.
            indices.push_back(static_cast<uint32_t>(vertices.size() + index));
        }
        vertices.insert(vertices.end(), added.begin(), added.end());
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(sections));
}

}  // namespace

// A missing file gives null, while a damaged one throws from the constructor.
std::shared_ptr<ModelFile> ModelFile::Load(const std::string& path) {
    const auto file = Content::Find("models", path, ".glb");
    return file ? std::make_shared<ModelFile>(ReadFile(*file)) : nullptr;
}

ModelFile::ModelFile(std::string_view bytes) {
    tinygltf::Model gltf;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning, data,
                                                   static_cast<unsigned>(bytes.size()))) {
        throw DataError("not a glTF model: " + error);
    }
    if (gltf.meshes.empty()) throw DataError("the model holds no mesh");
    for (const tinygltf::Mesh& mesh : gltf.meshes) parts.push_back({mesh.name, ReadMesh(gltf, mesh)});
    // A second pass, because "Wheel.far" may stand after "Wheel" in the file. A part without such
    // a partner gets null. The far version remains a part in its own right.
    for (const Part& part : parts) part.mesh->far = Find(part.name + ".far");
}

// Of parts that share a name, the first is found.
std::shared_ptr<Mesh> ModelFile::Find(std::string_view part) const {
    const auto found = std::ranges::find(parts, part, &Part::name);
    return found == parts.end() ? nullptr : found->mesh;
}

}  // namespace nextstop
