/*
 * Declares the one call that registers the shell's component types.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterShellComponents(TypeRegistry& types);

}  // namespace nextstop
