#include "host/log_writers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace gateway {
namespace {

namespace fs = std::filesystem;

// Each test runs in an empty folder of its own.
class LogWriters : public testing::Test {
 protected:
  LogWriters() {
    fs::remove_all(m_folder);
    fs::create_directory(m_folder);
    fs::current_path(m_folder);
  }

  ~LogWriters() override {
    fs::current_path(m_folder.parent_path());
    fs::remove_all(m_folder);
  }

 private:
  const fs::path m_folder = fs::absolute("log_writers_test.files");
};

std::string Contents(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

std::string WithoutDigits(const std::string& text) {
  return std::regex_replace(text, std::regex("[0-9]"), "#");
}

std::string LocalNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  char text[32];
  return {text, std::strftime(text, sizeof text, format, std::localtime(&now))};
}

// Waits for the start of the next second. What follows then falls within one second, and its
// milliseconds need a leading zero.
void AwaitNextSecond() {
  const std::time_t before = std::time(nullptr);
  while (std::time(nullptr) == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(LogWriters, StampWithTheLocalDateAndTime) {
  fs::create_directory("GateLogs");
  std::string date, time;
  char texts[3][9];
  do {  // Once more, should a busy machine let the second pass.
    fs::remove("a.log");
    for (const auto& file : fs::directory_iterator("GateLogs")) fs::remove(file);
    AwaitNextSecond();
    date = LocalNow("%Y%m%d");
    time = LocalNow("%H:%M:%S");
    ASSERT_EQ(WriteSpiLog("one"), 0);
    ASSERT_EQ(WriteSpiLog("100%s\n"), 0);
    ASSERT_EQ(WriteLog("", "a", "two"), 0);
    for (const int mode : {0, 1, 2}) GetSysDateTime(texts[mode], mode);
  } while (time != LocalNow("%H:%M:%S"));

  EXPECT_EQ(texts[0], time);
  EXPECT_EQ(texts[1], date);
  EXPECT_EQ(texts[2], time);
  EXPECT_EQ(Contents("a.log"), time + " two\n");
  const std::string lines = Contents("GateLogs/" + date + "TradeHandleSpi.log");
  EXPECT_TRUE(
      std::regex_match(lines, std::regex(time + ":\\d{3} one\n" + time + ":\\d{3} 100%s\n")))
      << lines;
}

TEST_F(LogWriters, AppendOneLineForEachCall) {
  const std::string longest(4095, 'x');
  EXPECT_EQ(WriteLog("pre", "name", "%s=%c", "key", 'v'), 0);
  EXPECT_EQ(WriteLog("pre", "name", "ended\n"), 0);
  EXPECT_EQ(WriteLog("pre", "name", ""), 0);
  EXPECT_EQ(WriteLog("pre", "name", "%scut off\n", longest.c_str()), 0);
  EXPECT_EQ(WithoutDigits(Contents("prename.log")),
            "##:##:## key=v\n##:##:## ended\n##:##:## \n##:##:## " + longest + "\n");
}

TEST_F(LogWriters, RefuseANameThatWouldBeCut) {
  // Repeated "./" makes a long name for a short path, which Windows limits too.
  std::string prefix;
  while (prefix.size() < 214) prefix += "./";
  EXPECT_EQ(WriteLog(prefix.c_str(), "ab", "220 characters"), -1);
  EXPECT_TRUE(fs::is_empty("."));
  EXPECT_EQ(WriteLog(prefix.c_str(), "a", "219 characters"), 0);
  EXPECT_TRUE(fs::exists("a.log"));
}

TEST_F(LogWriters, ReportAFileThatCannotBeOpened) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(WriteSpiLog("no folder"), -1);
  EXPECT_EQ(WriteLog("missing/", "name", "no folder"), -1);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_match(report, std::regex("(Create or Open LogFile Error!\n: .+\n){2}")))
      << report;
  EXPECT_TRUE(fs::is_empty("."));
}

}  // namespace
}  // namespace gateway
