// Time-stamped log lines. The gateway itself writes no log: nothing in it calls these.
//
// Any thread may. Each call opens its file, appends one line and closes it. The writers give 0, or
// -1 with a report on the standard error stream when the file cannot be opened.
#pragma once

#include <cstdint>

namespace gateway {

// Writes the local date as YYYYMMDD (`mode` 1) or the local time as HH:MM:SS (any other `mode`)
// into `buffer`, which holds at least 9 bytes.
void GetSysDateTime(char* buffer, std::int32_t mode);

// Appends the printf-style text, cut at 4,095 characters, to the file `prefix` + `name` + ".log".
// A file name over 219 characters gives -1 and opens nothing.
int WriteLog(const char* prefix, const char* name, const char* format, ...);

// Appends the text to the day's notification log in the folder GateLogs of the current directory.
// The folder is not created.
int WriteSpiLog(const char* text);

}  // namespace gateway
