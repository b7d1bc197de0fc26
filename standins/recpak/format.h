// The stand-in's packet format, which is our own. Numbers are 32-bit, little-endian.
//
//   packet = "RPK1", number of fields, number of records, field..., value...
//   field  = name, zero byte, type letter, width, scale
//   value  = kNullTag | kTextTag, text, zero byte
//
// The values stand record after record, one for each field, and the packet ends with the last one.
// Type letter, width and scale are carried but limit nothing. There is no checksum: damage is found
// where it breaks this structure, not where it turns one text into another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace recpak {

inline constexpr std::string_view kMagic = "RPK1";
inline constexpr std::size_t kNumberSize = 4;
inline constexpr std::size_t kFieldCountOffset = kMagic.size();
inline constexpr std::size_t kRecordCountOffset = kFieldCountOffset + kNumberSize;
inline constexpr std::size_t kHeaderSize = kRecordCountOffset + kNumberSize;
// The type letter, the width and the scale.
inline constexpr std::size_t kFieldTypeSize = 1 + 2 * kNumberSize;

inline constexpr char kNullTag = 'N';
inline constexpr char kTextTag = 'T';

inline void StoreNumber(char* bytes, std::uint32_t number) {
  for (std::size_t i = 0; i < kNumberSize; ++i) bytes[i] = static_cast<char>(number >> (8 * i));
}

inline std::uint32_t LoadNumber(const char* bytes) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < kNumberSize; ++i) {
    number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return number;
}

}  // namespace recpak
