#pragma once

#include "engine/data/Fields.h"

namespace vantrel {

/// Sounds that are turned up and down together.
enum class MixGroup { Effects, Cars, World, Interface, Music };

struct MixLevel {
    float volume = 1;
    float treble = 1;  ///< Less muffles the group.

    void Describe(Fields& fields);
};

/// Levels for some of the groups, for `Audio::FadeTo`. The groups that it does not name stay as they are.
class MixSnapshot : public Asset {
public:
    OrderedMap<MixGroup, MixLevel> levels;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
