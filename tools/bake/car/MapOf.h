#pragma once

#include <initializer_list>

#include "engine/data/Value.h"

namespace vantrel {

/// A component's fields, for a generated template.
inline Value MapOf(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value map = Value::Map();
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

}  // namespace vantrel
