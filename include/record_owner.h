#pragma once

#include <exception>

namespace gateway {

// Runs the library call by which a destructor gives something back. Its exception goes on to the
// caller like that of any other call, unless one is on its way already: a second would end the
// host.
template <typename Call>
void GiveBack(Call call) {
  try {
    call();
  } catch (...) {
    if (std::uncaught_exceptions() == 0) throw;
  }
}

// Takes a new RecordReader or RecordWriter, which may be null, and releases it exactly once.
template <typename Object>
class RecordOwner {
 public:
  explicit RecordOwner(Object* object) : m_object(object) {
    if (m_object != nullptr) m_object->AddRef();
  }
  ~RecordOwner() noexcept(false) {
    if (m_object != nullptr) GiveBack([this] { m_object->Release(); });
  }
  RecordOwner(const RecordOwner&) = delete;
  RecordOwner& operator=(const RecordOwner&) = delete;

  explicit operator bool() const { return m_object != nullptr; }
  Object& operator*() const { return *m_object; }
  Object* operator->() const { return m_object; }

 private:
  Object* m_object;
};

}  // namespace gateway
