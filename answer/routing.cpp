// From a delivered message to the case that packs it. The tests hold the routes, and the layouts
// behind them, against docs/answers.md.
#include <charconv>
#include <cstdint>
#include <iterator>

#include "answer/layouts/notices.h"
#include "answer/layouts/orders.h"
#include "answer/layouts/queries.h"
#include "answer/layouts/series_0370.h"
#include "answer/layouts/series_1500.h"
#include "answer/layouts/series_6600.h"
#include "answer/sb_answer.h"
#include "func_code.h"
#include "trade_handle.h"

namespace gateway::answer {
namespace {

// Values of OmsMessage::Kind. Any other is an error notice.
constexpr std::int32_t kAnswerKind = 0;
constexpr std::int32_t kReportKind = 1;

// The four ways in which a route reaches its case.

template <const Layout& layout>
void ByLayout(TradeHandle& handle, OmsMessage& message, const char* refText) {
  PackAnswer(layout, {handle.Callback(), message, refText, kAskMessage});
}

template <void (TradeHandle::*operation)(OmsMessage&, const char*, const char*)>
void ByOperation(TradeHandle& handle, OmsMessage& message, const char* refText) {
  (handle.*operation)(message, refText, OrEmpty(message.GetFuncCode()));
}

template <void (TradeHandle::*operation)(OmsMessage&, const char*)>
void ByOperation(TradeHandle& handle, OmsMessage& message, const char* refText) {
  (handle.*operation)(message, refText);
}

void AsSb(TradeHandle& handle, OmsMessage& message, const char* refText) {
  PackSbAnswer(handle.Callback(), message, refText);
}

struct Route {
  FuncCode code;
  void (*pack)(TradeHandle& handle, OmsMessage& message, const char* refText);
};

constexpr Route kRoutes[] = {
    {"00100211", ByOperation<&TradeHandle::PackLoginAnswer>},
    {"00100030", ByOperation<&TradeHandle::PackAnswer00100030>},
    {"02122317", ByOperation<&TradeHandle::PackAnswer02122317>},
    {"00100650", ByOperation<&TradeHandle::PackAnswer00100650>},
    {"00100320", ByOperation<&TradeHandle::PackAnswer00100320>},
    {"00100110", ByOperation<&TradeHandle::PackAnswer00100110>},
    {"02122788", ByOperation<&TradeHandle::PackAnswer02122788>},
    {"00800140", ByOperation<&TradeHandle::PackAnswer00800140>},
    {"00200021", ByOperation<&TradeHandle::PackAnswer00200021>},
    {"00800220", ByOperation<&TradeHandle::PackAnswer00800220>},
    {"00800010", ByOperation<&TradeHandle::PackAnswer00800010>},
    {"02100289", ByOperation<&TradeHandle::PackAnswer02100289>},
    {"00100037", ByLayout<kOrderingStatus>},
    {"00800025", ByLayout<kBusinessExecutions>},
    {"00800030", ByOperation<&TradeHandle::PackAnswer00800030>},
    {"66000001", ByLayout<kOrder6600>},
    {"66000002", ByLayout<kWithdrawal6600>},
    {"66000101", ByLayout<kRates6600>},
    {"66000130", ByLayout<kPositions6600>},
    {"66000110", ByLayout<kOrders6600>},
    {"66000120", ByLayout<kExecutions6600>},
    {"03700002", AsSb},
    {"03700003", AsSb},
    {"28008001", AsSb},
    {"28008002", AsSb},
    {"03700030", ByLayout<kOrders0370>},
    {"03700020", ByLayout<kCustomerOrders>},
    {"28008006", ByLayout<kCustomerOrders>},
    {"03700024", ByLayout<kCustomerExecutions>},
    {"28008007", ByLayout<kCustomerExecutions>},
    {"03700035", ByLayout<kExecutions0370>},
    {"00101500", ByLayout<kOrders1500>},
    {"00101501", ByLayout<kOutcomes1501>},
    {"00101514", ByLayout<kOrders1514>},
    {"00100077", ByOperation<&TradeHandle::PackAnswer00100077>},
    {"00100075", ByOperation<&TradeHandle::PackAnswer00100075>},
};
static_assert(HasUniqueCodes(kRoutes), "a function code has two routes");

}  // namespace
}  // namespace gateway::answer

void TradeHandle::OnMessage(OmsMessage* message) {
  using namespace gateway::answer;

  char refText[32];
  *std::to_chars(refText, std::end(refText) - 1, message->GetRef()).ptr = '\0';

  const std::int32_t kind = message->Kind();
  if (kind == kReportKind) {
    PackKnockReport(*message, refText);
  } else if (kind != kAnswerKind) {
    ByLayout<kErrorNotice>(*this, *message, refText);
  } else if (const Route* route = gateway::FindByCode(kRoutes, message->GetFuncCode())) {
    route->pack(*this, *message, refText);
  }
  // An answer without a route is dropped.
}
