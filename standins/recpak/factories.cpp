#include <atomic>

#include "objects.h"
#include "recpak_interceptor.h"

namespace {

std::atomic<recpak::Interceptor*> g_interceptor{nullptr};

}  // namespace

void recpak::SetInterceptor(Interceptor* interceptor) { g_interceptor = interceptor; }

RecordSetReader* CreateRecordSetReader(const void* packet, std::int32_t length) {
  return recpak::NewReader(packet, length);
}

RecordReader* CreateRecordReader(const void* packet, std::int32_t length) {
  RecordReader* reader = recpak::NewReader(packet, length);
  recpak::Interceptor* interceptor = g_interceptor;
  return reader != nullptr && interceptor != nullptr ? interceptor->OnReader(reader) : reader;
}

RecordWriter* CreateRecordWriter(std::int32_t version) {
  if (version != 1) return nullptr;
  RecordWriter* writer = recpak::NewWriter();
  recpak::Interceptor* interceptor = g_interceptor;
  return interceptor != nullptr ? interceptor->OnWriter(writer) : writer;
}
