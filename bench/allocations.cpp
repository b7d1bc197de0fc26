#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t g_count = 0;

}  // namespace

std::int64_t bench::AllocationCount() { return g_count; }

// The array and nothrow forms lead to these.
void* operator new(std::size_t size) {
  ++g_count;
  void* memory = std::malloc(size != 0 ? size : 1);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
