#include "host/log_writers.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string_view>

#include "host/platform.h"

namespace gateway {
namespace {

constexpr std::int32_t kDateMode = 1;
constexpr std::int32_t kTimeMode = 0;
constexpr std::size_t kDateTimeSize = 9;
constexpr int kFileNameSize = 220;
constexpr std::size_t kTextSize = 4096;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenLog(const char* fileName) {
  File file(std::fopen(fileName, "a+"));
  if (!file) std::perror("Create or Open LogFile Error!\n");
  return file;
}

void WriteLine(const File& file, const char* stamp, const char* text) {
  const std::string_view view = text;
  const char* lineEnd = !view.empty() && view.back() == '\n' ? "" : "\n";
  std::fprintf(file.get(), "%s %s%s", stamp, text, lineEnd);
}

}  // namespace

void GetSysDateTime(char* buffer, std::int32_t mode) {
  const std::tm now = platform::ToLocalTime(std::time(nullptr));
  const char* format = mode == kDateMode ? "%Y%m%d" : "%H:%M:%S";
  if (std::strftime(buffer, kDateTimeSize, format, &now) == 0) buffer[0] = '\0';
}

int WriteLog(const char* prefix, const char* name, const char* format, ...) {
  char fileName[kFileNameSize];
  const int length = std::snprintf(fileName, sizeof fileName, "%s%s.log", prefix, name);
  if (length < 0 || length >= kFileNameSize) return -1;  // A cut name would be another file.
  const File file = OpenLog(fileName);
  if (!file) return -1;

  char text[kTextSize] = "";
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);

  char stamp[kDateTimeSize];
  GetSysDateTime(stamp, kTimeMode);
  WriteLine(file, stamp, text);
  return 0;
}

int WriteSpiLog(const char* text) {
  // One reading for both name and stamp, so that a line at midnight goes to the file of its day.
  const platform::LocalTime now = platform::Now();

  char fileName[kFileNameSize];
  std::snprintf(fileName, sizeof fileName, "GateLogs%c%04d%02d%02dTradeHandleSpi.log",
                platform::kPathSeparator, now.year, now.month, now.day);
  const File file = OpenLog(fileName);
  if (!file) return -1;

  char stamp[sizeof "HH:MM:SS:mmm"];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d:%03d", now.hour, now.minute, now.second,
                now.millisecond);
  WriteLine(file, stamp, text);
  return 0;
}

}  // namespace gateway
