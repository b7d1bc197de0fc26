#include <string_view>
#include <utility>

#include "oms_standin.h"

namespace oms_standin {
namespace {

// Room for the fields of any known request, so that adding them moves none.
constexpr std::size_t kFirstRowCapacity = 20;

std::optional<std::string> Copy(const char* text) {
  if (text == nullptr) return std::nullopt;
  return text;
}

const char* TextOf(const std::optional<std::string>& text) {
  return text ? text->c_str() : nullptr;
}

}  // namespace

const char* Message::GetString(std::int16_t row, const char* name) {
  const std::string_view wanted = name;
  const std::vector<Field>& fields = Row(row);
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (field->name != wanted) continue;
    const auto* text = std::get_if<std::string>(&field->value);
    return text != nullptr ? text->c_str() : nullptr;
  }
  return nullptr;
}

void Message::SetString(std::int16_t row, const char* name, const char* text) {
  // Copied first: the text may be one of this row's own, which move when the row grows.
  std::optional<std::string> copy = Copy(text);
  Field& field = Add(row, name);
  if (copy) field.value = std::move(*copy);
}

void Message::SetInt(std::int16_t row, const char* name, std::int32_t value) {
  Add(row, name).value = value;
}

void Message::SetDouble(std::int16_t row, const char* name, double value) {
  Add(row, name).value = value;
}

void Message::SetFuncCode(const char* funcCode) { m_funcCode = Copy(funcCode); }
const char* Message::GetFuncCode() { return TextOf(m_funcCode); }
void Message::SetRef(std::int32_t ref) { m_ref = ref; }
std::int32_t Message::GetRef() { return m_ref; }
std::uint8_t Message::IsSuccess() { return m_success; }
const char* Message::GetErrId() { return TextOf(m_errId); }
const char* Message::GetErrMsg() { return TextOf(m_errMsg); }
std::int32_t Message::Kind() { return m_kind; }

std::int16_t Message::RowCount() {
  return m_rowCount.value_or(m_rows.empty() ? 0 : m_rows.size() - 1);
}

void Message::SetError(const char* errId, const char* errMsg) {
  m_errId = Copy(errId);
  m_errMsg = Copy(errMsg);
}

const std::vector<Field>& Message::Row(std::int16_t row) const {
  static const std::vector<Field> kNoFields;
  const auto index = static_cast<std::size_t>(row);
  return row >= 0 && index < m_rows.size() ? m_rows[index] : kNoFields;
}

Field& Message::Add(std::int16_t row, const char* name) {
  const auto index = static_cast<std::size_t>(row);
  if (row >= 0 && index >= m_rows.size()) m_rows.resize(index + 1);
  std::vector<Field>& fields = m_rows.at(index);
  if (fields.empty()) fields.reserve(kFirstRowCapacity);
  return fields.emplace_back(Field{name, {}});
}

}  // namespace oms_standin
