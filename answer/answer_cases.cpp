// The answer cases that are operations of TradeHandle. The others are only a layout and a route.
#include "answer/layouts/accounts.h"
#include "answer/layouts/instructions.h"
#include "answer/layouts/notices.h"
#include "answer/layouts/orders.h"
#include "answer/layouts/queries.h"
#include "trade_handle.h"

using namespace gateway::answer;

void TradeHandle::PackLoginAnswer(OmsMessage& message, const char* refText, const char* funcCode) {
  PackAnswer(kLogin, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00100030(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kOrder, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00100110(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kWithdrawal, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00100320(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kOrder0320, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00100650(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kOrder0650, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00200021(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kFetchAmount, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00800010(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kOrders, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00800030(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kExecutions, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00800140(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kFunds, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00800220(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kPositions, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer02100289(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kInstructions, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer02122317(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kInstruction, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer02122788(OmsMessage& message, const char* refText,
                                     const char* funcCode) {
  PackAnswer(kInstructionWithdrawal, {m_pCallback, message, refText, funcCode});
}

void TradeHandle::PackAnswer00100075(OmsMessage& message, const char* refText) {
  PackAnswer(kBusinessDetails, {m_pCallback, message, refText, "00100075"});
}

void TradeHandle::PackAnswer00100077(OmsMessage& message, const char* refText) {
  PackAnswer(kBusinessOrder, {m_pCallback, message, refText, "00100077"});
}

void TradeHandle::PackKnockReport(OmsMessage& message, const char* refText) {
  PackAnswer(kKnockReport, {m_pCallback, message, refText, ""});
}
