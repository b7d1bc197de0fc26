// The one order of calls by which every result packet is made, handed to the host and freed.
#pragma once

#include <cstdint>

#include "oms_gateway.h"
#include "oms_stock_api.h"
#include "record_owner.h"
#include "recpak.h"

namespace gateway::answer {

// The host never sees a null text.
inline const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// As a Delivery's `funcCode`: ask the message for its own, once the packet is finished.
inline constexpr const char* kAskMessage = nullptr;

// One message on its way to the host. Lives within one call of TradeHandle::OnMessage.
struct Delivery {
  DataCallback callback;
  OmsMessage& message;
  const char* refText;
  const char* funcCode;
};

enum class Begin { kStart, kStartSet };

// A started packet: declare every column, then put the values, record after record.
class ResultPacket {
 public:
  explicit ResultPacket(RecordWriter& writer) : m_writer(writer) {}

  // Every column is a text, with the same width and scale.
  void Declare(const char* column) { m_writer.DeclareField(column, 'S', 255, 4); }
  void Put(const char* text) { m_writer.PutString(OrEmpty(text)); }

 private:
  RecordWriter& m_writer;
};

// Owns the bytes of a finished packet.
class PackedBytes {
 public:
  explicit PackedBytes(const RecordOwner<RecordWriter>& writer) : m_writer(writer) {}
  ~PackedBytes() noexcept(false) {
    m_writer.GiveBack([this] { m_writer->FreeBuffer(m_writer->Buffer()); });
  }
  PackedBytes(const PackedBytes&) = delete;
  PackedBytes& operator=(const PackedBytes&) = delete;

 private:
  const RecordOwner<RecordWriter>& m_writer;
};

// `fill` writes into the ResultPacket that it is given, and returns the answer's name. Without a
// writer, the message is dropped.
template <typename Fill>
void DeliverPacket(const Delivery& delivery, Begin begin, Fill fill) {
  const RecordOwner writer(CreateRecordWriter(1));
  if (!writer) return;

  if (begin == Begin::kStartSet) {
    writer->StartSet(nullptr);
  } else {
    writer->Start();
  }
  const char* answerName = fill(ResultPacket(*writer));
  writer->Finish();
  const PackedBytes bytes(writer);

  const char* funcCode = delivery.funcCode;
  if (funcCode == kAskMessage) funcCode = OrEmpty(delivery.message.GetFuncCode());
  // Apart from the call, whose arguments have no order: the length is asked before the bytes.
  const std::int32_t length = writer->Length();
  delivery.callback(answerName, writer->Buffer(), length, delivery.refText, funcCode);
}

}  // namespace gateway::answer
