// Plays the order-management system behind the OmsStockApi stand-in, with just the answers that the
// example host asks for. A real host has no such file.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "oms_standin.h"

namespace {

using oms_standin::Connection;
using oms_standin::Message;

// In GBK: "张三" (a name), "示例股份" and "样本科技" (two shares), "委托不存在" (no such order).
constexpr const char* kCustomer = "\xD5\xC5\xC8\xFD";
constexpr const char* kBoughtShare = "\xCA\xBE\xC0\xFD\xB9\xC9\xB7\xDD";
constexpr const char* kHeldShare = "\xD1\xF9\xB1\xBE\xBF\xC6\xBC\xBC";
constexpr const char* kNoSuchOrder = "\xCE\xAF\xCD\xD0\xB2\xBB\xB4\xE6\xD4\xDA";

enum Kind : std::int32_t { kAnswer, kReport, kErrorNotice };

using Row = std::initializer_list<std::pair<const char*, std::string>>;

std::unique_ptr<Message> Reply(Message& request, Kind kind, std::initializer_list<Row> rows) {
  auto reply = std::make_unique<Message>();
  reply->SetKind(kind);
  reply->SetFuncCode(request.GetFuncCode());
  reply->SetRef(request.GetRef());
  std::int16_t number = 0;
  for (const Row& row : rows) {
    ++number;
    for (const auto& [name, text] : row) reply->SetString(number, name, text.c_str());
  }
  return reply;
}

std::string QuantityOf(const Message& order) {
  for (const oms_standin::Field& field : order.Row(1)) {
    if (field.name == "orderQty") return std::to_string(std::get<std::int32_t>(field.value));
  }
  return "0";
}

class DemoBroker final : public oms_standin::Broker {
 public:
  DemoBroker() { oms_standin::SetBroker(this); }

  void OnRequest(Message& request, Connection& connection) override {
    const std::string_view code = request.GetFuncCode();
    if (code == "00100211") {
      const Row account = {{"acctId", request.GetString(1, "acctId")},
                           {"acctName", kCustomer},
                           {"usableAmt", "50000.00"}};
      connection.Deliver(Reply(request, kAnswer, {account}));
    } else if (code == "00100030") {
      m_stock = request.GetString(1, "stkId");
      m_quantity = QuantityOf(request);
      const Row execution = {{"contractNum", "C0001"},
                             {"stkId", m_stock},
                             {"stkName", kBoughtShare},
                             {"knockPrice", "10.49"},
                             {"knockQty", m_quantity}};
      connection.Deliver(Reply(request, kAnswer, {{{"contractNum", "C0001"}}}));
      connection.Deliver(Reply(request, kReport, {execution}));
    } else if (code == "00800220") {
      const Row bought = {
          {"stkId", m_stock}, {"stkName", kBoughtShare}, {"currentQty", m_quantity}};
      const Row held = {{"stkId", "600002"}, {"stkName", kHeldShare}, {"currentQty", "1500"}};
      connection.Deliver(Reply(request, kAnswer, {bought, held}));
    } else if (code == "00100110") {
      auto notice = Reply(request, kErrorNotice, {});
      notice->SetError("-404", kNoSuchOrder);
      connection.Deliver(std::move(notice));
    }
  }

 private:
  // The last order, which is filled at once.
  std::string m_stock;
  std::string m_quantity;
};

// Installs itself before main, so that host.cpp need not know of it.
DemoBroker g_broker;

}  // namespace
