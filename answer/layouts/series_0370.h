// The lists of orders and of executions under the function codes 0370xxxx and 2800xxxx.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

// The lists of "03700030" and "03700035" both begin with these.
inline constexpr Column kLeading0370Columns[] = {
    "serialNum", "contractNum", "branchId", "regId", "regName", "deskId", "exchId", "stkId",
    "stkName", "stkType", "tradeType", "orderType", "string20",
};

inline constexpr auto kOrders0370Columns = Join<Column>(kLeading0370Columns, {
    "orderQty", "orderPrice", "orderAmt", "orderTime", "tradeFrozenAmt", "knockQty", "withdrawQty",
    "validFlag", "validFlagDesc", "sendFlag", "sendFlagDesc", "withdrawFlag", "withdrawFlagDesc",
    "bidType", "string10", "string19", "statusDesc", "businessMark", "str1", "exchErrorCode",
    "memo",
});
inline constexpr Layout kOrders0370{
    "037030", Begin::kStartSet, Success::kNonZero, RowsFrom(1), kOrders0370Columns};

inline constexpr auto kExecutions0370Columns = Join<Column>(kLeading0370Columns, {
    "knockQty", "knockPrice", "totalWithdrawQty", "knockAmt", "knockTime", "knockCode",
    "tradingResultTypeDesc", "exchErrorCode", "memo", "origcontractnum",
});
// Hosts expect it under the name of kCustomerExecutions.
inline constexpr Layout kExecutions0370{
    "037024", Begin::kStart, Success::kNonZero, RowsFrom(1), kExecutions0370Columns};

inline constexpr Column kCustomerOrdersColumns[] = {
    "orderTime", "serialNum", "contractNum", "exchId", "regId", "regName", "stkId", "stkName",
    "deskId", "orderType", "orderPrice", "orderQty", "tradeFrozenAmt", "stockFrozenQty", "knockQty",
    "withdrawQty", "offerTime", "orderStatus", "placeOrderStatusDesc", "withdrawFlag",
    "withdrawFlagDesc", "sendFlag", "str2", "validFlag", "validFlagDesc", "origcontractNum",
    "userName", "address", "branchId", "custId", "acctId", "stkType", "tradeType", "targetDeskId",
    "appointNo", "dataDesc", "exchErrorCode", "memo",
};
inline constexpr Layout kCustomerOrders{
    "037020", Begin::kStartSet, Success::kNonZero, RowsFrom(1), kCustomerOrdersColumns};

inline constexpr Column kCustomerExecutionsColumns[] = {
    "contractNum", "exchId", "regId", "regName", "stkId", "stkName", "tradingResultTypeDesc",
    "knockPrice", "knockQty", "withdrawQty", "knockAmt", "knockCode", "fullKnockAmt",
    "reckoningAmt", "otherOut", "knockTime", "targetDeskId", "targetRegId", "appointNo",
    "orderPrice", "orderQty", "accuredInterest", "accuredInterestAmt", "deskId", "stkType",
    "acctId", "custId", "branchId", "custType", "brokerId", "serialNum", "exchErrorCode",
    "exchErrorMsg", "origcontractnum", "orderStatus",
};
inline constexpr Layout kCustomerExecutions{
    "037024", Begin::kStart, Success::kNonZero, RowsFrom(1), kCustomerExecutionsColumns};

// clang-format on
}  // namespace gateway::answer
