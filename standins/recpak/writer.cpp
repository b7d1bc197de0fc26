#include <cstring>
#include <limits>
#include <string>

#include "format.h"
#include "objects.h"

namespace recpak {
namespace {

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kRefused = -1;

// Most packets are a single short record, and never outgrow this.
constexpr std::size_t kFirstCapacity = 512;
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

class Writer final : public Counted<RecordWriter> {
 public:
  std::int32_t OMS_STDCALL Start() override {
    if (m_state != State::kIdle) return kRefused;
    m_bytes.reserve(kFirstCapacity);
    m_bytes.append(kMagic).resize(kHeaderSize);
    m_fieldCount = 0;
    m_valueCount = 0;
    m_state = State::kOpen;
    return kDone;
  }

  std::int32_t OMS_STDCALL StartSet(const void* /*reserved*/) override { return Start(); }

  std::int32_t OMS_STDCALL DeclareField(const char* name, char type, std::int32_t width,
                                        std::int32_t scale) override {
    if (m_state != State::kOpen || m_valueCount != 0 || name == nullptr) return kRefused;
    char fieldType[kFieldTypeSize] = {type};
    StoreNumber(fieldType + 1, static_cast<std::uint32_t>(width));
    StoreNumber(fieldType + 1 + kNumberSize, static_cast<std::uint32_t>(scale));
    AppendText(name);
    m_bytes.append(fieldType, kFieldTypeSize);
    ++m_fieldCount;
    return kDone;
  }

  std::int32_t OMS_STDCALL PutString(const char* text) override {
    if (m_state != State::kOpen || m_fieldCount == 0) return kRefused;
    m_bytes.push_back(text != nullptr ? kTextTag : kNullTag);
    if (text != nullptr) AppendText(text);
    ++m_valueCount;
    return kDone;
  }

  std::int32_t OMS_STDCALL Finish() override {
    if (m_state != State::kOpen || m_bytes.size() > kMaxLength) return kRefused;
    const std::uint32_t recordCount = m_fieldCount != 0 ? m_valueCount / m_fieldCount : 0;
    if (recordCount * m_fieldCount != m_valueCount) return kRefused;  // Half a record.
    StoreNumber(&m_bytes[kFieldCountOffset], m_fieldCount);
    StoreNumber(&m_bytes[kRecordCountOffset], recordCount);
    m_state = State::kFinished;
    return kDone;
  }

  void* OMS_STDCALL Buffer() override {
    return m_state == State::kFinished ? m_bytes.data() : nullptr;
  }

  std::int32_t OMS_STDCALL Length() override {
    return m_state == State::kFinished ? static_cast<std::int32_t>(m_bytes.size()) : 0;
  }

  std::int32_t OMS_STDCALL FreeBuffer(void* buffer) override {
    if (buffer == nullptr || buffer != Buffer()) return kRefused;
    std::string().swap(m_bytes);
    m_state = State::kIdle;
    return kDone;
  }

 private:
  enum class State { kIdle, kOpen, kFinished };

  // With its zero byte.
  void AppendText(const char* text) { m_bytes.append(text, std::strlen(text) + 1); }

  State m_state = State::kIdle;
  std::string m_bytes;
  std::uint32_t m_fieldCount = 0;
  std::uint32_t m_valueCount = 0;
};

}  // namespace

RecordWriter* NewWriter() { return new Writer; }

}  // namespace recpak
