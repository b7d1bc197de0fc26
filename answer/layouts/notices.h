// What the order-management system sends unasked: execution reports and error notices.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kKnockReportColumns[] = {
    "knockResultType", "posId", "acctId", "contractNum", "exchId", "regId", "regName", "stkId",
    "stkName", "orderType", "orderPrice", "orderQty", "knockPrice", "knockQty", "withdrawQty",
    "tradingResultTypeDesc", "knockCode", "knockAmt", "fullKnockAmt", "accuredInterestAmt",
    "reckoningAmt", "knockTime", "optMode", "internalBizMark", "wthContractNum", "batchNum",
    "serialNum", "optId", "clOrdId", "internalOrderType", "withdrawFlag", "exchErrorMsg",
};
inline constexpr Layout kKnockReport{
    "prope8", Begin::kStart, Success::kNotAsked, OneRow(1), kKnockReportColumns};

inline constexpr Layout kErrorNotice{
    "100000", Begin::kStart, Success::kNotAsked, OneRow(1), kErrorColumns};

// clang-format on
}  // namespace gateway::answer
