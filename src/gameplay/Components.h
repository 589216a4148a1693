/*
 * Declares the function that adds the gameplay component types to a registry.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterGameplayComponents(TypeRegistry& types);

}  // namespace nextstop
