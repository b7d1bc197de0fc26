#pragma once

#include "oms_gateway.h"
#include "oms_stock_api.h"

namespace gateway::answer {

// Hands an answer of the SB group to the host. It has no Layout, because what the answer holds
// decides among three sets of columns.
void PackSbAnswer(DataCallback callback, OmsMessage& message, const char* refText);

}  // namespace gateway::answer
