#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vantrel {

/// The fields of an `ImageBox`. Code may set them at any time.
struct ImageLook {
    /// Where a partly filled image starts.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Round };

    std::shared_ptr<Sprite> sprite;  ///< Without one, the shape is filled with the colour.
    bool keepAspect = false;         ///< Icons always do.
    Insets slice;                    ///< Texels at the picture's edges that are not stretched.
    Rect uv{{0, 0}, {1, 1}};         ///< The part of the picture that shows.

    Vec4 radius;         ///< Of the corners, clockwise from the top left. A large one makes a circle.
    Vec4 cut;            ///< Corners that are cut off straight instead.
    float slant = 0;     ///< How far the sides lean to the right for each unit of height.
    float stroke = 0;    ///< When set, only a line of this width along the edge is drawn.
    ColorPair gradient;  ///< From the top, or with `sideways` from the left.
    bool sideways = false;
    float border = 0;
    Color borderColor = Color::WHITE;
    float glow = 0;  ///< How far a halo or a shadow reaches around the shape.
    Color glowColor{0, 0, 0, 0.4f};

    Fill fill = Fill::None;
    float fillAmount = 1;
    Vec2 arc{0, 360};  ///< Of a round fill: its start and its sweep, in degrees clockwise from the top.

    /// The shape in that rectangle, anticlockwise, with round corners as fine as a pixel of that size needs.
    std::vector<Vec2> Outline(const Rect& rect, float pixelSize) const;

    bool operator==(const ImageLook&) const = default;
};

/// A shape, a picture or an icon.
class ImageBox : public Graphic, public ImageLook {
public:
    void Describe(Fields& fields) override;

private:
    void CheckForChanges() override;
    void Paint(Painter& painter) override;

    Rect ShownRect() const;
    void PaintShape(Painter& painter, const Rect& rect, const Rect& gradientRect) const;
    void PaintSlices(Painter& painter, const Rect& rect) const;
    void CutToFill(Painter& painter, const Rect& rect) const;

    ImageLook _painted;
};

}  // namespace vantrel
