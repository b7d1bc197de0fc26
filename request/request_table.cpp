// The known function codes and their fields, in the order in which they are sent. The names are the
// order-management system's, to the letter. The tests hold this table against docs/requests.md.
#include "request/request_table.h"

namespace gateway::request {
namespace {

// clang-format off
constexpr Field kLogin[] = {"optMode", "optId", "optPwd", "acctId", "tradePwd"};

constexpr Field kChangePassword[] = {
    "optId", "optPwd", "optMode", "pwdSetType", "acctType", "accountId", "currencyId",
    "oldPassword", "newPassword", "custid",
};

constexpr Field kPlaceInstruction[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "regId", "exchId", "stkId", "orderType",
    Float("orderPrice"), IntegerFromFloat("orderQty"), "permitMac",
};

constexpr Field kWithdrawInstruction[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "exchId", "stkId", InstructId("instructId"),
    "permitMac",
};

constexpr Field kPlaceOrder[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "regId", "exchId", "stkId", "orderType",
    Float("orderPrice"), IntegerFromFloat("orderQty"), "permitMac", IfPresent("string1"),
    "permitPhone", "creditTradeType", "custid", "localOrderId", Constant("priceStrategy", "ZT"),
    "collectorId",
};

// "permitMac" is sent twice, and the peer may rely on that.
constexpr Field kPlaceOrder0650[] = {
    "optId", "optPwd", "optMode", "permitMac", "currencyId", "exchId", "regId", "acctId",
    "tradePwd", "stkId", "orderType", Float("orderPrice"), IntegerFromFloat("orderQty"),
    "permitMac",
};

constexpr Field kPlaceOrder0320[] = {
    "optId", "optPwd", "optMode", "currencyId", "exchId", "regId", "acctId", "tradePwd", "stkId",
    "orderType", Float("orderPrice"), IntegerFromFloat("orderQty"), "permitMac",
};

constexpr Field kQueryFunds[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "currencyId", Integer("maxRowNum"),
    Integer("packNum"),
};

constexpr Field kQueryPositions[] = {
    "optId", "optPwd", "optMode", "grantexchlist", "acctId", "tradePwd", "stkId",
    Integer("stockqueryType"), Integer("maxRowNum"), Integer("packNum"), "rightsFlag",
    Integer("isWaiwei"), "custid",
};

constexpr Field kQueryOrders[] = {
    "optId", "optPwd", "optMode", "grantexchlist", "acctId", "tradePwd", "stkId", "contractNum",
    Integer("maxRowNum"), Integer("packNum"), "orderType", Integer("sortFlag"),
    Integer("queryType"), "withdrawFlag",
};

constexpr Field kQueryInstructions[] = {
    "optId", "optPwd", "optMode", "regId", "acctId", "tradePwd", "stkId", "exchId",
    InstructId("instructId"),
};

constexpr Field kQueryExecutions[] = {
    "optId", "optPwd", "optMode", "grantexchlist", "acctId", "tradePwd", "stkId", "orderType",
    Integer("sortFlag"), Integer("queryType"), Integer("maxRowNum"), Integer("packNum"),
    Choice(InstructId("instructId")), Choice("contractNum"), "occurTime",
};

constexpr Field kPlaceBusinessOrder[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "regId", "exchId", "stkId",
    "SCDBusinessCode", "Organize", "questionnaireNo", IntegerFromFloat("orderQty"),
};

constexpr Field kQueryBusinessExecutions[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "beginDate", "endDate", "Organize", "regId",
    "SCDBusinessCode", "stkId",
};

constexpr Field kWithdrawOrder[] = {
    "optId", "optPwd", "optMode", "acctId", "tradePwd", "exchId", "contractNum", "permitMac",
    "permitPhone", "custid",
};

constexpr Field kQueryOrderingStatus[] = {"optId", "optPwd", "optMode", "acctId", "tradePwd"};

constexpr Field kPlaceOrder6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "acctId", "currencyId", "tradePwd", "regId",
    "exchId", "stkId", "bsFlag", "orderType", Float("orderPrice"), IntegerFromFloat("orderQty"),
    "localOrderId",
};

constexpr Field kWithdrawOrder6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "acctId", "tradePwd", "contractNum",
};

// Here alone, price and quantity go as text.
constexpr Field kQueryRates6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "acctId", "tradePwd", "exchId", "inputType", "regId",
    "stkId", "orderPrice", "orderQty", "orderType",
};

// "astkId" is no slip of ours, nor are the capitals that "grantExchList" has in the 6600 series.
constexpr Field kQueryPositions6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "grantExchList", "acctId", "tradePwd", "astkId",
    Integer("maxRowNum"), Integer("packNum"),
};

constexpr Field kQueryOrders6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "grantExchList", "acctId", "tradePwd", "stkId",
    "contractNum", Integer("maxRowNum"), Integer("packNum"), "withdrawFlag",
};

constexpr Field kQueryExecutions6600[] = {
    "optId", "optPwd", "optMode", "permitMac", "grantExchList", "acctId", "tradePwd", "stkId",
    "contractNum", Integer("knockSumFlag"), Integer("maxRowNum"), Integer("packNum"),
};
// clang-format on

struct KnownRequest {
  FuncCode code;
  Table<Field> fields;
};

constexpr KnownRequest kKnownRequests[] = {
    {kLoginCode, kLogin},
    {"00400100", kChangePassword},
    {"02122317", kPlaceInstruction},
    {"02122788", kWithdrawInstruction},
    {"00100030", kPlaceOrder},
    {"00100650", kPlaceOrder0650},
    {"00100320", kPlaceOrder0320},
    {"00800140", kQueryFunds},
    {"00800220", kQueryPositions},
    {"00800010", kQueryOrders},
    {"02100289", kQueryInstructions},
    {"00800030", kQueryExecutions},
    {"00100077", kPlaceBusinessOrder},
    {"00800025", kQueryBusinessExecutions},
    {"00100110", kWithdrawOrder},
    {"00100037", kQueryOrderingStatus},
    {"66000001", kPlaceOrder6600},
    {"66000002", kWithdrawOrder6600},
    {"66000101", kQueryRates6600},
    {"66000130", kQueryPositions6600},
    {"66000110", kQueryOrders6600},
    {"66000120", kQueryExecutions6600},
};
static_assert(HasUniqueCodes(kKnownRequests), "a function code has two rows");

}  // namespace

const Table<Field>* FindFields(const char* funcCode) {
  const KnownRequest* known = FindByCode(kKnownRequests, funcCode);
  return known != nullptr ? &known->fields : nullptr;
}

}  // namespace gateway::request
