#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace vantrel {

class Font;
class Value;

/// The named colours and styles of theme/. Any colour field of any file may name one: `Accent`, or `Accent 40%`.
namespace Theme {

std::optional<Color> FindColor(std::string_view name);
/// Throws `DataError` for an unknown name.
Color GetColor(std::string_view name);

/// A map of an `ImageBox`'s or a `Label`'s fields; null for an unknown name.
const Value* FindStyle(std::string_view name);

/// For a label that names none.
std::shared_ptr<Font> DefaultFont();

}  // namespace Theme
}  // namespace vantrel
