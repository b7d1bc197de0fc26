// The exports' states, results and messages, and the life of the connection.
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/gateway_test.h"

namespace test {
namespace {

using oms_standin::Call;
using oms_standin::Outcome;

class Exports : public GatewayTest {
 protected:
  Outcome OnCall(Call call) override {
    m_calls.push_back(call);
    return GatewayTest::OnCall(call);
  }

  void OnData(Received /*received*/) override { ++m_received; }

  std::vector<Call> TakeCalls() { return std::exchange(m_calls, {}); }

  const Bytes m_packet = Pack({});
  int m_received = 0;

 private:
  std::vector<Call> m_calls;
};

TEST_F(Exports, RefuseEachStateBeforeTheConnectionWithItsOwnMessage) {
  // No gateway object, and none of these four makes one.
  EXPECT_EQ(Disconnect(), kDone);
  EXPECT_EQ(Login(m_packet), kLoginRefused);
  EXPECT_EQ(Request("00100030", m_packet), kNotInitialised);
  EXPECT_EQ(TestConnect(), kNotInitialised);

  // The refused cvConnect leaves an object without a callback, and a null one is none.
  EXPECT_EQ(Connect(), kNoCallback);
  EXPECT_EQ(TestConnect(), kSilentFailure);
  EXPECT_EQ(cvInit(nullptr), 1);
  EXPECT_EQ(Connect(), kNoCallback);
  EXPECT_EQ(Login(m_packet), kLoginRefused);
  EXPECT_EQ(Request("00100030", m_packet), kNoCallback);
  EXPECT_EQ(Disconnect(), kDone);

  // A callback, but no API object.
  EXPECT_EQ(cvInit(Callback), 1);
  EXPECT_EQ(Login(m_packet), kLoginFailed);
  EXPECT_EQ(Request("00100030", m_packet), kRequestFailed);
  EXPECT_EQ(TestConnect(), kSilentFailure);
  EXPECT_EQ(Disconnect(), kDone);

  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Exports, GiveTheSameResultWithoutABuffer) {
  EXPECT_EQ(cvTestConnect(nullptr), -1);
  EXPECT_EQ(cvCheckAccount(nullptr, 0, 1, nullptr, 0), -1);
  EXPECT_EQ(cvUnEntry(0, nullptr, nullptr, 0, 1, nullptr), -1);
  EXPECT_EQ(cvConnect(1, 2, nullptr), -1);
}

void OMS_STDCALL LateCallback(const char*, const void*, int32_t, const char*, const char*) {
  ADD_FAILURE() << "the first callback must stay";
}

TEST_F(Exports, KeepTheFirstCallback) {
  for (const DataCallback callback : {Callback, LateCallback, DataCallback{}}) {
    EXPECT_EQ(cvInit(callback), 1);
  }
  ASSERT_EQ(Connect(), kDone);
  auto notice = std::make_unique<oms_standin::Message>();
  notice->SetKind(2);
  m_connection->Deliver(std::move(notice));
  m_connection->WaitUntilIdle();
  EXPECT_EQ(m_received, 1);
}

TEST_F(Exports, ConnectWaitAndRelease) {
  using namespace std::chrono;
  cvInit(Callback);
  const auto start = steady_clock::now();
  ASSERT_EQ(Connect(INT32_MIN, 7001), kDone);
  // Less a tick of the Windows clock.
  EXPECT_GE(duration_cast<milliseconds>(steady_clock::now() - start).count(), 1000 - 16);
  EXPECT_EQ(TakeCalls(),
            (std::vector{Call::kCreate, Call::kSetServerAddress, Call::kRegisterSpi, Call::kInit}));
  EXPECT_EQ(m_connection->Address(), (std::array{INT32_MIN, 7001}));
  m_connection->Spi()->OnNotify(0, 0);
  EXPECT_EQ(TestConnect(), kDone);

  EXPECT_EQ(Disconnect(), kDone);
  EXPECT_EQ(Disconnect(), kDone);
  EXPECT_EQ(Login(m_packet), kLoginFailed);
  EXPECT_EQ(Request("00100030", m_packet), kRequestFailed);
  EXPECT_EQ(TakeCalls(), std::vector{Call::kRelease});
  EXPECT_EQ(TestConnect(), kDone) << "only the client library reports a disconnection";
}

TEST_F(Exports, FollowAConnectionThatComesUpLateAndDrops) {
  cvInit(Callback);
  m_outcomes[Call::kInit] = {Outcome::kFail};
  EXPECT_EQ(Connect(), kNotConnected);
  EXPECT_EQ(TestConnect(), kSilentFailure);

  m_connection->ReportConnected();
  m_connection->WaitUntilIdle();
  EXPECT_EQ(TestConnect(), kDone);

  m_connection->ReportDisconnected(1);
  m_connection->WaitUntilIdle();
  EXPECT_EQ(TestConnect(), kSilentFailure);
}

TEST_F(Exports, JudgeASecondConnectionOnItsOwn) {
  cvInit(Callback);
  ASSERT_EQ(Connect(), kDone);
  oms_standin::Connection* first = m_connection;

  // Without a new API object, the first one and its flag stay.
  m_outcomes = {{Call::kCreate, {Outcome::kFail}}};
  EXPECT_EQ(Connect(), std::string(kConnectFailed) + ": no API object");
  EXPECT_EQ(TestConnect(), kDone);
  EXPECT_EQ(Login(m_packet), kDone);

  TakeCalls();
  m_outcomes = {{Call::kInit, {Outcome::kFail}}};
  EXPECT_EQ(Connect(), kNotConnected);
  ASSERT_EQ(TakeCalls(),
            (std::vector{Call::kCreate, Call::kSetServerAddress, Call::kRegisterSpi, Call::kInit}))
      << "the first object is not released";
  first->Release();
}

TEST_F(Exports, AppendAnExceptionsTextWithinTheBuffer) {
  const std::string fits(51, 'x');
  const std::string tooLong = fits + "y%s%n";
  const struct {
    Call call;
    const char* what;
    std::string shown;
  } cases[] = {
      {Call::kCreate, "%sa", "%sa"},
      {Call::kSetServerAddress, "", ""},
      {Call::kRegisterSpi, fits.c_str(), fits},
      {Call::kInit, tooLong.c_str(), fits},
  };
  cvInit(Callback);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_outcomes = {{c.call, {Outcome::kThrowStandard, c.what}}};
    EXPECT_EQ(Connect(), kConnectFailed + c.shown);

    // An object that was made before the exception stays, to be released.
    TakeCalls();
    EXPECT_EQ(Disconnect(), kDone);
    EXPECT_EQ(TakeCalls().size(), c.call == Call::kCreate ? 0u : 1u);
  }
}

TEST_F(Exports, CatchForeignExceptionsExceptInConnect) {
  cvInit(Callback);
  for (const Call call : {Call::kInit, Call::kSend, Call::kRelease}) {
    m_outcomes[call] = {Outcome::kThrowForeign};
  }
  EXPECT_THROW(Connect(), oms_standin::ForeignException);
  EXPECT_EQ(Login(m_packet), kLoginFailed);
  EXPECT_EQ(Request("00100030", m_packet), kRequestFailed);
  EXPECT_EQ(Disconnect(), kReleaseFailed);

  m_outcomes.clear();
  TakeCalls();
  EXPECT_EQ(Disconnect(), kDone);
  EXPECT_EQ(TakeCalls(), std::vector{Call::kRelease}) << "a failed release can be tried again";
}

}  // namespace
}  // namespace test
