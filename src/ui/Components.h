/*
 * Declares the single entry point through which UI components are registered.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterUiComponents(TypeRegistry& types);

}  // namespace nextstop
