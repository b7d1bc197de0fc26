#pragma once

#include <exception>

namespace gateway {

// A member of an owner: runs the library call by which the owner's destructor gives something back.
// The call's exception goes on to the caller like any other, unless one that began after the owner
// was made is on its way: a second would end the host. One that began earlier does not count, as
// when a host calls the gateway from a destructor while it unwinds.
class GiveBack {
 public:
  template <typename Call>
  void operator()(Call call) const {
    try {
      call();
    } catch (...) {
      if (std::uncaught_exceptions() <= m_earlierExceptions) throw;
    }
  }

 private:
  int m_earlierExceptions = std::uncaught_exceptions();
};

// Takes a new RecordReader or RecordWriter, which may be null, and releases it exactly once.
template <typename Object>
class RecordOwner {
 public:
  explicit RecordOwner(Object* object) : m_object(object) {
    if (m_object != nullptr) m_object->AddRef();
  }
  ~RecordOwner() noexcept(false) {
    if (m_object != nullptr) m_giveBack([this] { m_object->Release(); });
  }
  RecordOwner(const RecordOwner&) = delete;
  RecordOwner& operator=(const RecordOwner&) = delete;

  explicit operator bool() const { return m_object != nullptr; }
  Object& operator*() const { return *m_object; }
  Object* operator->() const { return m_object; }

 private:
  Object* m_object;
  GiveBack m_giveBack;
};

}  // namespace gateway
