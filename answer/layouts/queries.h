// Lists of orders and of executions.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kOrdersColumns[] = {
    "exchId", "contractNum", "acctId", "regId", "regName", "orderType", "stkId", "stkName",
    "orderPrice", "orderQty", "orderAmt", "knockQty", "withdrawQty", "orderTime", "offerTime",
    "orderputtingQty", "validFlag", "sendFlag", "withdrawFlag", "withdrawOrderFlag", "statusDesc",
    "statusId", "memo", "str1", InstructId("instruct_id"),
};
inline constexpr Layout kOrders{
    "800010", Begin::kStartSet, Success::kNonZero, RowsFrom(1), kOrdersColumns};

inline constexpr Column kExecutionColumns[] = {
    "exchId", "contractNum", "regId", "regName", "acctId", "orderType", "tradingResultTypeDesc",
    "stkId", "stkName", "knockPrice", "knockQty", "totalWithdrawQty", "knockCode", "knockAmt",
    "fullKnockAmt", "accuredInterestAmt", "knockTime", "occurTime", "reckoningAmt", "postQty",
    "orderPrice", "orderQty", "optMode", "str1",
};
inline constexpr Layout kBusinessExecutions{
    "800025", Begin::kStart, Success::kNonZero, RowsFrom(1), kExecutionColumns};

inline constexpr auto kExecutionColumnsWithId = Join(kExecutionColumns, {InstructId("instructId")});
inline constexpr Layout kExecutions{
    "800030", Begin::kStart, Success::kNonZero, RowsFrom(1), kExecutionColumnsWithId};

// clang-format on
}  // namespace gateway::answer
