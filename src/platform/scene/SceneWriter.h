#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

/// How a scene file would name `target` from `origin`, both in the tree under `root`; or "template:Path". Empty when
/// the target lies elsewhere. Throws DataError when a name on the way is shared by siblings.
std::string ReferenceText(const Entity& target, const Object& origin, const Object& root);

/// The tree under `root` as the document of the template `path`. It holds only what differs from the defaults, and from
/// the templates that its objects came from. References out of the tree are left out, with a warning.
Value WriteTemplate(const Object& root, const std::string& path);

}  // namespace nextstop
