#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace gateway {

// The eight digits that select a request or an answer, as a key of a constant table.
class FuncCode {
 public:
  static constexpr std::size_t kLength = 8;

  // Takes a literal of exactly eight characters; any other does not compile.
  constexpr FuncCode(const char (&text)[kLength + 1]) : m_text(text) {}

  // Whether there is a text, of exactly eight characters. Costs less than a call of strlen.
  static constexpr bool HasLength(const char* text) {
    if (text == nullptr) return false;
    for (std::size_t i = 0; i < kLength; ++i) {
      if (text[i] == '\0') return false;
    }
    return text[kLength] == '\0';
  }

  constexpr const char* Text() const { return m_text; }

 private:
  const char* m_text;
};

// For a static_assert beside each table: FindByCode would never reach a code's second entry.
template <typename Entry, std::size_t N>
constexpr bool HasUniqueCodes(const Entry (&entries)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view code = entries[i].code.Text();
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (code == entries[earlier].code.Text()) return false;
    }
  }
  return true;
}

// The first entry whose `code` is exactly `text`, with nothing trimmed. Null if there is none, or
// no text.
template <typename Entry, std::size_t N>
const Entry* FindByCode(const Entry (&entries)[N], const char* text) {
  if (!FuncCode::HasLength(text)) return nullptr;
  for (const Entry& entry : entries) {
    if (std::memcmp(entry.code.Text(), text, FuncCode::kLength) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace gateway
