#include <stdexcept>

#include "record_owner.h"
#include "request/fields.h"
#include "request/request_table.h"
#include "trade_handle.h"

namespace gateway::request {
namespace {

// The reader has been given back by the time this returns. A message that an exception leaves
// half-filled stays with the client library, which has no operation to free it.
OmsMessage* BuildMessage(COmsStockApi& api, const void* pkt, std::int32_t len, const char* funcCode,
                         std::int32_t ref) {
  const RecordOwner packet(CreateRecordReader(pkt, len));
  if (!packet) throw std::invalid_argument("damaged packet");
  OmsMessage* message = api.NewMessage();
  if (message == nullptr) throw std::runtime_error("no message");

  message->SetFuncCode(funcCode);
  message->SetRef(ref);
  if (const Table<Field>* fields = FindFields(funcCode)) {
    AddFields(*fields, *packet, *message);
  } else {
    AddAllFields(*packet, *message);
  }
  return message;
}

}  // namespace
}  // namespace gateway::request

std::int32_t TradeHandle::CheckAccount(const void* pkt, std::int32_t len, std::int32_t ref) {
  return UnEntry(pkt, len, gateway::request::kLoginCode.Text(), ref);
}

std::int32_t TradeHandle::UnEntry(const void* pkt, std::int32_t len, const char* funcCode,
                                  std::int32_t ref) {
  if (m_pApi == nullptr) throw std::logic_error("no API object");
  if (pkt == nullptr || funcCode == nullptr) throw std::invalid_argument("null argument");
  return m_pApi->Send(gateway::request::BuildMessage(*m_pApi, pkt, len, funcCode, ref));
}
