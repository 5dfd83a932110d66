#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// Names some bytes by their content, as 32 hexadecimal digits. It tells damage and mix-ups apart from the real thing,
/// but cannot stand against somebody who forges bytes on purpose.
std::string Digest(std::string_view bytes);

}  // namespace vantrel
