#pragma once

#include <cstddef>

#include "platform/app/Random.h"

namespace nextstop::Ostrana {

/// Any of `count` positions, each as likely. `count` is at least 1.
inline size_t RandomIndex(size_t count) {
    return count == 1 ? 0 : Random::Range(0, 100 * static_cast<int>(count)) % count;
}

}  // namespace nextstop::Ostrana
