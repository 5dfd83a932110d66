#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace vantrel {

/// A list of catalogue entries or of the entries of a save record.
template <class T>
using Entries = std::vector<std::shared_ptr<T>>;

/// The first entry whose `ident` matches exactly, or null.
template <class T>
std::shared_ptr<T> FindByIdent(const Entries<T>& entries, std::string_view ident) {
    for (const std::shared_ptr<T>& entry : entries) {
        if (entry && entry->ident == ident) return entry;
    }
    return nullptr;
}

/// The entries that pass the test, in their order.
template <class T, class Test>
Entries<T> Where(const Entries<T>& entries, Test test) {
    Entries<T> passed;
    for (const std::shared_ptr<T>& entry : entries) {
        if (entry && test(*entry)) passed.push_back(entry);
    }
    return passed;
}

/// In ascending order of the key. Equal entries keep their order.
template <class T, class Key>
Entries<T> OrderedBy(Entries<T> entries, Key key) {
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    return entries;
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// The list must not be empty.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
    return list[Random::Shared().Integer(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Shared().Integer(i, count)]);
}

}  // namespace vantrel
