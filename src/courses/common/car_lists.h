#pragma once

#include "race/karts/car_node.h"

#include <unordered_map>
#include <vector>

namespace kart {

/// A short list for each car that has needed one. It goes by the cars' ids, so a car may be gone before its
/// list.
template <class Item>
class CarLists {
public:
    using List = std::vector<Item>;

    /// Null when the car has none yet.
    List* find(const CarNode* car)
    {
        const auto found = lists_.find(car->getId());
        return found != lists_.end() ? &found->second : nullptr;
    }

    List& findOrAdd(const CarNode* car)
    {
        List& list = lists_[car->getId()];
        list.reserve(usualLength);
        return list;
    }

    void clear() { lists_.clear(); }

private:
    static constexpr std::size_t usualLength = 16;

    std::unordered_map<unsigned, List> lists_;
};

} // namespace kart
