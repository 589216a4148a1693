#pragma once

#include "platform/render/Mesh.h"

namespace nextstop {

/// The meshes of a binary glTF file under models/, by name. Its nodes and their transforms are not read.
class ModelFile : public Resource {
public:
    struct Part {
        std::string name;
        std::shared_ptr<Mesh> mesh;
    };

    static std::shared_ptr<ModelFile> Load(const std::string& path);
    /// Throws DataError when the bytes are damaged or hold no mesh.
    explicit ModelFile(std::string_view bytes);

    std::shared_ptr<Mesh> Find(std::string_view part) const;

    std::vector<Part> parts;
};

}  // namespace nextstop
