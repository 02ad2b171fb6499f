/*
 * Writes the pools' warning outside the template, which keeps logging and formatting out of the
 * header.
 */
#include "toolkit/one_class_pool.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <typeinfo>

using namespace engine;

namespace kart {

void logSharedOnFree(const Object& object)
{
    // The count includes the reference that is being returned, so 2 means one other owner.
    log(LogPriority::Warning, "pool",
        fmt::format("OneClassPool::free retainCount = {} / name = {} / id = {}", object.getReferenceCount(),
                    typeid(object).name(), object.getId()));
}

} // namespace kart
