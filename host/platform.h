// All that the gateway needs of the operating system, with one source file for each platform.
#pragma once

#include <chrono>
#include <ctime>

namespace gateway::platform {

extern const char kPathSeparator;

void SleepFor(std::chrono::milliseconds duration);

// std::localtime, but safe on any thread.
std::tm ToLocalTime(std::time_t time);

struct LocalTime {
  int year;
  int month;  // From 1.
  int day;
  int hour;
  int minute;
  int second;
  int millisecond;
};

// One reading of the operating system's clock.
LocalTime Now();

}  // namespace gateway::platform
