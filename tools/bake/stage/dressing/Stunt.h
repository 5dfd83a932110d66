#pragma once

#include "tools/bake/stage/dressing/Scatter.h"

namespace vantrel {

/// Something to drive over or through, starting at `at` and heading `yaw`.
struct Stunt {
    enum class Form {
        Ramp,       ///< `length` long and `height` high.
        Corkscrew,  ///< A ramp that rolls to the left by `roll` degrees.
        Vertical,   ///< A quarter pipe, `height` high.
        Loop,       ///< `height` high. It comes out to the right of its entry.
    };

    Form form = Form::Ramp;
    Vec2 at;
    float yaw = 0;
    float width = 8, length = 14, height = 2.4f;
    float roll = 0;
    Color color{0.95f, 0.45f, 0.1f};

    void Describe(Fields& fields);

    /// Returns its places: `name` at its foot, and "`name` lip" or, round a loop, "`name` gate 1" to 5.
    std::vector<AuthoredObject> Build(const std::string& name, const Site& site, Scenery& scenery,
                                      Scatter& scatter) const;
};

}  // namespace vantrel
