/*
 * Keeps a list of the living sides, which the constructor and destructor maintain, so that
 * `current` falls back to the next newest when the newest goes.
 */
#include "app/java/java_side.h"

namespace kart {
namespace {

/// Oldest first.
std::vector<JavaSide*>& livingSides()
{
    static std::vector<JavaSide*> sides;
    return sides;
}

} // namespace

JavaSide* JavaSide::current()
{
    return livingSides().empty() ? nullptr : livingSides().back();
}

JavaSide::JavaSide()
{
    livingSides().push_back(this);
}

JavaSide::~JavaSide()
{
    // Removes by value, not from the end, so sides may be destroyed in any order.
    std::erase(livingSides(), this);
}

} // namespace kart
