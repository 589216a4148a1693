/*
 * Declares the call that registers the services' component types.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterServicesComponents(TypeRegistry& types);

}  // namespace nextstop
