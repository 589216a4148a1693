/*
 * Declares the call that registers the component types of core.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterCoreComponents(TypeRegistry& types);

}  // namespace nextstop
