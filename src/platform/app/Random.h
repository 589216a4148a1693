#pragma once

/// Random numbers that repeat from the application's seed. Not for secrets.
namespace nextstop::Random {

/// From `low` up to but not including `high`; `low` when there is nothing between them.
int Range(int low, int high);
float Range(float low, float high);

}  // namespace nextstop::Random
