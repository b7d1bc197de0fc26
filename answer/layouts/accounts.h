// The login, funds and positions.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kLoginColumns[] = {
    "currencyId", "acctId", "acctName", "usableAmt", "currentAmt", "stkvalue", "exchId", "regId",
    "regName", "regmatchnum", "bankId", "isOrgFlag", "legalFlag", "stdRegId", "acctId1", "acctId2",
    "shRegId",
};
inline constexpr Layout kLogin{
    NamedAfterField("acctId", "falselogin"), Begin::kStart, Success::kExactlyOne, RowsFrom(1),
    kLoginColumns};

inline constexpr Column kFundsColumns[] = {
    "currencyId", "custName", "stkvalue", "currentStkValue", "currentAmt", "usableAmt",
    "tradeFrozenAmt", "exceptFrozenAmt", "currentAmtForAsset",
};
inline constexpr Layout kFunds{
    "800140", Begin::kStart, Success::kNonZero, OneRow(1), kFundsColumns};

inline constexpr Column kFetchAmountColumns[] = {"fetchAmt"};
inline constexpr Layout kFetchAmount{
    "200021", Begin::kStart, Success::kNonZero, OneRow(1), kFetchAmountColumns};

inline constexpr Column kPositionsColumns[] = {
    "exchId", "stkId", "stkName", "newPrice", "regId", "regName", "previousQty", "currentQty",
    "usableQty", "buyFrozenQty", "sellFrozenQty", "exceptFrozenQty", "unsaleableQty",
    "previousCost", "previousIncome", "realtimeCost", "realtimeIncome", "stkValue",
    "currentStkValue", "currentQtyForAsset", "creditShareUsedQty", "currentCreditShareQty",
    "creditShareFrozenQty",
};
inline constexpr Layout kPositions{
    "800220", Begin::kStart, Success::kNonZero, RowsFrom(1), kPositionsColumns};

// clang-format on
}  // namespace gateway::answer
