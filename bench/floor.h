// The floor: for each workload, the very calls that the gateway makes on the two libraries, written
// out with nothing to look up, decide or check.
#pragma once

#include <cstdint>
#include <vector>

#include "oms_gateway.h"
#include "oms_stock_api.h"

namespace bench::floor {

void SendOrder(COmsStockApi& api, const std::vector<char>& packet, std::int32_t ref);
// For a packet of eight texts, then "orderPrice", "orderQty", and one more text.
void PassThrough(COmsStockApi& api, const std::vector<char>& packet, std::int32_t ref);

void PackOrderAnswer(OmsMessage& message, DataCallback callback);
void PackReport(OmsMessage& message, DataCallback callback);
void PackList(OmsMessage& message, DataCallback callback);

}  // namespace bench::floor
