/* Only compiled: a host written in C can use the header. */
#include "oms_gateway.h"

int32_t Start(DataCallback callback, char errbuf[OMS_GATEWAY_ERRBUF_SIZE]) {
  return cvInit(callback) == 1 ? cvConnect(1, 2, errbuf) : -1;
}
