#pragma once

#include <array>
#include <cstddef>

namespace gateway {

// A view of a constant array, whatever its length. The array must outlive it.
template <typename Entry>
class Table {
 public:
  template <std::size_t N>
  constexpr Table(const Entry (&entries)[N]) : m_begin(entries), m_size(N) {}
  template <std::size_t N>
  constexpr Table(const std::array<Entry, N>& entries) : m_begin(entries.data()), m_size(N) {}

  constexpr const Entry* begin() const { return m_begin; }
  constexpr const Entry* end() const { return m_begin + m_size; }

 private:
  const Entry* m_begin;
  std::size_t m_size;
};

// One array after the other, so that a list that begins several others stands once.
template <typename Entry, std::size_t N, std::size_t M>
constexpr std::array<Entry, N + M> Join(const Entry (&head)[N], const Entry (&tail)[M]) {
  std::array<Entry, N + M> joined{};
  for (std::size_t i = 0; i < N + M; ++i) joined[i] = i < N ? head[i] : tail[i - N];
  return joined;
}

}  // namespace gateway
