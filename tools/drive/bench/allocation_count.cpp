/*
 * Replaces the global operator new and delete by malloc and free, to count allocations on the way;
 * what a piece of work allocates is the difference between two readings.
 */
#include "drive/bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

std::size_t drive::allocationCount()
{
    return allocations;
}

#ifndef KARTWHEEL_SANITIZE
// The library's own array and nothrow forms call this one, so they are counted too.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
#endif
