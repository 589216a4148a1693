#pragma once

#include "platform/scene/Object.h"

// The format of scenes and templates is described in docs/scenes.md. Both readers build a dormant tree. On a fault they
// leave nothing behind, and throw a DataError that starts with `source` and the place.
namespace nextstop {

/// The root is called `name` unless the document names it.
Object& ReadTemplate(const Value& document, const std::string& name, const std::string& source);
/// A holder whose children are the scene's roots.
Object& ReadScene(const Value& document, const std::string& source);

}  // namespace nextstop
