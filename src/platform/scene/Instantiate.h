#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// The template at a resource path under content/templates/, read once, or null when there is none. Throws DataError,
/// naming the file and the place, when it is damaged.
Object* FindTemplate(const std::string& path);
/// As FindTemplate, but a missing one is an error.
Object& GetTemplate(const std::string& path);
/// The path of the template whose root this is; otherwise empty.
std::string TemplatePathOf(const Object& object);
/// Has the template read from its file again when it is next asked for.
void ForgetTemplate(const std::string& path);

// A copy of a template or of an object of the scene, with the same name. References within the original lead, in the
// copy, to their twins. Its components are created before these return, unless it is inactive.

/// Keeps the original's local pose.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// At a pose in the world.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

inline Object& Instantiate(const std::string& templatePath, Object* parent = nullptr) {
    return Instantiate(GetTemplate(templatePath), parent);
}

/// Copies the component's object, and gives the copy's T.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return Instantiate(original.object(), parent).template Require<T>();
}

/// A copy in which nothing runs yet; `parent` is null or dormant itself.
Object& CopyDormant(const Object& original, Object* parent);

}  // namespace nextstop
