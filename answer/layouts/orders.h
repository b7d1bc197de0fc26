// Placing and withdrawing orders: one record each.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kOrderColumns[] = {"contractNum"};
inline constexpr Layout kOrder{
    "100030", Begin::kStart, Success::kNonZero, OneRow(1), kOrderColumns};

inline constexpr Column kOrder0650Columns[] = {"contractNum", "orderQty"};
inline constexpr Layout kOrder0650{
    "100650", Begin::kStart, Success::kNonZero, OneRow(1), kOrder0650Columns};

inline constexpr Column kOrder0320Columns[] = {
    "contractNum", "ordertime", "deskid", "orderqty", "completenum", "batchnum",
};
inline constexpr Layout kOrder0320{
    "100320", Begin::kStart, Success::kNonZero, OneRow(1), kOrder0320Columns};

inline constexpr Column kWithdrawalColumns[] = {
    "completeNum", "ordersum", FromRow(0, "successFlg"), "failInfo",
};
// Hosts expect it under the name of the funds answer.
inline constexpr Layout kWithdrawal{
    "800140", Begin::kStart, Success::kNonZero, OneRow(1), kWithdrawalColumns};

inline constexpr Column kOrderingStatusColumns[] = {
    "placeOrderStatus", "placeOrderStatusDesc", "occurTime", "tradeDate",
};
inline constexpr Layout kOrderingStatus{
    "100037", Begin::kStart, Success::kNonZero, OneRow(1), kOrderingStatusColumns};

inline constexpr Column kBusinessOrderColumns[] = {"contractNum", "orderTime"};
inline constexpr Layout kBusinessOrder{
    "100077", Begin::kStart, Success::kNonZero, OneRow(1), kBusinessOrderColumns};

inline constexpr Column kBusinessDetailsColumns[] = {
    "exchId", "offerRegId", "company", "companyName", "businessCode", "businessName", "businessCat",
    "beginDate", "endDate", "stkId", "stkRegisterDay", "lastTrdDate", "stkCategory",
};
inline constexpr Layout kBusinessDetails{
    "100075", Begin::kStart, Success::kNonZero, OneRow(1), kBusinessDetailsColumns};

// clang-format on
}  // namespace gateway::answer
