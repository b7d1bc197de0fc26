#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Does one piece of work so many times, on the calling thread.
using Side = std::function<void(int times)>;

// The same work, done by the gateway and by the floor.
struct Workload {
  std::string name;
  int rows;  // Of a list; 0 for other work.
  Side gateway;
  Side floor;
};

// Connects the gateway, and leaves it connected. Throws std::runtime_error if it cannot, or if the
// two sides of a workload do not give the same message or packet.
std::vector<Workload> MakeWorkloads();

}  // namespace bench
