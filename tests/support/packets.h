// Packets as a host makes and reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Exactly as large as the packet, so that AddressSanitizer sees a read past its end.
using Bytes = std::vector<char>;

inline std::int32_t LengthOf(const Bytes& bytes) { return static_cast<std::int32_t>(bytes.size()); }

// Names and their values; std::nullopt is the null text.
using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A packet of one record.
Bytes Pack(const Fields& fields);

// The column names, then each record. A null text reads as kNull.
using Texts = std::vector<std::string>;
using Grid = std::vector<Texts>;
inline constexpr const char* kNull = "<null>";

inline const char* Shown(const char* text) { return text != nullptr ? text : kNull; }

// Empty for bytes that are not a packet.
Grid Unpack(const void* packet, std::int32_t length);

}  // namespace test
