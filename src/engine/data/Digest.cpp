/*
 * Mixes the input eight bytes at a time into two 64-bit halves.
 */
#include "engine/data/Digest.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

namespace vantrel {

std::string Digest(std::string_view bytes) {
    uint64_t low = bytes.size(), high = 0x9E3779B97F4A7C15u;
    for (size_t at = 0; at < bytes.size(); at += 8) {
        uint64_t word = 0;
        // A last piece under eight bytes is padded with zeros; seeding `low` with the length still
        // separates "a" from "a\0".
        std::memcpy(&word, bytes.data() + at, std::min<size_t>(8, bytes.size() - at));
        low = std::rotl((low ^ word) * 0xBF58476D1CE4E5B9u, 29);
        high = std::rotl((high + low + word) * 0x94D049BB133111EBu, 31);
    }
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace vantrel
