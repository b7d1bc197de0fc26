// The far side of the OmsStockApi stand-in, for tests and examples: see what is sent, choose what
// is delivered, and make a call fail or throw. There is no network and no matching behind it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "oms_stock_api.h"

namespace oms_standin {

// What one call of a setter added. std::monostate stands for the null text.
struct Field {
  std::string name;
  std::variant<std::monostate, std::string, std::int32_t, double> value;
};

// A message as plain data. A new one is a successful answer without rows.
class Message : public OmsMessage {
 public:
  virtual ~Message() = default;

  // The text of the field of this name that was added last; null for a number.
  const char* GetString(std::int16_t row, const char* name) override;
  // A negative row throws std::out_of_range.
  void SetString(std::int16_t row, const char* name, const char* text) override;
  void SetInt(std::int16_t row, const char* name, std::int32_t value) override;
  void SetDouble(std::int16_t row, const char* name, double value) override;
  void SetFuncCode(const char* funcCode) override;
  const char* GetFuncCode() override;
  void SetRef(std::int32_t ref) override;
  std::int32_t GetRef() override;
  std::uint8_t IsSuccess() override;
  // The highest row that has a field, unless SetRowCount says otherwise.
  std::int16_t RowCount() override;
  const char* GetErrId() override;
  const char* GetErrMsg() override;
  std::int32_t Kind() override;

  void SetKind(std::int32_t kind) { m_kind = kind; }
  void SetSuccess(std::uint8_t success) { m_success = success; }
  void SetRowCount(std::int16_t count) { m_rowCount = count; }
  // Either text may be null.
  void SetError(const char* errId, const char* errMsg);

  // The row's fields in the order in which they were added, repeated names included.
  const std::vector<Field>& Row(std::int16_t row) const;

 private:
  Field& Add(std::int16_t row, const char* name);

  std::int32_t m_kind = 0;
  std::int32_t m_ref = 0;
  std::uint8_t m_success = 1;
  std::optional<std::int16_t> m_rowCount;
  std::optional<std::string> m_funcCode;
  std::optional<std::string> m_errId;
  std::optional<std::string> m_errMsg;
  std::vector<std::vector<Field>> m_rows;  // From row 0.
};

// An API object. Any thread may use it until its Release, which drops what is still queued, reports
// no disconnection, and throws std::logic_error if the object's own thread calls it.
class Connection : public COmsStockApi {
 public:
  // Each queues one notification for the object's own thread, which runs from Init to Release.
  virtual void Deliver(std::unique_ptr<Message> message) = 0;
  virtual void ReportConnected() = 0;
  virtual void ReportDisconnected(std::int32_t reason) = 0;
  // Returns when every queued notification has been handled. Not before Init.
  virtual void WaitUntilIdle() = 0;

  // What SetServerAddress and RegisterSpi were given.
  virtual std::array<std::int32_t, 2> Address() const = 0;
  virtual COmsStockSpi* Spi() const = 0;

 protected:
  ~Connection() = default;
};

enum class Call { kCreate, kSetServerAddress, kRegisterSpi, kInit, kNewMessage, kSend, kRelease };

// How one call of COmsStockApi turns out.
struct Outcome {
  enum Kind {
    kSucceed,
    // The factory and NewMessage give null, Init never connects, Send drops its message and gives
    // -1. The other calls have no way to fail but by throwing.
    kFail,
    kThrowStandard,  // A std::runtime_error with `what` as its text.
    kThrowForeign,   // A ForeignException.
  };
  Kind kind = kSucceed;
  const char* what = "";
};

// An exception that is no std::exception.
struct ForeignException {};

// Plays the order-management system. Every operation runs on the thread that called the library, so
// on several at once if several send. This default lets everything succeed and answers nothing.
class Broker {
 public:
  virtual ~Broker() = default;

  // Before the call has any effect.
  virtual Outcome OnCall(Call /*call*/) { return {}; }
  virtual void OnCreated(Connection& /*connection*/) {}
  // What NewMessage hands out.
  virtual std::unique_ptr<Message> MakeRequest() { return std::make_unique<Message>(); }
  // Within Send, which frees the request afterwards.
  virtual void OnRequest(Message& /*request*/, Connection& /*connection*/) {}
};

// The broker of the API objects made from now on; null for the default. It stays the caller's and
// must outlive them.
void SetBroker(Broker* broker);

}  // namespace oms_standin
