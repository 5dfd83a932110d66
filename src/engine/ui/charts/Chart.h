#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace vantrel {

class Label;

/// Lines of named categories of points over a fixed view, with a grid of divisions and numbers along its axes. What is
/// outside the view is cut away. Changes between `BeginBatch` and `EndBatch` paint once.
class Chart : public Graphic {
public:
    struct Category {
        std::string name;
        Color lineColor = Color::WHITE;
        float lineWidth = 4;  ///< Units of the canvas, so that it stays crisp at any size.

        void Describe(Fields& fields);
    };

    /// One direction of the view, in the units of the data.
    struct Axis {
        bool automaticView = true;  ///< Fits the points.
        float viewOrigin = 0;
        float viewSize = 1;
        float mainDivisions = 1;  ///< Units between grid lines; 0 draws none.
        int numDecimals = 0;      ///< Of the numbers along it.

        void Describe(Fields& fields);
    };

    std::vector<Category> categories;
    Axis horizontal, vertical;
    Color gridColor = {1, 1, 1, 0.12f};
    float gridWidth = 1.5f;
    std::string labelStyle = "Overline";  ///< Of the numbers along the axes.

    void Describe(Fields& fields) override;

    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    /// Clears a category that is not among `categories` too.
    void ClearCategory(const std::string& name);
    void AddPointToCategory(const std::string& name, float x, float y);
    const std::vector<Vec2>& PointsOf(const std::string& name) const;

    /// The view that the points are drawn in, after an automatic one has been fitted.
    Rect View() const;

private:
    void Paint(Painter& painter) override;
    void Changed();
    void PlaceAxisLabels();
    void PlaceLabels(std::vector<Ref<Label>>& labels, const Axis& axis, bool isVertical);

    std::vector<std::pair<std::string, std::vector<Vec2>>> _points;
    std::vector<Ref<Label>> _horizontalLabels, _verticalLabels;
    int _batchDepth = 0;
};

}  // namespace vantrel
