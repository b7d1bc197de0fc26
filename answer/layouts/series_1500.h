// The function codes 001015xx. Hosts look two of these columns up with their trailing blank.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kOrders1500Columns[] = {
    Renamed("exchId ", "exchId"), "contractNum", "orderTime",
};
inline constexpr Layout kOrders1500{
    "101500", Begin::kStart, Success::kNonZero, RowsFrom(1), kOrders1500Columns};

// Only the memo is read from row 1.
inline constexpr Column kOutcomes1501Columns[] = {
    FromRow(1, "memo"), "contractNum", "orderid", "flag", "failInfo",
};
inline constexpr Layout kOutcomes1501{
    "101501", Begin::kStart, Success::kNonZero, RowsFrom(2), kOutcomes1501Columns};

inline constexpr Column kOrders1514Columns[] = {
    "occurTime", "serialNum", "exchId", "contractNum", "origContractNum", "targetContractNum",
    Renamed("orderTime ", "orderTime"), "dataTypeDesc", "orderTypeDesc", "stkId", "stkName",
    "orderQty", "bsFlagDesc", "orderAmt", "securitiesNum", "traderId", "deskId", "acctId", "regId",
    "regName", "offerRegId", "withdrawFlagDesc", "orderStatus", "returnFlagDesc", "execStatus",
    "returnMessage", "sendFlag", "offerTime", "returnTime",
};
inline constexpr Layout kOrders1514{
    "101514", Begin::kStart, Success::kNonZero, RowsFrom(1), kOrders1514Columns};

// clang-format on
}  // namespace gateway::answer
