#pragma once

#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace vantrel {

/// For authored files. Anchors, aliases and `<<` merges work; a duplicate key is an error. `file` names the document in
/// messages. Throws `DataError`.
Value ParseYaml(std::string_view text, std::string_view file);

/// For saves. Throws `DataError`, also for nesting deeper than any record has.
Value ParseJson(std::string_view text, std::string_view file);

/// JSON is also YAML, so tools write generated scenes and catalogues with this.
std::string ToJson(const Value& value);

}  // namespace vantrel
