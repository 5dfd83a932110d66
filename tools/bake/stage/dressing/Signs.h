#pragma once

#include "engine/render/assets/Image.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {

class Font;

/// What a sign says. It is four times as wide as it is high.
struct SignBoard {
    std::string text;
    std::string smallText;  ///< A second line.
    Color color = Color::WHITE;
    Color background{0.1f, 0.3f, 0.55f};

    void Describe(Fields& fields);
    bool operator==(const SignBoard&) const = default;
};

/// The lit signs of a stage, which share one picture and one material.
class Signs {
public:
    explicit Signs(std::string material) : _material(std::move(material)) {}

    /// It is read by somebody who looks along the pose's +z.
    void Add(const SignBoard& board, const Mat4& pose, float width, Scenery& scenery);
    Image Paint(const Font& font) const;

private:
    std::string _material;
    std::vector<SignBoard> _boards;
};

}  // namespace vantrel
