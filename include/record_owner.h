#pragma once

#include <exception>

namespace gateway {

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

  // Runs the library call by which a destructor gives back the object, or something of the
  // object's. The call's exception goes on to the caller like any other, unless one that began
  // after this owner was made is on its way: a second would end the host. One that began earlier
  // does not count, as when a host calls the gateway from a destructor while it unwinds.
  template <typename Call>
  void GiveBack(Call call) const {
    try {
      call();
    } catch (...) {
      if (std::uncaught_exceptions() <= m_earlierExceptions) throw;
    }
  }

 private:
  Object* m_object;
  int m_earlierExceptions = std::uncaught_exceptions();
};

}  // namespace gateway
