#include <time.h>

#include <thread>

#include "host/platform.h"

namespace gateway::platform {

const char kPathSeparator = '/';

void SleepFor(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

std::tm ToLocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

LocalTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::tm local = ToLocalTime(now.tv_sec);
  const int year = local.tm_year + 1900;
  const int month = local.tm_mon + 1;
  const int millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return {year, month, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millisecond};
}

}  // namespace gateway::platform
