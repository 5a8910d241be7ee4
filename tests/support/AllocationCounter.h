#pragma once

#include <cstdint>

// Counts the calls of the global operator new in the program that links AllocationCounter.cpp, which
// replaces it; only the benchmarks and the allocation tests do. Under AddressSanitizer the sanitizer owns
// operator new, so nothing is replaced there and nothing is counted.
namespace AllocationCounter
{
bool IsCounting();
// Allocations since the program started, on every thread.
std::uint64_t Count();
} // namespace AllocationCounter
