#include <chrono>
#include <cstddef>
#include <exception>
#include <string_view>
#include <type_traits>

#include "host/error_texts.h"
#include "host/platform.h"
#include "oms_gateway.h"
#include "trade_handle.h"

namespace {

namespace texts = gateway::error_texts;

constexpr int32_t kDone = 1;
constexpr int32_t kFailed = -1;

// Hosts count on the whole wait, however early the connection comes up.
constexpr std::chrono::milliseconds kConnectWait{1000};

// Null until the first cvInit or cvConnect, and never cleared.
TradeHandle* g_pTradeHandle = nullptr;

TradeHandle& EnsureTradeHandle() {
  static_assert(std::is_trivially_destructible_v<TradeHandle>, "nothing may run at unload");
  static TradeHandle handle;
  if (g_pTradeHandle == nullptr) g_pTradeHandle = &handle;
  return handle;
}

// Writes the message and the detail into the host's buffer, cut to fit it.
int32_t Fail(char* errbuf, std::string_view message, std::string_view detail = {}) {
  if (errbuf != nullptr) {
    constexpr std::size_t kRoom = OMS_GATEWAY_ERRBUF_SIZE - 1;
    std::size_t length = message.copy(errbuf, kRoom);
    length += detail.copy(errbuf + length, kRoom - length);
    errbuf[length] = '\0';
  }
  return kFailed;
}

// Does the work, and turns any exception into the message.
template <typename Work>
int32_t Guard(char* errbuf, std::string_view message, Work work) {
  try {
    work();
    return kDone;
  } catch (...) {
    return Fail(errbuf, message);
  }
}

}  // namespace

int32_t OMS_STDCALL cvInit(DataCallback callback) {
  EnsureTradeHandle().RegisterCallback(callback);
  return kDone;
}

int32_t OMS_STDCALL cvConnect(int32_t address1, int32_t address2, char* errbuf) {
  TradeHandle& handle = EnsureTradeHandle();
  if (handle.Callback() == nullptr) return Fail(errbuf, texts::kNoCallback);
  try {
    handle.InitApi(address1, address2);
    gateway::platform::SleepFor(kConnectWait);
    return handle.IsConnected() ? kDone : Fail(errbuf, texts::kNotConnected);
  } catch (const std::exception& error) {  // Any other type is the host's to handle.
    return Fail(errbuf, texts::kConnectFailed, error.what());
  }
}

int32_t OMS_STDCALL cvCheckAccount(const void* pkt, int32_t len, int32_t ref, char* errbuf,
                                   int32_t /*reserved*/) {
  if (pkt == nullptr || g_pTradeHandle == nullptr || g_pTradeHandle->Callback() == nullptr) {
    return Fail(errbuf, texts::kLoginRefused);
  }
  return Guard(errbuf, texts::kLoginFailed, [&] { g_pTradeHandle->CheckAccount(pkt, len, ref); });
}

int32_t OMS_STDCALL cvUnEntry(int32_t /*reserved*/, const char* funcCode, const void* pkt,
                              int32_t len, int32_t ref, char* errbuf) {
  if (g_pTradeHandle == nullptr) return Fail(errbuf, texts::kNotInitialised);
  if (g_pTradeHandle->Callback() == nullptr) return Fail(errbuf, texts::kNoCallback);
  return Guard(errbuf, texts::kRequestFailed,
               [&] { g_pTradeHandle->UnEntry(pkt, len, funcCode, ref); });
}

int32_t OMS_STDCALL cvTestConnect(char* errbuf) {
  if (g_pTradeHandle == nullptr) return Fail(errbuf, texts::kNotInitialised);
  return g_pTradeHandle->IsConnected() ? kDone : kFailed;
}

int32_t OMS_STDCALL cvDisConnect(char* errbuf) {
  if (g_pTradeHandle == nullptr) return kDone;
  return Guard(errbuf, texts::kReleaseFailed, [] { g_pTradeHandle->ReleaseApi(); });
}
