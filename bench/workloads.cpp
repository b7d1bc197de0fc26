#include "bench/workloads.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "answer/layouts/notices.h"
#include "answer/layouts/orders.h"
#include "answer/layouts/series_0370.h"
#include "bench/floor.h"
#include "oms_gateway.h"
#include "oms_standin.h"
#include "recpak_host.h"

namespace bench {
namespace {

using gateway::Table;
using gateway::answer::Column;
using oms_standin::Connection;
using oms_standin::Message;

constexpr std::int32_t kRef = 123456;

// What reaches the broker or the host. Kept only while the two sides are compared, never while they
// are timed.
using Output = std::vector<decltype(oms_standin::Field::value)>;
std::optional<Output> g_output;

void OMS_STDCALL OnData(const char* answerName, const void* packet, std::int32_t len,
                        const char* refText, const char* funcCode) {
  if (!g_output) return;
  const char* bytes = static_cast<const char*>(packet);
  *g_output = {answerName, std::string(bytes, bytes + len), refText, funcCode};
}

struct SilentBroker final : oms_standin::Broker {
  void OnCreated(Connection& created) override { connection = &created; }

  void OnRequest(Message& request, Connection& /*connection*/) override {
    if (!g_output) return;
    *g_output = {request.GetFuncCode(), request.GetRef()};
    for (const auto& [name, value] : request.Row(1))
      g_output->insert(g_output->end(), {name, value});
  }

  Connection* connection = nullptr;
} g_broker;

Output OutputOf(const Side& side) {
  g_output.emplace();
  side(1);
  return *std::exchange(g_output, std::nullopt);
}

template <typename Work>
Side Repeated(Work work) {
  return [work](int times) {
    for (int i = 0; i < times; ++i) work();
  };
}

template <auto sendStraight>
Workload Request(const char* name, const char* funcCode, const RecordFields& fields) {
  const std::vector<char> packet = PackRecord(fields);
  const auto length = static_cast<std::int32_t>(packet.size());
  COmsStockApi* api = g_broker.connection;
  return {name, 0, Repeated([=] { cvUnEntry(0, funcCode, packet.data(), length, kRef, nullptr); }),
          Repeated([=] { sendStraight(*api, packet, kRef); })};
}

// The gateway is notified on the calling thread, so no hand-over to the library's is timed.
template <auto packStraight>
Workload Answer(std::string name, std::int32_t kind, const char* funcCode, Table<Column> columns,
                int rows = 1) {
  const auto message = std::make_shared<Message>();
  message->SetKind(kind);
  message->SetFuncCode(funcCode);
  message->SetRef(kRef);
  for (int row = 1; row <= rows; ++row) {
    int value = 10000000 + 100 * row;
    for (const Column& column : columns) {
      message->SetString(static_cast<std::int16_t>(row), column.text,
                         std::to_string(++value).c_str());
    }
  }
  COmsStockSpi* spi = g_broker.connection->Spi();
  return {std::move(name), rows > 1 ? rows : 0, Repeated([=] { spi->OnMessage(message.get()); }),
          Repeated([=] { packStraight(*message, OnData); })};
}

}  // namespace

std::vector<Workload> MakeWorkloads() {
  using namespace gateway::answer;

  oms_standin::SetBroker(&g_broker);
  cvInit(OnData);
  if (cvConnect(1, 2, nullptr) != 1) throw std::runtime_error("no connection");

  const RecordFields basics = {
      {"optId", "1001"},         {"optPwd", "unchecked"}, {"optMode", "W1"}, {"acctId", "880001"},
      {"tradePwd", "unchecked"}, {"regId", "A123456789"}, {"exchId", "0"},   {"stkId", "600001"},
      {"orderPrice", "10.50"},   {"orderQty", "200"},     {"orderType", "B"}};
  RecordFields order = basics;
  for (const char* name : {"permitMac", "string1", "permitPhone", "creditTradeType", "custid",
                           "localOrderId", "collectorId"}) {
    order.emplace_back(name, "12345678");
  }

  std::vector<Workload> workloads = {
      Request<floor::SendOrder>("order request", "00100030", order),
      Request<floor::PassThrough>("passed-through request", "03700002", basics),
      Answer<floor::PackOrderAnswer>("order answer", 0, "00100030", kOrderColumns),
      Answer<floor::PackReport>("execution report", 1, "", kKnockReportColumns),
  };
  for (const int rows : {10, 1000, 32767}) {
    workloads.push_back(Answer<floor::PackList>("list of " + std::to_string(rows) + " rows", 0,
                                                "03700020", kCustomerOrdersColumns, rows));
  }

  for (const Workload& workload : workloads) {
    const Output output = OutputOf(workload.gateway);
    if (output.empty() || output != OutputOf(workload.floor)) {
      throw std::runtime_error("the gateway and the floor differ: " + workload.name);
    }
  }
  return workloads;
}

}  // namespace bench
