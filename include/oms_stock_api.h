// The order-management system's client library, OmsStockApi, as far as the gateway uses it.
//
// The order of the virtual operations is the binary interface: add none and move none. No object is
// deleted through these classes, so none has a virtual destructor.
#pragma once

#include <cstdint>

// A request, an answer, an execution report or an error notice. It always belongs to the library,
// and one thread uses it at a time.
//
// Rows are numbered from 1 to RowCount(); some answers also have a row 0. The setters keep copies.
// A getter's text is null where there is none. Otherwise it stays valid, and the same when asked
// again, until COmsStockSpi::OnMessage returns.
class OmsMessage {
 public:
  virtual const char* GetString(std::int16_t row, const char* name) = 0;
  virtual void SetString(std::int16_t row, const char* name, const char* text) = 0;
  virtual void SetInt(std::int16_t row, const char* name, std::int32_t value) = 0;
  virtual void SetDouble(std::int16_t row, const char* name, double value) = 0;
  virtual void SetFuncCode(const char* funcCode) = 0;
  virtual const char* GetFuncCode() = 0;
  virtual void SetRef(std::int32_t ref) = 0;
  // For an answer, the number that SetRef put on its request.
  virtual std::int32_t GetRef() = 0;
  // A byte, not a bool: some answers count only 1 as success, the others anything but 0.
  virtual std::uint8_t IsSuccess() = 0;
  virtual std::int16_t RowCount() = 0;
  virtual const char* GetErrId() = 0;
  virtual const char* GetErrMsg() = 0;
  // 0 for an answer, 1 for an execution report, anything else for an error notice.
  virtual std::int32_t Kind() = 0;

 protected:
  ~OmsMessage() = default;
};

// What the library notifies, on threads of its own. It must outlive every COmsStockApi that it is
// registered with.
class COmsStockSpi {
 public:
  virtual void OnConnected() {}
  virtual void OnDisconnected(std::int32_t /*reason*/) {}
  // The message is valid for this call only.
  virtual void OnMessage(OmsMessage* /*message*/) {}
  virtual void OnNotify(std::int32_t /*value1*/, std::int32_t /*value2*/) {}

 protected:
  ~COmsStockSpi() = default;
};

// One connection to the order-management system. NewMessage and Send are called from every host
// thread that makes a request; the other operations run alone.
class COmsStockApi {
 public:
  // A new object, which lives until its Release.
  static COmsStockApi* CreateCOmsStockApi();

  virtual void SetServerAddress(std::int32_t address1, std::int32_t address2) = 0;
  virtual void RegisterSpi(COmsStockSpi* spi) = 0;
  // Starts connecting; COmsStockSpi::OnConnected follows when the connection is up.
  virtual void Init() = 0;
  // An empty request. The caller never frees it, sent or not.
  virtual OmsMessage* NewMessage() = 0;
  // The caller must not use the message afterwards. The result has no stated meaning.
  virtual std::int32_t Send(OmsMessage* message) = 0;
  // Ends the object.
  virtual void Release() = 0;

 protected:
  ~COmsStockApi() = default;
};
