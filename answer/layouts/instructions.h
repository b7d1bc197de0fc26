// Placing, withdrawing and listing instructions.
#pragma once

#include "answer/layout.h"

namespace gateway::answer {
// clang-format off

inline constexpr Column kInstructionColumns[] = {"contractNum", InstructId("instructID")};
inline constexpr Layout kInstruction{
    "02122317", Begin::kStart, Success::kNonZero, OneRow(0), kInstructionColumns};

inline constexpr Column kInstructionWithdrawalColumns[] = {Constant("ordersum", "1"), "successFlg"};
inline constexpr Column kInstructionWithdrawalFailure[] = {
    {"error_no", Source::kErrId}, FromRow(0, Renamed("error_info", "failInfo")),
};
inline constexpr Layout kInstructionWithdrawal{
    "02122788", Begin::kStart, Success::kNonZero, OneRow(0), kInstructionWithdrawalColumns,
    kInstructionWithdrawalFailure};

inline constexpr Column kInstructionsColumns[] = {
    "acctId", "acctName", "orderType", "exchId", "stkId", "stkName", "orderQty", "orderAmt",
    "openOrderQty", "openOrderAmt", "knockQty", "knockAmt", "WithdrawQty", "orderstatus",
    InstructId("instructid"),
};
// Hosts expect no name when it succeeds, and that of a failed login when it fails.
inline constexpr Layout kInstructions{
    {"", "falselogin"}, Begin::kStart, Success::kExactlyOne, RowsFrom(1), kInstructionsColumns};

// clang-format on
}  // namespace gateway::answer
