/*
 * Routes plain and aligned operator new through malloc and aligned_alloc, adding one to a shared
 * counter before each attempt; subtracting two Count readings gives the allocations between them.
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PELLMAR_COUNTS_ALLOCATIONS 0
#else
#define PELLMAR_COUNTS_ALLOCATIONS 1
#endif

namespace
{
// Constant-initialised, so allocations made by static initialisers in other files already count.
std::atomic<std::uint64_t> Allocations{0};
} // namespace

bool AllocationCounter::IsCounting()
{
    return PELLMAR_COUNTS_ALLOCATIONS != 0;
}

std::uint64_t AllocationCounter::Count()
{
    return Allocations.load(std::memory_order_relaxed);
}

#if PELLMAR_COUNTS_ALLOCATIONS
// The standard library's array and nothrow forms call these two, so they count every allocation.
void* operator new(std::size_t Size)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhausted memory, so zero asks for one byte.
    if (void* Memory = std::malloc(Size != 0 ? Size : 1))
    {
        return Memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t Size, std::align_val_t Alignment)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // With alignment 16, 20 bytes become (20 + 15) / 16 * 16 = 32, and 0 bytes become 16.
    const auto Align = static_cast<std::size_t>(Alignment);
    // aligned_alloc wants a size that is a positive multiple of the alignment.
    const std::size_t Rounded = (std::max<std::size_t>(Size, 1) + Align - 1) / Align * Align;
    if (void* Memory = std::aligned_alloc(Align, Rounded))
    {
        return Memory;
    }
    throw std::bad_alloc();
}

// free accepts memory from both malloc and aligned_alloc, so every delete form ends there.
void operator delete(void* Memory) noexcept
{
    std::free(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}

void operator delete(void* Memory, std::align_val_t) noexcept
{
    std::free(Memory);
}

void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
    std::free(Memory);
}
#endif
