#pragma once

#include "playtest/Driver.h"

namespace nextstop::playtest {

/// Presses and releases a control through the real hit test, running the frames that takes. The control is given by a
/// component's id, by the "Type.Method" it is bound to, by its object's name or the end of its path, by a type on its
/// object, or by its text. Throws when none is on screen or something covers it.
void Tap(Driver& driver, const Value& control);

}  // namespace nextstop::playtest
