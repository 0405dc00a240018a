#pragma once
#include <cstddef>

namespace bench {

// Heap allocations the program made so far; the benchmarks read it before and after a run to
// show a steady-state frame or pass allocates nothing.
std::size_t AllocationCount();

}  // namespace bench
