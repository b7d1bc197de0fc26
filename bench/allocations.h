#pragma once

#include <cstdint>

namespace bench {

// How often the calling thread has used operator new, in any library of the process.
std::int64_t AllocationCount();

}  // namespace bench
