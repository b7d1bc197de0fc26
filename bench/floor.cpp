#include "bench/floor.h"

#include <charconv>
#include <iterator>
#include <utility>

#include "answer/layouts/notices.h"
#include "answer/layouts/orders.h"
#include "answer/layouts/series_0370.h"
#include "recpak.h"

namespace bench::floor {
namespace {

using gateway::answer::kCustomerOrdersColumns;
using gateway::answer::kKnockReportColumns;
using gateway::answer::kOrderColumns;

// The folds below unroll when compiled, into one call after the other with constant names.

template <typename Fill>
void Send(COmsStockApi& api, const std::vector<char>& packet, const char* funcCode,
          std::int32_t ref, Fill fill) {
  RecordReader* reader =
      CreateRecordReader(packet.data(), static_cast<std::int32_t>(packet.size()));
  reader->AddRef();
  OmsMessage* message = api.NewMessage();
  message->SetFuncCode(funcCode);
  message->SetRef(ref);
  fill(*reader, *message);
  reader->Release();
  api.Send(message);
}

template <const auto& columns>
constexpr auto kIndices = std::make_index_sequence<std::size(columns)>();

template <const auto& columns, std::size_t... I>
void Declare(RecordWriter& writer, std::index_sequence<I...>) {
  (writer.DeclareField(columns[I].name, 'S', 255, 4), ...);
}

template <const auto& columns, std::size_t... I>
void PutRow(RecordWriter& writer, OmsMessage& message, int row, std::index_sequence<I...>) {
  (writer.PutString(message.GetString(static_cast<std::int16_t>(row), columns[I].text)), ...);
}

// The callback takes the reference number as a text, from the floor as from the gateway.
struct RefText {
  explicit RefText(OmsMessage& message) {
    *std::to_chars(text, std::end(text) - 1, message.GetRef()).ptr = '\0';
  }
  char text[32];
};

RecordWriter& NewWriter() {
  RecordWriter* writer = CreateRecordWriter(1);
  writer->AddRef();
  return *writer;
}

void HandOver(RecordWriter& writer, DataCallback callback, const char* name, const RefText& ref,
              const char* funcCode) {
  const std::int32_t length = writer.Length();
  callback(name, writer.Buffer(), length, ref.text, funcCode);
  writer.FreeBuffer(writer.Buffer());
  writer.Release();
}

}  // namespace

void SendOrder(COmsStockApi& api, const std::vector<char>& packet, std::int32_t ref) {
  Send(api, packet, "00100030", ref, [](RecordReader& reader, OmsMessage& message) {
    const auto texts = [&](auto... names) {
      (message.SetString(1, names, reader.StringValue(names)), ...);
    };
    texts("optId", "optPwd", "optMode", "acctId", "tradePwd", "regId", "exchId", "stkId",
          "orderType");
    message.SetDouble(1, "orderPrice", reader.DoubleValue("orderPrice"));
    message.SetInt(1, "orderQty", static_cast<std::int32_t>(reader.DoubleValue("orderQty")));
    texts("permitMac");
    reader.FindField("string1");
    texts("string1", "permitPhone", "creditTradeType", "custid", "localOrderId");
    message.SetString(1, "priceStrategy", "ZT");
    texts("collectorId");
  });
}

void PassThrough(COmsStockApi& api, const std::vector<char>& packet, std::int32_t ref) {
  Send(api, packet, "03700002", ref, [](RecordReader& reader, OmsMessage& message) {
    const auto read = [&](std::int32_t index) {
      reader.FieldCount();
      return std::pair{reader.FieldName(index), reader.StringValueAt(index)};
    };
    const auto text = [&](std::int32_t index) {
      const auto [name, value] = read(index);
      message.SetString(1, name, value);
    };
    const auto texts = [&](auto... indices) { (text(indices), ...); };
    texts(0, 1, 2, 3, 4, 5, 6, 7);
    const char* price = read(8).first;
    message.SetDouble(1, price, reader.DoubleValueAt(8));
    const char* quantity = read(9).first;
    message.SetInt(1, quantity, reader.IntValueAt(9));
    text(10);
    reader.FieldCount();
  });
}

void PackOrderAnswer(OmsMessage& message, DataCallback callback) {
  const RefText ref(message);
  message.Kind();
  message.GetFuncCode();
  const char* funcCode = message.GetFuncCode();
  RecordWriter& writer = NewWriter();
  writer.Start();
  message.IsSuccess();
  Declare<kOrderColumns>(writer, kIndices<kOrderColumns>);
  PutRow<kOrderColumns>(writer, message, 1, kIndices<kOrderColumns>);
  writer.Finish();
  HandOver(writer, callback, "100030", ref, funcCode);
}

void PackReport(OmsMessage& message, DataCallback callback) {
  const RefText ref(message);
  message.Kind();
  RecordWriter& writer = NewWriter();
  writer.Start();
  Declare<kKnockReportColumns>(writer, kIndices<kKnockReportColumns>);
  PutRow<kKnockReportColumns>(writer, message, 1, kIndices<kKnockReportColumns>);
  writer.Finish();
  HandOver(writer, callback, "prope8", ref, "");
}

void PackList(OmsMessage& message, DataCallback callback) {
  const RefText ref(message);
  message.Kind();
  message.GetFuncCode();
  RecordWriter& writer = NewWriter();
  writer.StartSet(nullptr);
  message.IsSuccess();
  Declare<kCustomerOrdersColumns>(writer, kIndices<kCustomerOrdersColumns>);
  for (int row = 1; row <= message.RowCount(); ++row) {
    PutRow<kCustomerOrdersColumns>(writer, message, row, kIndices<kCustomerOrdersColumns>);
  }
  writer.Finish();
  HandOver(writer, callback, "037020", ref, message.GetFuncCode());
}

}  // namespace bench::floor
