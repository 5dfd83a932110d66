#pragma once

#include <span>
#include <string>
#include <vector>

namespace vantrel {

class ProvingGround;

/// Something measured, with the range in which every car of the game has to lie.
struct Measurement {
    std::string name;  ///< Ends in its unit.
    float value = 0;
    float lowest = 0;
    float highest = 0;

    bool IsMet() const { return value >= lowest && value <= highest; }
};

using Figures = std::vector<Measurement>;

/// One row of the table by which the handling is judged. `vantrel-bench handling` prints it and the tests enforce it.
struct Manoeuvre {
    const char* name;
    /// Starts from `ProvingGround::Reset`, with the player's car.
    Figures (*drive)(ProvingGround& ground);

    static std::span<const Manoeuvre> All();
};

}  // namespace vantrel
