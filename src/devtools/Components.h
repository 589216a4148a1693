/*
 * Declares the function that registers the devtools components; taking the registry by reference,
 * it needs just a forward declaration.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterDevtoolsComponents(TypeRegistry& types);

}  // namespace nextstop
