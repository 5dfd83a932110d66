#pragma once

#include <span>
#include <string>
#include <vector>

namespace vantrel {

/// A way for bytes from outside to reach the game. Both functions need a running engine.
struct FuzzTarget {
    std::string_view name;
    /// Good inputs to start from.
    std::vector<std::string> (*seeds)();
    /// May log errors. Throws, or crashes, when the game has not coped.
    void (*feed)(std::string_view bytes);

    static std::span<const FuzzTarget> All();
};

}  // namespace vantrel
