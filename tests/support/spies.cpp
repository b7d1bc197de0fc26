#include "tests/support/spies.h"

#include "tests/support/packets.h"

namespace test {
namespace {

using oms_standin::Message;
using std::int16_t;
using std::int32_t;

template <typename Interface>
class RecordSpy : public Interface {
 public:
  RecordSpy(Interface* real, Trace& trace) : m_real(real), m_trace(trace) {}
  virtual ~RecordSpy() { m_real->Release(); }

  int32_t OMS_STDCALL AddRef() override { return Traced("AddRef").AddRef(); }

  int32_t OMS_STDCALL Release() override {
    const std::unique_ptr<RecordSpy> self(this);
    m_trace.Add("Release");
    return 0;
  }

 protected:
  template <typename... Arguments>
  Interface& Traced(const char* call, const Arguments&... arguments) {
    m_trace.Add(call, arguments...);
    return *m_real;
  }

  Interface* const m_real;

 private:
  Trace& m_trace;
};

class ReaderSpy final : public RecordSpy<RecordReader> {
 public:
  using RecordSpy::RecordSpy;

  int32_t OMS_STDCALL FieldCount() override { return m_real->FieldCount(); }
  const char* OMS_STDCALL FieldName(int32_t index) override { return m_real->FieldName(index); }
  int32_t OMS_STDCALL FindField(const char* name) override { return m_real->FindField(name); }
  const char* OMS_STDCALL StringValueAt(int32_t index) override {
    return m_real->StringValueAt(index);
  }
  const char* OMS_STDCALL StringValue(const char* name) override {
    return m_real->StringValue(name);
  }
  double OMS_STDCALL DoubleValueAt(int32_t index) override {
    return Traced("DoubleValueAt", index).DoubleValueAt(index);
  }
  double OMS_STDCALL DoubleValue(const char* name) override {
    return Traced("DoubleValue", name).DoubleValue(name);
  }
  int32_t OMS_STDCALL IntValueAt(int32_t index) override {
    return Traced("IntValueAt", index).IntValueAt(index);
  }
  int32_t OMS_STDCALL IntValue(const char* name) override {
    return Traced("IntValue", name).IntValue(name);
  }
};

class WriterSpy final : public RecordSpy<RecordWriter> {
 public:
  using RecordSpy::RecordSpy;

  int32_t OMS_STDCALL Start() override { return Traced("Start").Start(); }
  int32_t OMS_STDCALL DeclareField(const char* name, char type, int32_t width,
                                   int32_t scale) override {
    return Traced("DeclareField", name, type, width, scale).DeclareField(name, type, width, scale);
  }
  int32_t OMS_STDCALL PutString(const char* text) override {
    return Traced("PutString", Shown(text)).PutString(text);
  }
  int32_t OMS_STDCALL Finish() override { return Traced("Finish").Finish(); }
  void* OMS_STDCALL Buffer() override { return Traced("Buffer").Buffer(); }
  int32_t OMS_STDCALL Length() override { return Traced("Length").Length(); }
  int32_t OMS_STDCALL FreeBuffer(void* buffer) override {
    return Traced(buffer == m_real->Buffer() ? "FreeBuffer" : "FreeBuffer of other bytes")
        .FreeBuffer(buffer);
  }
  int32_t OMS_STDCALL StartSet(const void* reserved) override {
    return Traced(reserved == nullptr ? "StartSet" : "StartSet with a pointer").StartSet(reserved);
  }
};

class MessageSpy final : public Message {
 public:
  MessageSpy(const Message& contents, Trace& trace) : Message(contents), m_trace(trace) {}

  const char* GetString(int16_t row, const char* name) override {
    return Traced("GetString", row, name).Message::GetString(row, name);
  }
  void SetString(int16_t row, const char* name, const char* text) override {
    Traced("SetString", row, name, Shown(text)).Message::SetString(row, name, text);
  }
  void SetInt(int16_t row, const char* name, int32_t value) override {
    Traced("SetInt", row, name, value).Message::SetInt(row, name, value);
  }
  void SetDouble(int16_t row, const char* name, double value) override {
    Traced("SetDouble", row, name, value).Message::SetDouble(row, name, value);
  }
  void SetFuncCode(const char* funcCode) override {
    Traced("SetFuncCode", Shown(funcCode)).Message::SetFuncCode(funcCode);
  }
  const char* GetFuncCode() override { return Traced("GetFuncCode").Message::GetFuncCode(); }
  void SetRef(int32_t ref) override { Traced("SetRef", ref).Message::SetRef(ref); }
  int32_t GetRef() override { return Traced("GetRef").Message::GetRef(); }
  std::uint8_t IsSuccess() override { return Traced("IsSuccess").Message::IsSuccess(); }
  int16_t RowCount() override { return Traced("RowCount").Message::RowCount(); }
  const char* GetErrId() override { return Traced("GetErrId").Message::GetErrId(); }
  const char* GetErrMsg() override { return Traced("GetErrMsg").Message::GetErrMsg(); }
  int32_t Kind() override { return Traced("Kind").Message::Kind(); }

 private:
  template <typename... Arguments>
  Message& Traced(const char* call, const Arguments&... arguments) {
    m_trace.Add(call, arguments...);
    return *this;
  }

  Trace& m_trace;
};

}  // namespace

RecordReader* SpyOn(RecordReader* reader, Trace& trace) { return new ReaderSpy(reader, trace); }
RecordWriter* SpyOn(RecordWriter* writer, Trace& trace) { return new WriterSpy(writer, trace); }

std::unique_ptr<Message> SpyOn(const Message& message, Trace& trace) {
  return std::make_unique<MessageSpy>(message, trace);
}

}  // namespace test
