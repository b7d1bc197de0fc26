#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "format.h"
#include "objects.h"

namespace recpak {
namespace {

// Where a packet's texts stand, within the caller's bytes.
struct Contents {
  std::vector<std::string_view> names;
  std::vector<const char*> values;  // Record after record.
};

// Takes a text and its zero byte off the front of `rest`.
std::optional<std::string_view> TakeText(std::string_view& rest) {
  const std::size_t length = rest.find('\0');
  if (length == std::string_view::npos) return std::nullopt;
  const std::string_view text = rest.substr(0, length);
  rest.remove_prefix(length + 1);
  return text;
}

// Takes a value, which may be the null text, off the front of `rest`.
std::optional<const char*> TakeValue(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  const char tag = rest.front();
  rest.remove_prefix(1);
  if (tag == kNullTag) return nullptr;
  if (tag != kTextTag) return std::nullopt;
  const auto text = TakeText(rest);
  if (!text) return std::nullopt;
  return text->data();
}

std::optional<Contents> Parse(std::string_view packet) {
  if (packet.size() < kHeaderSize || packet.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  const std::uint32_t fieldCount = LoadNumber(&packet[kFieldCountOffset]);
  const std::uint32_t recordCount = LoadNumber(&packet[kRecordCountOffset]);
  const std::uint64_t valueCount = std::uint64_t{fieldCount} * recordCount;
  std::string_view rest = packet.substr(kHeaderSize);

  // Every field and value takes at least a byte, which bounds what a false count can reserve.
  if (fieldCount > rest.size() || valueCount > rest.size()) return std::nullopt;
  if (fieldCount == 0 && recordCount != 0) return std::nullopt;

  Contents contents;
  contents.names.reserve(fieldCount);
  while (contents.names.size() < fieldCount) {
    const auto name = TakeText(rest);
    if (!name || rest.size() < kFieldTypeSize) return std::nullopt;
    rest.remove_prefix(kFieldTypeSize);
    contents.names.push_back(*name);
  }
  contents.values.reserve(static_cast<std::size_t>(valueCount));
  while (contents.values.size() < valueCount) {
    const auto value = TakeValue(rest);
    if (!value) return std::nullopt;
    contents.values.push_back(*value);
  }
  if (!rest.empty()) return std::nullopt;
  return contents;
}

double ToDouble(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  // from_chars takes no plus sign, but does take "inf" and "nan".
  if (text[0] == '+' && text[1] != '-') ++text;
  const char* end = text + std::strlen(text);
  double number = 0;
  const auto [stop, error] = std::from_chars(text, end, number);
  const bool isDecimal = error == std::errc() && stop == end && std::isfinite(number);
  return isDecimal ? number : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t ToInt(const char* text) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double number = ToDouble(text);
  const bool fits = number > Limits::min() - 1.0 && number < Limits::max() + 1.0;
  return fits ? static_cast<std::int32_t>(number) : 0;
}

class Reader final : public Counted<RecordSetReader> {
 public:
  explicit Reader(Contents contents)
      : m_names(std::move(contents.names)), m_values(std::move(contents.values)) {}

  std::int32_t OMS_STDCALL FieldCount() override {
    return static_cast<std::int32_t>(m_names.size());
  }

  const char* OMS_STDCALL FieldName(std::int32_t index) override {
    return IsField(index) ? m_names[static_cast<std::size_t>(index)].data() : nullptr;
  }

  std::int32_t OMS_STDCALL FindField(const char* name) override {
    if (name == nullptr) return -1;
    const std::string_view wanted = name;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
      if (m_names[i] == wanted) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

  const char* OMS_STDCALL StringValueAt(std::int32_t index) override {
    if (!IsField(index) || !OnRecord()) return nullptr;
    return m_values[m_recordStart + static_cast<std::size_t>(index)];
  }

  const char* OMS_STDCALL StringValue(const char* name) override {
    return StringValueAt(FindField(name));
  }

  double OMS_STDCALL DoubleValueAt(std::int32_t index) override {
    return ToDouble(StringValueAt(index));
  }

  double OMS_STDCALL DoubleValue(const char* name) override { return ToDouble(StringValue(name)); }

  std::int32_t OMS_STDCALL IntValueAt(std::int32_t index) override {
    return ToInt(StringValueAt(index));
  }

  std::int32_t OMS_STDCALL IntValue(const char* name) override { return ToInt(StringValue(name)); }

  std::int32_t OMS_STDCALL RecordCount() override {
    return m_names.empty() ? 0 : static_cast<std::int32_t>(m_values.size() / m_names.size());
  }

  void OMS_STDCALL NextRecord() override {
    if (OnRecord()) m_recordStart += m_names.size();
  }

 private:
  bool IsField(std::int32_t index) { return index >= 0 && index < FieldCount(); }
  bool OnRecord() const { return m_recordStart < m_values.size(); }

  const std::vector<std::string_view> m_names;
  const std::vector<const char*> m_values;
  std::size_t m_recordStart = 0;  // Where the current record begins in m_values.
};

}  // namespace

RecordSetReader* NewReader(const void* packet, std::int32_t length) {
  if (packet == nullptr || length < 0) return nullptr;
  auto contents = Parse({static_cast<const char*>(packet), static_cast<std::size_t>(length)});
  return contents ? new Reader(std::move(*contents)) : nullptr;
}

}  // namespace recpak
