#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"

namespace vantrel {

/// The entries of a record, by ident. They are shared so that one stays valid while others are added, and after the
/// record itself has gone.
template <class T>
using SavedEntries = OrderedMap<std::string, std::shared_ptr<T>>;

template <class T>
std::shared_ptr<T> FindEntry(const SavedEntries<T>& entries, std::string_view ident) {
    const std::shared_ptr<T>* entry = entries.Find(ident);
    return entry ? *entry : nullptr;
}

template <class T>
std::shared_ptr<T> FindOrAddEntry(SavedEntries<T>& entries, std::string_view ident) {
    std::shared_ptr<T>& entry = entries[std::string(ident)];
    if (!entry) {
        entry = std::make_shared<T>();
        if constexpr (requires { entry->ident; }) entry->ident = ident;
    }
    return entry;
}

}  // namespace vantrel
