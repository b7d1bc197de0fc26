#include "answer/layout.h"

#include <cstring>
#include <string>

#include "trade_handle.h"

namespace gateway::answer {
namespace {

// Only an unusually long id is worth an allocation.
void PutInstructId(ResultPacket packet, const char* id) {
  if (id == nullptr) return packet.Put("");
  char small[64];
  const std::size_t size = std::strlen(id) + 1;
  if (InstructIdPrefix.size() + size > sizeof small) {
    return packet.Put(std::string(InstructIdPrefix).append(id).c_str());
  }
  const std::size_t prefixLength = InstructIdPrefix.copy(small, sizeof small);
  std::memcpy(small + prefixLength, id, size);
  packet.Put(small);
}

// A column's text, before any prefix.
const char* TextOf(const Column& column, OmsMessage& message, std::int16_t recordRow) {
  if (column.source == Source::kField || column.source == Source::kInstructId) {
    return message.GetString(column.row == kRecordRow ? recordRow : column.row, column.text);
  }
  if (column.source == Source::kConstant) return column.text;
  return column.source == Source::kErrId ? message.GetErrId() : message.GetErrMsg();
}

inline void WriteRecords(ResultPacket packet, Table<Column> columns, Rows rows,
                         OmsMessage& message) {
  for (const Column& column : columns) packet.Declare(column.name);
  // The counter is wider than a row number, which could never pass a count of 32,767.
  for (int row = rows.first; row <= (rows.toLast ? message.RowCount() : rows.first); ++row) {
    for (const Column& column : columns) {
      const char* text = TextOf(column, message, static_cast<std::int16_t>(row));
      if (column.source == Source::kInstructId) {
        PutInstructId(packet, text);
      } else {
        packet.Put(text);
      }
    }
  }
}

bool Succeeded(Success test, OmsMessage& message) {
  if (test == Success::kNotAsked) return true;
  const auto result = message.IsSuccess();
  return test == Success::kExactlyOne ? result == 1 : result != 0;
}

// A field's text lives until OnMessage returns, so the callback can have it without a copy.
const char* SuccessName(const AnswerName& name, OmsMessage& message) {
  return name.isField ? OrEmpty(message.GetString(1, name.onSuccess)) : name.onSuccess;
}

}  // namespace

void PackAnswer(const Layout& layout, const Delivery& delivery) {
  OmsMessage& message = delivery.message;
  DeliverPacket(delivery, layout.begin, [&](ResultPacket packet) {
    if (!Succeeded(layout.success, message)) {
      WriteRecords(packet, layout.failureColumns, OneRow(1), message);
      return layout.name.onFailure;
    }
    const char* name = SuccessName(layout.name, message);
    WriteRecords(packet, layout.columns, layout.rows, message);
    return name;
  });
}

}  // namespace gateway::answer
