#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "oms_gateway.h"
#include "oms_stock_api.h"

// Hosts know an instruction by its id with this in front; the order-management system without.
inline constexpr std::string_view InstructIdPrefix = "ZL";

// The one gateway object. It lives from the host's first cvInit or cvConnect to the end of the
// process, and takes no lock.
class TradeHandle final : public COmsStockSpi {
 public:
  // The connection (host/). A host thread makes these calls while no other export runs.

  // Keeps the first callback that is not null.
  void RegisterCallback(DataCallback callback);
  // Makes a new API object, clears the connected flag and starts the object. One made earlier is
  // forgotten, not released. Throws what the client library throws, and std::runtime_error when it
  // gives no object.
  void InitApi(std::int32_t address1, std::int32_t address2);
  // Releases the API object, if there is one. The connected flag stays as it is.
  void ReleaseApi();

  // Any thread may ask.
  DataCallback Callback() const { return m_pCallback; }
  bool IsConnected() const { return m_bConnected == 1; }

  // Requests (request/), from any number of host threads at once. Each sends one message and gives
  // the result of COmsStockApi::Send, or throws. Neither keeps a pointer that it is given.

  std::int32_t CheckAccount(const void* pkt, std::int32_t len, std::int32_t ref);
  std::int32_t UnEntry(const void* pkt, std::int32_t len, const char* funcCode, std::int32_t ref);

  // Notifications, on the client library's threads.

  void OnConnected() override;
  void OnDisconnected(std::int32_t reason) override;
  // Hands the message to the callback as a packet, or drops it (answer/). Exceptions pass through.
  void OnMessage(OmsMessage* message) override;
  void OnNotify(std::int32_t value1, std::int32_t value2) override;

  // Answer cases (answer/), for OnMessage's routing. Each hands one packet to the callback on the
  // calling thread, unless recpak gives no writer, and keeps nothing. No text may be null.

  void PackLoginAnswer(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00100030(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00100110(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00100320(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00100650(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00200021(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00800010(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00800030(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00800140(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00800220(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer02100289(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer02122317(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer02122788(OmsMessage& message, const char* refText, const char* funcCode);
  void PackAnswer00100075(OmsMessage& message, const char* refText);
  void PackAnswer00100077(OmsMessage& message, const char* refText);
  void PackKnockReport(OmsMessage& message, const char* refText);

 private:
  // Set before an API object can exist and never changed, so every thread reads it without a lock.
  DataCallback m_pCallback = nullptr;
  // The one value that the client library's threads write while host threads read it.
  std::atomic<std::uint8_t> m_bConnected{0};
  COmsStockApi* m_pApi = nullptr;
};
