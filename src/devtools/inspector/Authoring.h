#pragma once

#include <filesystem>

#include "platform/scene/Component.h"

/// What the inspector does to objects, apart from how it shows them. Each throws when it cannot be done.
namespace nextstop::Authoring {

/// Adds a component of that type and runs its `Reset` operation, if it has one.
Component& AddComponent(Object& object, const std::string& typeName);
/// Gives every setting its default, then runs the `Reset` operation.
void ResetComponent(Component& component);

/// A field's value as the author reads and types it: a text as it is, a reference as a path, anything else as JSON.
std::string FieldText(const Entity& entity, const FieldInfo& field);
void SetFieldText(Entity& entity, const FieldInfo& field, const std::string& text);
/// `arguments` are JSON values separated by commas, with references as paths.
Value Call(Entity& entity, const std::string& method, const std::string& arguments);

/// Writes the tree under `root` to templates/<path>.json in the content folder being edited, and gives that file.
std::filesystem::path SaveTemplate(const Object& root, const std::string& path);

}  // namespace nextstop::Authoring
