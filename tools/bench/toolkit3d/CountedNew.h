/// Heap allocations counted by a replaced global operator new, for benchmarks that must show a
/// loop allocates nothing.
#pragma once

#include <cstddef>

/// Allocations since the program started.
size_t allocationCount();
