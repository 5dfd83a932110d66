/*
 * Holds its own deep copy of each record it is given, so later changes to the caller's object do
 * not reach readers until the next `Set`.
 */
#include "game/save/SaveCache.h"

#include "game/save/ISave.h"

namespace vantrel {

REGISTER_SYSTEM(SaveCache);

void SaveCache::Set(const ISave& record) {
    if (record.IsCacheAvailable()) _cache[Key(record.GetGroup(), record.GetIdent())] = record.DeepClone();
}

std::shared_ptr<ISave> SaveCache::Get(std::string_view group, std::string_view ident) const {
    const auto found = _cache.find(Key(group, ident));
    return found == _cache.end() ? nullptr : found->second;
}

}  // namespace vantrel
