// Times each workload in short batches, the gateway and the floor in turn, so that whatever else
// the machine does falls on both alike. The figures are medians over the batches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "bench/allocations.h"
#include "bench/workloads.h"
#include "oms_gateway.h"

namespace bench {
namespace {

// Long enough that reading the clock does not count, short enough that most run undisturbed.
constexpr double kBatchNanoseconds = 200'000;
constexpr double kSecondsPerWorkload = 1.5;

// Of doing the work once.
struct Cost {
  double nanoseconds;
  double allocations;
};

Cost RunBatch(const Side& side, int times) {
  using Clock = std::chrono::steady_clock;
  const std::int64_t allocationsBefore = AllocationCount();
  const Clock::time_point start = Clock::now();
  side(times);
  const std::chrono::duration<double, std::nano> time = Clock::now() - start;
  return {time.count() / times, static_cast<double>(AllocationCount() - allocationsBefore) / times};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Compare(benchmark::State& state, const Workload& workload) {
  int times = 1;
  while (RunBatch(workload.floor, times).nanoseconds * times < kBatchNanoseconds) times *= 2;

  std::vector<double> gatewayTimes, floorTimes, ratios;
  double extraAllocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Each side goes first in every other round.
    const bool gatewayFirst = ratios.size() % 2 == 0;
    const Cost first = RunBatch(gatewayFirst ? workload.gateway : workload.floor, times);
    const Cost second = RunBatch(gatewayFirst ? workload.floor : workload.gateway, times);
    const Cost& gateway = gatewayFirst ? first : second;
    const Cost& floor = gatewayFirst ? second : first;
    gatewayTimes.push_back(gateway.nanoseconds);
    floorTimes.push_back(floor.nanoseconds);
    ratios.push_back(gateway.nanoseconds / floor.nanoseconds);
    extraAllocations = std::max(extraAllocations, gateway.allocations - floor.allocations);
  }
  state.counters = {{"gateway_ns", Median(gatewayTimes)},
                    {"floor_ns", Median(floorTimes)},
                    {"ratio", Median(ratios)},
                    {"extra_allocations", extraAllocations},
                    {"rows", workload.rows}};
}

class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override {
    std::printf("%-24s %12s %12s %6s %13s %11s\n", "work", "gateway ns", "floor ns", "ratio",
                "extra allocs", "ns per row");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const auto figure = [&](const char* name) { return run.counters.at(name).value; };
      std::printf("%-24s %12.0f %12.0f %6.2f %13g", run.run_name.function_name.c_str(),
                  figure("gateway_ns"), figure("floor_ns"), figure("ratio"),
                  figure("extra_allocations"));
      if (figure("rows") > 0) std::printf(" %11.0f", figure("gateway_ns") / figure("rows"));
      std::printf("\n");
      m_worstRatio = std::max(m_worstRatio, figure("ratio"));
    }
  }

  void Finalize() override { std::printf("worst ratio %.2f\n", m_worstRatio); }

 private:
  double m_worstRatio = 0;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  for (const bench::Workload& workload : bench::MakeWorkloads()) {
    benchmark::RegisterBenchmark(workload.name.c_str(), bench::Compare, workload)
        ->MinTime(bench::kSecondsPerWorkload);
  }
  bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return cvDisConnect(nullptr) == 1 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
