// The function codes 6600xxxx. Several names differ from those of other answers only in case.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kOrder6600Columns[] = {
    "contractNum", "orderQty", "orderAmt", "localOrderId",
};
inline constexpr Layout kOrder6600{
    "660001", Begin::kStart, Success::kNonZero, OneRow(1), kOrder6600Columns};

inline constexpr Column kWithdrawal6600Columns[] = {"completeNum", "ordersum"};
inline constexpr Layout kWithdrawal6600{
    "660002", Begin::kStart, Success::kNonZero, OneRow(1), kWithdrawal6600Columns};

inline constexpr Column kRates6600Columns[] = {
    "maxCashRatio", "limitPct", "shareIncomeRate", "marginRate", "noRiskInterest",
};
inline constexpr Layout kRates6600{
    "660101", Begin::kStart, Success::kNonZero, OneRow(1), kRates6600Columns};

inline constexpr Column kPositions6600Columns[] = {
    "exchAbbr", "acctId", "acctName", "regId", "stkId", "stkName", "currentQty", "usableQty",
    "buyfrozenQty", "sellfrozenQty", "exceptfrozenQty", "previousCost", "newPrice",
    "currentStkvalue",
};
inline constexpr Layout kPositions6600{
    "660130", Begin::kStart, Success::kNonZero, RowsFrom(1), kPositions6600Columns};

inline constexpr Column kOrders6600Columns[] = {
    "exchAbbr", "acctId", "offerRegId", "regId", "regName", "contractNum", "stkId", "stkName",
    "orderTypeDesc", "orderTime", "orderStatus", "orderPrice", "orderQty", "knockQty", "knockAmt",
    "withdrawQty", "withdrawFlagDesc", "wthcontractnum", "deskId", "stkTypeDesc", "branchName",
    "exchErrorCode", "exchErrorMsg",
};
inline constexpr Layout kOrders6600{
    "660110", Begin::kStartSet, Success::kNonZero, RowsFrom(1), kOrders6600Columns};

inline constexpr Column kExecutions6600Columns[] = {
    "acctId", "offerRegId", "regId", "regName", "contractNum", "exchAbbr", "stkId", "stkName",
    "orderTypeDesc", "knockCode", "tradingResultTypeDesc", "knockPrice", "knockQty", "withdrawqty",
    "knockAmt", "reckoningamt", "knockTime", "orderPrice", "orderQty", "orderTime", "deskId",
    "stkTypeDesc", "branchName",
};
inline constexpr Layout kExecutions6600{
    "660120", Begin::kStart, Success::kNonZero, RowsFrom(1), kExecutions6600Columns};

// clang-format on
}  // namespace gateway::answer
