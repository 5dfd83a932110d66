#pragma once

namespace vantrel {

/// The value is the number of samples.
enum class GraphicsAntiAliasing { None = 0, X2 = 2, X4 = 4 };

}  // namespace vantrel
