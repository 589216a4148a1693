#pragma once

#include <string>

#include "bake/Bakery.h"
#include "bake/mesh/Shape.h"

namespace bake {

/// What one model file holds: named parts, each made of shapes in one or more materials. The game loads a part as the
/// mesh "<model>#<part>", and the first part as plain "<model>". A part named "<part>.far" stands in for it from afar.
class Model {
public:
    Model() = default;
    /// A model of one part.
    Model(const Shape& shape, const std::string& material = "Plain") { Add("Model", shape, material); }

    /// Adds to the part of that name. `material` names a file under content/materials/; "Plain" shows vertex colours.
    Model& Add(const std::string& part, const Shape& shape, const std::string& material = "Plain");

    /// Writes binary glTF.
    void Write(const Path& file) const;

private:
    struct Part {
        std::string name;
        /// In the order first added, which is the order of a renderer's `materials`.
        std::vector<std::pair<std::string, Shape>> byMaterial;
    };
    std::vector<Part> parts_;
};

/// Bakes `recipe` as models/<name>.glb. `code` is the file or folder under tools/bake/ that holds the recipe.
void AddModel(Bakery& bakery, const std::string& name, const Path& code, std::function<Model()> recipe);

}  // namespace bake
