#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/System.h"

namespace vantrel {

class ISave;

/// The records that have been read or saved since the engine started, so that no file is read twice.
class SaveCache : public System {
public:
    /// Keeps a copy of the record.
    void Set(const ISave& record);
    std::shared_ptr<ISave> Get(std::string_view group, std::string_view ident) const;
    bool Contains(std::string_view group, std::string_view ident) const { return Get(group, ident) != nullptr; }

private:
    using Key = std::pair<std::string, std::string>;

    std::map<Key, std::shared_ptr<ISave>> _cache;
};

}  // namespace vantrel
