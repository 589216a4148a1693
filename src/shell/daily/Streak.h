#pragma once

#include "platform/app/Calendar.h"

namespace nextstop {

/// Holds a day of the year. Both daily rewards write it.
constexpr char kNowDayKey[] = "NowDay";

/// Whether that day of the year was yesterday's, across New Year too.
inline bool WasYesterday(int dayOfYear) {
    using namespace std::chrono;
    return dayOfYear == Calendar::DayOfYear(sys_days(Calendar::Today()) - days(1));
}

}  // namespace nextstop
