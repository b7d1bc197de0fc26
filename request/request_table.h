#pragma once

#include "func_code.h"
#include "request/fields.h"
#include "table.h"

namespace gateway::request {

inline constexpr FuncCode kLoginCode = "00100211";

// The field list of a known function code; null for any other text.
const Table<Field>* FindFields(const char* funcCode);

}  // namespace gateway::request
