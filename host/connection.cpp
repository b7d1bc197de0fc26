#include <stdexcept>

#include "trade_handle.h"

void TradeHandle::RegisterCallback(DataCallback callback) {
  if (m_pCallback == nullptr) m_pCallback = callback;
}

void TradeHandle::InitApi(std::int32_t address1, std::int32_t address2) {
  COmsStockApi* api = COmsStockApi::CreateCOmsStockApi();
  if (api == nullptr) throw std::runtime_error(": no API object");

  m_pApi = api;
  // A 1 left from an earlier connection would pass for the success of this one.
  m_bConnected = 0;

  m_pApi->SetServerAddress(address1, address2);
  m_pApi->RegisterSpi(this);
  m_pApi->Init();
}

void TradeHandle::ReleaseApi() {
  if (m_pApi == nullptr) return;
  m_pApi->Release();
  m_pApi = nullptr;
}

void TradeHandle::OnConnected() { m_bConnected = 1; }

void TradeHandle::OnDisconnected(std::int32_t /*reason*/) { m_bConnected = 0; }

void TradeHandle::OnNotify(std::int32_t /*value1*/, std::int32_t /*value2*/) {}
