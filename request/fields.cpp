#include "request/fields.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "trade_handle.h"

namespace gateway::request {
namespace {

// A request has one row.
constexpr std::int16_t kRow = 1;

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

// An order must never go out with an invented quantity. NaN fails both comparisons.
std::int32_t WholePart(double number) {
  using Limits = std::numeric_limits<std::int32_t>;
  const bool fits = number > Limits::min() - 1.0 && number < Limits::max() + 1.0;
  if (!fits) throw std::invalid_argument("not a 32-bit integer");
  return static_cast<std::int32_t>(number);
}

// Only a leading prefix is ours; the same letters further on belong to the id.
const char* WithoutPrefix(const char* instructId) {
  if (instructId == nullptr) throw std::invalid_argument("no instruction id");
  const std::size_t length = InstructIdPrefix.size();
  const bool prefixed = std::strncmp(instructId, InstructIdPrefix.data(), length) == 0;
  return prefixed ? instructId + length : instructId;
}

void AddField(const Field& field, RecordReader& packet, OmsMessage& message) {
  const char* name = field.name;
  switch (field.rule) {
    case Rule::kText:
      message.SetString(kRow, name, packet.StringValue(name));
      break;
    case Rule::kInteger:
      message.SetInt(kRow, name, packet.IntValue(name));
      break;
    case Rule::kFloat:
      message.SetDouble(kRow, name, packet.DoubleValue(name));
      break;
    case Rule::kIntegerFromFloat:
      message.SetInt(kRow, name, WholePart(packet.DoubleValue(name)));
      break;
    case Rule::kIfPresent:
      if (packet.FindField(name) != -1) message.SetString(kRow, name, packet.StringValue(name));
      break;
    case Rule::kConstant:
      message.SetString(kRow, name, field.constant);
      break;
    case Rule::kInstructId:
      message.SetString(kRow, name, WithoutPrefix(packet.StringValue(name)));
      break;
  }
}

// The pass-through knows a number by its name alone.
bool IsIntegerField(std::string_view name) {
  return name == "orderqtytype" || name == "orderQty" || name == "maxRowNum" || name == "packNum" ||
         name == "sortFlag";
}

}  // namespace

void AddFields(Table<Field> fields, RecordReader& packet, OmsMessage& message) {
  for (const Field& field : fields) {
    if (field.isChoice && IsEmpty(packet.StringValue(field.name))) continue;
    AddField(field, packet, message);
    if (field.isChoice) return;
  }
}

void AddAllFields(RecordReader& packet, OmsMessage& message) {
  for (std::int32_t index = 0; index < packet.FieldCount(); ++index) {
    const char* name = packet.FieldName(index);
    const char* text = packet.StringValueAt(index);
    const std::string_view key = name;
    if (key == "packNum" && IsEmpty(text)) {
      message.SetInt(kRow, name, 1);
    } else if (IsIntegerField(key)) {
      message.SetInt(kRow, name, packet.IntValueAt(index));
    } else if (key == "orderPrice") {
      message.SetDouble(kRow, name, packet.DoubleValueAt(index));
    } else {
      message.SetString(kRow, name, text);
    }
  }
}

}  // namespace gateway::request
