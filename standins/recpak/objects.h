#pragma once

#include <cstdint>

#include "recpak_host.h"

namespace recpak {

// Null when the bytes are not a packet.
RecordSetReader* NewReader(const void* packet, std::int32_t length);
RecordWriter* NewWriter();

// AddRef and Release for either interface. A new object has no reference yet.
template <typename Interface>
class Counted : public Interface {
 public:
  std::int32_t OMS_STDCALL AddRef() final { return ++m_references; }

  std::int32_t OMS_STDCALL Release() final {
    if (--m_references > 0) return m_references;
    delete this;
    return 0;
  }

 protected:
  virtual ~Counted() = default;

 private:
  std::int32_t m_references = 0;
};

}  // namespace recpak
