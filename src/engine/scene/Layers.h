#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/data/Fields.h"

namespace vantrel {

/// The 32 layers, named in content/Layers.yaml. Looking one up compares texts: keep the result where it is hot.
namespace Layers {

inline constexpr int COUNT = 32;

/// Throws for an unknown name.
int Index(std::string_view name);
/// -1 for an unknown name.
int Find(std::string_view name);
/// Empty for a layer that is not in use.
std::string_view Name(int layer);

}  // namespace Layers

/// In a file: a list of names, "all", or {except: [names]}.
struct LayerSet {
    uint32_t bits = 0;

    static constexpr LayerSet All() { return {~0u}; }
    static LayerSet Of(std::initializer_list<std::string_view> names);
    /// Only the low five bits of a layer count.
    static constexpr LayerSet Only(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return bits & Only(layer).bits; }
    constexpr LayerSet operator|(LayerSet other) const { return {bits | other.bits}; }
    constexpr LayerSet operator&(LayerSet other) const { return {bits & other.bits}; }
    constexpr LayerSet operator~() const { return {~bits}; }
    bool operator==(const LayerSet&) const = default;
};

DECLARE_CODEC(LayerSet);

}  // namespace vantrel
