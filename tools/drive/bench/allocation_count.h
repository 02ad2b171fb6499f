#pragma once

#include <cstddef>

namespace drive {

/// How often this thread has called `operator new`. Always 0 under the sanitizers, which bring their own.
std::size_t allocationCount();

} // namespace drive
