#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vantrel {

/// A map that keeps insertion order, so that nothing depends on hashes or addresses. Look-up is linear: it is meant
/// for the dozens of entries of a record. Adding or removing an entry may move the others.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Mapped* Find(const auto& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Mapped()).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace vantrel
