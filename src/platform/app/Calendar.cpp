#include "platform/app/Calendar.h"

#include <ctime>

#include "platform/app/Application.h"
#include "platform/app/Clock.h"

namespace nextstop::Calendar {

using namespace std::chrono;

UtcTime UtcNow() {
    const auto& date = Application::Current().GetOptions().date;
    if (!date) return floor<milliseconds>(system_clock::now());
    return sys_days(*date) + 12h + round<milliseconds>(duration<double>(Clock::Real()));
}

LocalTime Now() {
    const UtcTime now = UtcNow();
    // A run on a given date knows no time zone, so that it repeats on any machine.
    std::tm local{};
    if (!Application::Current().GetOptions().date) {
        const std::time_t stamp = system_clock::to_time_t(now);
        localtime_r(&stamp, &local);
    }
    return LocalTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

year_month_day Today() {
    return year_month_day(floor<days>(Now()));
}

int DayOfYear(year_month_day date) {
    return static_cast<int>((sys_days(date) - sys_days(date.year() / January / 0)).count());
}

}  // namespace nextstop::Calendar
