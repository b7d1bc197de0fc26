#include "tests/support/gateway_test.h"

namespace test {
namespace {

// A DataCallback has no argument that could lead to the running test.
GatewayTest* g_running = nullptr;

template <typename Call>
std::string Report(Call call) {
  constexpr char kFiller = '#';
  std::string buffer(2 * OMS_GATEWAY_ERRBUF_SIZE, kFiller);
  const std::string result = std::to_string(call(buffer.data()));

  const std::size_t lastWritten = buffer.find_last_not_of(kFiller);
  if (lastWritten == std::string::npos) return result;
  EXPECT_EQ(lastWritten, buffer.find('\0')) << "the terminating zero must be the last byte written";
  EXPECT_LT(lastWritten, 103u);
  return result + ' ' + GbkToUtf8(buffer.substr(0, lastWritten));
}

}  // namespace

LoadedGateway::LoadedGateway() : m_library(OpenLibrary(GATEWAY_FILE_NAME)) {
  const auto bind = [this](auto*& function, const char* name) {
    function = reinterpret_cast<decltype(&*function)>(FindFunction(m_library, name));
  };
  bind(cvInit, "cvInit");
  bind(cvConnect, "cvConnect");
  bind(cvCheckAccount, "cvCheckAccount");
  bind(cvUnEntry, "cvUnEntry");
  bind(cvTestConnect, "cvTestConnect");
  bind(cvDisConnect, "cvDisConnect");
}

GatewayTest::GatewayTest() {
  g_running = this;
  oms_standin::SetBroker(this);
}

GatewayTest::~GatewayTest() {
  m_outcomes.clear();
  cvDisConnect(nullptr);
  oms_standin::SetBroker(nullptr);
  g_running = nullptr;
}

std::string GatewayTest::Connect(std::int32_t address1, std::int32_t address2) {
  return Report([&](char* errbuf) { return cvConnect(address1, address2, errbuf); });
}

std::string GatewayTest::Login(const Bytes& packet, std::int32_t ref) {
  return Report([&](char* errbuf) {
    return cvCheckAccount(packet.data(), LengthOf(packet), ref, errbuf, 0);
  });
}

std::string GatewayTest::Request(const char* funcCode, const Bytes& packet, std::int32_t ref) {
  return Report([&](char* errbuf) {
    return cvUnEntry(0, funcCode, packet.data(), LengthOf(packet), ref, errbuf);
  });
}

std::string GatewayTest::TestConnect() { return Report(cvTestConnect); }

std::string GatewayTest::Disconnect() { return Report(cvDisConnect); }

void OMS_STDCALL GatewayTest::Callback(const char* answerName, const void* packet, std::int32_t len,
                                       const char* refText, const char* funcCode) {
  g_running->OnData({{Shown(answerName), Shown(refText), Shown(funcCode)}, Unpack(packet, len)});
}

oms_standin::Outcome GatewayTest::OnCall(oms_standin::Call call) {
  const auto outcome = m_outcomes.find(call);
  return outcome != m_outcomes.end() ? outcome->second : oms_standin::Outcome{};
}

void ConnectedTest::SetUp() {
  ASSERT_EQ(cvInit(Callback), 1);
  ASSERT_EQ(Connect(), kDone);
}

void ConnectedTest::TearDown() { EXPECT_EQ(Disconnect(), kDone); }

}  // namespace test
