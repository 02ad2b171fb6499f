#pragma once

#include "engine/core/object.h"

#include <vector>

namespace kart {

/// Logs that an object which is going back into a pool has other owners too.
void logSharedOnFree(const engine::Object& object);

/// Keeps objects of one class for use again, last in, first out. It gives up only its own references.
template <class T>
class OneClassPool : public engine::Object {
public:
    /// The caller becomes the owner. An empty pool makes a new object.
    engine::Ref<T> get()
    {
        if (objects_.empty())
            return allocate();
        engine::Ref<T> object = std::move(objects_.back());
        objects_.pop_back();
        return object;
    }

    /// Move the reference in. An object that has another owner is logged, and pooled all the same.
    void free(engine::Ref<T> object)
    {
        if (object->getReferenceCount() != 1)
            logSharedOnFree(*object);
        objects_.push_back(std::move(object));
    }

    std::size_t size() const { return objects_.size(); }
    void clear() { objects_.clear(); }

    /// A note for the pool's users. The pool itself never stops the game.
    bool getIsAssertErrorEnable() const { return isAssertErrorEnable_; }
    void setIsAssertErrorEnable(bool enabled) { isAssertErrorEnable_ = enabled; }

protected:
    virtual T* allocate() = 0;

private:
    std::vector<engine::Ref<T>> objects_;
    bool isAssertErrorEnable_ = true;
};

} // namespace kart
