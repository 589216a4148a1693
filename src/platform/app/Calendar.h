#pragma once

#include <chrono>

namespace nextstop::Calendar {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

UtcTime UtcNow();
/// What the player's wall clock shows.
LocalTime Now();
std::chrono::year_month_day Today();
/// 1 on the first of January.
int DayOfYear(std::chrono::year_month_day date = Today());

}  // namespace nextstop::Calendar
