// Fixtures that play the host on one side of the gateway and the broker on the other.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "oms_gateway.h"
#include "oms_standin.h"
#include "tests/support/packets.h"
#include "tests/support/platform.h"

namespace test {

// An export's result as the fixture shows it, when the buffer is untouched ...
inline constexpr const char* kDone = "1";
inline constexpr const char* kSilentFailure = "-1";
// ... and when it holds one of the messages.
inline constexpr const char* kNoCallback = "-1 程序尚未进行初始化,数据回调函数是个空指针!";
inline constexpr const char* kNotConnected =
    "-1 初始化Api失败可能的原因是没有完成SetServerAddress的设置,没有注册pSpi,"
    "或没有向柜台添加相应的MAC地址与IP";
inline constexpr const char* kConnectFailed =
    "-1 初始化Api异常,由于柜台连接数有限制,请重启枢联端任务";
inline constexpr const char* kLoginRefused = "-1 登录柜台异常,请检查信息是否完整";
inline constexpr const char* kLoginFailed = "-1 登录柜台异常,传送消息有误,请检查信息是否完整正确";
inline constexpr const char* kNotInitialised = "-1 尚未进行任务初始化，无法进行信息查询!";
inline constexpr const char* kRequestFailed = "-1 查询请求包中数据未给全,请检查!";
inline constexpr const char* kReleaseFailed = "-1 释放Api异常,请联系柜台解决";

// Does the work, which must not throw, from a destructor while an exception is on its way.
template <typename Work>
void WhileUnwinding(Work work) {
  struct Unwinding {};
  struct Cleanup {
    ~Cleanup() { run(); }
    Work& run;
  };
  try {
    const Cleanup cleanup{work};
    throw Unwinding();
  } catch (const Unwinding&) {
  }
}

// The built library, loaded as a host loads it.
class LoadedGateway {
 public:
  LoadedGateway();
  ~LoadedGateway() { CloseLibrary(m_library); }
  LoadedGateway(const LoadedGateway&) = delete;
  LoadedGateway& operator=(const LoadedGateway&) = delete;

  decltype(&::cvInit) cvInit;
  decltype(&::cvConnect) cvConnect;
  decltype(&::cvCheckAccount) cvCheckAccount;
  decltype(&::cvUnEntry) cvUnEntry;
  decltype(&::cvTestConnect) cvTestConnect;
  decltype(&::cvDisConnect) cvDisConnect;

 private:
  void* m_library;
};

// Loads the library anew for each test, so that each begins before the host's first call.
class GatewayTest : public testing::Test, public oms_standin::Broker, public LoadedGateway {
 protected:
  GatewayTest();
  ~GatewayTest() override;

  // Each calls one export, and gives its result followed by its message, if any, in UTF-8. A write
  // beyond the message fails the test.
  std::string Connect(std::int32_t address1 = 1, std::int32_t address2 = 2);
  std::string Login(const Bytes& packet, std::int32_t ref = 7);
  std::string Request(const char* funcCode, const Bytes& packet, std::int32_t ref = 7);
  std::string TestConnect();
  std::string Disconnect();

  // A DataCallback that leads to OnData.
  static void OMS_STDCALL Callback(const char* answerName, const void* packet, std::int32_t len,
                                   const char* refText, const char* funcCode);

  // One call of the callback.
  struct Received {
    Texts nameRefAndCode;
    Grid grid;
  };
  virtual void OnData(Received /*received*/) {}

  oms_standin::Outcome OnCall(oms_standin::Call call) override;
  void OnCreated(oms_standin::Connection& connection) override { m_connection = &connection; }

  // How the client library's calls turn out; those not listed succeed.
  std::map<oms_standin::Call, oms_standin::Outcome> m_outcomes;
  // The API object made last.
  oms_standin::Connection* m_connection = nullptr;
};

// Begins with the callback registered and the connection up.
class ConnectedTest : public GatewayTest {
 protected:
  void SetUp() override;
  // Ends the client library's thread while the whole fixture is still there.
  void TearDown() override;
};

}  // namespace test
