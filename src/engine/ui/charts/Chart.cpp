/*
 * Draws named series of points as lines over a grid, and numbers the grid with child labels.
 * Changes to the points end in Changed(), which repaints and places the labels unless a batch is
 * open. Paint() and PlaceLabels() both take their range from View() and step through the divisions
 * in the same way, so the numbers stand level with the grid lines.
 */
#include "engine/ui/charts/Chart.h"

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/drawing/Painter.h"

namespace vantrel {

REGISTER_TYPE(Chart);

namespace {

constexpr float LABEL_GAP = 12;
constexpr Vec2 LABEL_SIZE{120, 36};
/// Keeps a view whose data is one value from being empty.
constexpr float LEAST_AUTOMATIC_SIZE = 1e-3f;

// Lets PointsOf() return a reference for a name that has no points.
const std::vector<Vec2> NO_POINTS;

}  // namespace

void Chart::Category::Describe(Fields& fields) {
    fields("name", name, Required);
    fields("lineColor", lineColor);
    fields("lineWidth", lineWidth);
}

void Chart::Axis::Describe(Fields& fields) {
    fields("automaticView", automaticView);
    fields("viewOrigin", viewOrigin);
    fields("viewSize", viewSize);
    fields("mainDivisions", mainDivisions);
    fields("numDecimals", numDecimals);
}

void Chart::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("categories", categories);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("gridColor", gridColor);
    fields("gridWidth", gridWidth);
    fields("labelStyle", labelStyle);
}

void Chart::EndBatch() {
    // Stays at zero when there was no batch to end. With nested batches only the outermost end
    // gets past the test in Changed().
    _batchDepth = std::max(0, _batchDepth - 1);
    Changed();
}

void Chart::Changed() {
    if (_batchDepth > 0) return;
    Repaint();
    PlaceAxisLabels();
}

void Chart::ClearCategory(const std::string& name) {
    // Removes the points but leaves the entry in categories, so points added later under this name
    // are drawn in the same style.
    std::erase_if(_points, [&](const auto& entry) { return entry.first == name; });
    Changed();
}

void Chart::AddPointToCategory(const std::string& name, float x, float y) {
    auto found = std::ranges::find(_points, name, &std::pair<std::string, std::vector<Vec2>>::first);
    // A name that is not in categories is accepted: its points count towards an automatic view,
    // but Paint() draws no line for them.
    if (found == _points.end()) found = _points.insert(_points.end(), {name, {}});
    found->second.push_back({x, y});
    Changed();
}

const std::vector<Vec2>& Chart::PointsOf(const std::string& name) const {
    const auto found = std::ranges::find(_points, name, &std::pair<std::string, std::vector<Vec2>>::first);
    return found == _points.end() ? NO_POINTS : found->second;
}

Rect Chart::View() const {
    Rect view{{horizontal.viewOrigin, vertical.viewOrigin},
              {horizontal.viewOrigin + horizontal.viewSize, vertical.viewOrigin + vertical.viewSize}};
    if (!horizontal.automaticView && !vertical.automaticView) return view;
    // Starts inside out, so the first point sets both corners. If there is none, the minimum stays
    // above the maximum, and the test below falls back to the authored view.
    Rect fitted{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const auto& [name, points] : _points) {
        for (const Vec2 point : points) fitted = {glm::min(fitted.min, point), glm::max(fitted.max, point)};
    }
    if (fitted.min.x > fitted.max.x) return view;
    for (const int i : {0, 1}) {
        // An axis with a fixed view keeps it, even when the other one follows the data.
        if (!(i == 0 ? horizontal : vertical).automaticView) continue;
        view.min[i] = fitted.min[i];
        // Data that all lies at 5 gives a view from 5 to 5.001.
        view.max[i] = std::max(fitted.max[i], fitted.min[i] + LEAST_AUTOMATIC_SIZE);
    }
    return view;
}

void Chart::Paint(Painter& painter) {
    const Rect rect = GetWidget().LocalRect();
    const Rect view = View();
    // Also keeps place() from dividing by an empty view.
    if (rect.IsEmpty() || view.IsEmpty()) return;
    // Maps data to the widget's own space: in a view from 0 to 10 and a rectangle from -100 to
    // 100, the value 2.5 lands at -50.
    const auto place = [&](Vec2 point) { return rect.min + (point - view.min) / view.Size() * rect.Size(); };

    const Color grid = gridColor * color;
    for (const int i : {0, 1}) {
        const float step = (i == 0 ? horizontal : vertical).mainDivisions;
        if (step <= 0) continue;
        // Starts at the first multiple of the step inside the view, so a view from 3 with a step
        // of 5 begins at 5. The extra thousandth of a step keeps the last line when repeated
        // adding has drifted slightly past the edge.
        for (float at = std::ceil(view.min[i] / step) * step; at <= view.max[i] + step * 1e-3f; at += step) {
            Vec2 from = view.min, to = view.max;
            // Both ends share the mark on this axis and keep the view's limits on the other, which
            // makes a line straight across.
            from[i] = to[i] = at;
            const Vec2 line[] = {place(from), place(to)};
            painter.Line(line, gridWidth, grid);
        }
    }
    for (const Category& category : categories) {
        const std::vector<Vec2>& points = PointsOf(category.name);
        // A single point makes no line.
        if (points.size() < 2) continue;
        std::vector<Vec2> placed;
        placed.reserve(points.size());
        for (const Vec2 point : points) placed.push_back(place(point));
        painter.Line(placed, category.lineWidth, category.lineColor * color);
    }
    // Lines that leave the view end at its edges.
    painter.KeepSide(HalfPlane::Through(rect.min, {1, 0}));
    painter.KeepSide(HalfPlane::Through(rect.min, {0, 1}));
    painter.KeepSide(HalfPlane::Through(rect.max, {-1, 0}));
    painter.KeepSide(HalfPlane::Through(rect.max, {0, -1}));
}

void Chart::PlaceAxisLabels() {
    PlaceLabels(_horizontalLabels, horizontal, false);
    PlaceLabels(_verticalLabels, vertical, true);
}

// Labels are created when there are too few and are never destroyed here. Those left over are
// switched off, and a later view with more marks uses them again.
void Chart::PlaceLabels(std::vector<Ref<Label>>& labels, const Axis& axis, bool isVertical) {
    const Rect view = View();
    const int i = isVertical ? 1 : 0;
    std::vector<float> marks;
    if (axis.mainDivisions > 0 && !view.IsEmpty()) {
        for (float at = std::ceil(view.min[i] / axis.mainDivisions) * axis.mainDivisions;
             at <= view.max[i] + axis.mainDivisions * 1e-3f; at += axis.mainDivisions) {
            marks.push_back(at);
        }
    }
    while (labels.size() < marks.size()) {
        Node& node = Node::Create(isVertical ? "Vertical number" : "Horizontal number", GetNode());
        node.Add<Widget>();
        Label& label = node.Add<Label>();
        // Set only on creation, so labels that already exist do not take up a later change of
        // labelStyle here.
        label.SetStyle(labelStyle);
        label.align = isVertical ? Align::Right : Align::Top;
        labels.push_back(label);
    }
    for (size_t k = 0; k < labels.size(); ++k) {
        Label& label = *labels[k];
        label.GetNode().SetActive(k < marks.size());
        if (k >= marks.size()) continue;
        // The mark's place as a share of the view serves directly as an anchor, so the label
        // follows the chart when it is resized.
        const float share = (marks[k] - view.min[i]) / view.Size()[i];
        Widget& widget = *Widget::Around(label.GetNode());
        // Hung from the left edge for the vertical axis, from the foot for the horizontal one.
        widget.SetAnchors(isVertical ? Rect{{0, share}, {0, share}} : Rect{{share, 0}, {share, 0}});
        // The pivot is on the side that faces the chart, so the gap below is measured from the
        // near edge of the label and the rest of it extends outwards.
        widget.SetPivot(isVertical ? Vec2(1, 0.5f) : Vec2(0.5f, 1));
        widget.SetSize(LABEL_SIZE);
        widget.SetOffset(isVertical ? Vec2(-LABEL_GAP, 0) : Vec2(0, -LABEL_GAP));
        // With one decimal, a mark of 2.5 is formatted as "F1". A label whose number is unchanged
        // returns early from SetText().
        label.SetText(Format::Number(marks[k], fmt::format("F{}", axis.numDecimals)));
    }
}

}  // namespace vantrel
