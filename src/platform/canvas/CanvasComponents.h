/*
 * Declares the one call that registers the canvas's component types.
 */
#pragma once

#include "platform/reflect/TypeInfo.h"

namespace nextstop {

void RegisterCanvasComponents(TypeRegistry& types);

}  // namespace nextstop
