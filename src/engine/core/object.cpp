#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

unsigned lastId = 0;
std::size_t liveObjects = 0;

std::vector<Ref<Object>>& pool()
{
    // Never destroyed: at exit, the services that pooled objects would call may be gone already.
    static auto* objects = new std::vector<Ref<Object>>();
    return *objects;
}

} // namespace

Object::Object() : id_(++lastId)
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
}

std::size_t Object::liveCount()
{
    return liveObjects;
}

void Object::release() const
{
    if (--references_ == 0)
        delete this;
}

void releasePool::add(Object* object)
{
    pool().emplace_back(object);
}

void releasePool::drain()
{
    // One at a time, because a destructor may pool further objects.
    while (!pool().empty()) {
        const Ref<Object> last = std::move(pool().back());
        pool().pop_back();
    }
}

} // namespace engine
