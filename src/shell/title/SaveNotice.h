#pragma once

namespace nextstop {

/// Tells the player, once until saving works again, that progress cannot be saved now. The title and the garage ask.
void TellWhenProgressCannotBeSaved();

}  // namespace nextstop
