/*
 * Declares the registration call, forward-declaring `TypeRegistry` to spare includers its header.
 */
#pragma once

namespace nextstop {

class TypeRegistry;

void RegisterPromotionComponents(TypeRegistry& types);

}  // namespace nextstop
