#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace vantrel {

namespace synth {

/// Notes on a grid of steps, written as words:
///
///     C4 F#4 Bb3     a note of one step         .         a rest
///     C4+E4+G4       a chord                    x         a drum, or any tone with a pitch of its own
///     C4:6 .:2       six steps, two steps       C4! x?    accented, and soft
///     |              a bar line, which must come after a multiple of 16 steps
struct Phrase {
    static constexpr int STEPS_PER_BAR = 16;

    struct Note {
        int step = 0;
        int length = 1;
        int key = 69;  ///< Semitones, with the A of 440 Hz at 69.
        float velocity = 1;

        float Hz() const { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }
    };

    std::string text;
    std::vector<Note> notes;
    int steps = 0;

    bool empty() const { return steps == 0; }
};

}  // namespace synth

DECLARE_CODEC(synth::Phrase);

}  // namespace vantrel
