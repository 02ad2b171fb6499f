/*
 * Keeps entries in the order they were first added and finds them by binary search. entries_ holds
 * the data and byKey_ holds indices into it, sorted by key, so an insertion or removal must change
 * both. Lookups and changes start from rankOf, whose answer isAt must confirm before it is used.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <utility>

namespace engine {

Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary& other) = default;
Dictionary::Dictionary(Dictionary&& other) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary& other) = default;
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept = default;
Dictionary::~Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<DictionaryEntry> entries)
{
    // A key given twice keeps its first place and takes the last value.
    for (const DictionaryEntry& entry : entries)
        set(entry.key, entry.value);
}

const Value& Dictionary::get(const Key& key) const
{
    static const Value null;
    const Value* value = find(key);
    return value ? *value : null;
}

const Value* Dictionary::find(const Key& key) const
{
    const std::size_t rank = rankOf(key.text());
    return isAt(rank, key.text()) ? &entries_[byKey_[rank]].value : nullptr;
}

Value* Dictionary::find(const Key& key)
{
    return const_cast<Value*>(std::as_const(*this).find(key));
}

Value& Dictionary::set(const Key& key, Value value)
{
    const std::size_t rank = rankOf(key.text());
    if (isAt(rank, key.text()))
        return entries_[byKey_[rank]].value = std::move(value);

    // The new entry's index is the size before it is appended. With b, a stored, byKey_ is {1, 0};
    // adding c makes it {1, 0, 2}.
    byKey_.insert(byKey_.begin() + static_cast<std::ptrdiff_t>(rank), entries_.size());
    entries_.push_back({std::string(key.text()), std::move(value)});
    return entries_.back().value;
}

void Dictionary::remove(const Key& key)
{
    const std::size_t rank = rankOf(key.text());
    if (!isAt(rank, key.text()))
        return;

    const std::size_t removed = byKey_[rank];
    byKey_.erase(byKey_.begin() + static_cast<std::ptrdiff_t>(rank));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
    // Entries behind the removed one have moved down a place. Removing b from b, a, c leaves {1,
    // 2}, which becomes {0, 1}.
    for (std::size_t& index : byKey_) {
        if (index > removed)
            --index;
    }
}

const DictionaryEntry* Dictionary::begin() const
{
    return entries_.data();
}

const DictionaryEntry* Dictionary::end() const
{
    return entries_.data() + entries_.size();
}

bool Dictionary::operator==(const Dictionary& other) const
{
    // Order does not count: with equal sizes and unique keys, finding each entry in the other is
    // enough.
    return size() == other.size() && std::all_of(begin(), end(), [&](const DictionaryEntry& entry) {
               const Value* theirs = other.find(entry.key);
               return theirs && *theirs == entry.value;
           });
}

std::size_t Dictionary::rankOf(std::string_view key) const
{
    const auto isBefore = [&](std::size_t index) { return entries_[index].key < key; };
    return static_cast<std::size_t>(std::partition_point(byKey_.begin(), byKey_.end(), isBefore) -
                                    byKey_.begin());
}

bool Dictionary::isAt(std::size_t rank, std::string_view key) const
{
    // The rank equals the size when every key sorts before this one, so the range check must come
    // first.
    return rank < byKey_.size() && entries_[byKey_[rank]].key == key;
}

} // namespace engine
