#pragma once

#include <algorithm>
#include <vector>

// Short lists that stand in for sets.

namespace kart {

template <class List, class Item>
bool contains(const List& list, const Item& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the item unless the list has it.
template <class T, class Item>
void addOnce(std::vector<T>& list, const Item& item)
{
    if (!contains(list, item))
        list.push_back(item);
}

} // namespace kart
