#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"

namespace vantrel {

class Label;
class Node;

/// What a player would see of the canvases at this moment. It needs no drawing.
class ScreenReading {
public:
    struct Text {
        Ref<Label> label;
        std::string plain;
        Rect box;     ///< Around the letters, in pixels.
        Rect window;  ///< What the screen and its masks leave open.
        float alpha = 1;
    };

    ScreenReading();

    /// Those that are at least partly in sight and not behind a panel, from the back.
    const std::vector<Text>& Texts() const { return _texts; }
    /// The middle of what can be seen of the node's widget; empty when it is hidden or covered there.
    std::optional<Vec2> PointOn(const Node& node) const;
    std::vector<std::string> TextProblems() const;

private:
    struct Cover {
        Ref<Node> node;
        Rect box;
    };

    std::vector<Text> _texts;
    std::vector<Cover> _covers;
};

}  // namespace vantrel
