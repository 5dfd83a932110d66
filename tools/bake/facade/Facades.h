#pragma once

/// The layout of textures/stage/Facades.png: rows of square bays, one storey high, that repeat sideways. Where its
/// alpha is 1, the colour of the vertices tints it.
namespace vantrel::Facades {

enum class Row { Plain, Shuttered, French, Arched, Doors, Shops, Cafes, Tiles };

inline constexpr int ROWS = 8;
inline constexpr int BAYS = 8;
inline constexpr float BAY_SIZE = 3.2f;  ///< Metres.

}  // namespace vantrel::Facades
