/*
 * Turns the screen's width over height into a share between two ratios and hands it to a subclass,
 * which sets a node's scale or a widget's width from it. This happens on creation, on enabling and
 * in a frame where the ratio has changed, so a steady screen causes no writes from frame to frame.
 */
#include "game/common/panels/UIRectByAspect.h"

#include "engine/platform/Application.h"
#include "engine/ui/Widget.h"

namespace vantrel {

namespace {

float ScreenAspect() {
    const Vec2 size = Application::ScreenSize();
    return size.x / size.y;
}

}  // namespace

REGISTER_TYPE(UIRectScaleByAspect);
REGISTER_TYPE(UIRectWidthByAspect);

void UIRectByAspect::Describe(Fields& fields) {
    fields("_minAspectRatio", _minAspectRatio);
    fields("_maxAspectRatio", _maxAspectRatio);
}

void UIRectByAspect::OnFrame() {
    if (!IsClose(ScreenAspect(), _lastAspect)) Refresh();
}

void UIRectByAspect::Refresh() {
    _lastAspect = ScreenAspect();
    // Ratios that are equal or the wrong way round give 0 instead of a division by zero. With the
    // defaults, a 3:2 screen gives (1.5 - 1.333) / 0.444 = 0.375.
    const float widest = std::max(_minAspectRatio, _maxAspectRatio);
    Apply(IsClose(_minAspectRatio, widest) ? 0 : InverseLerp(_minAspectRatio, widest, _lastAspect));
}

void UIRectScaleByAspect::Describe(Fields& fields) {
    UIRectByAspect::Describe(fields);
    fields("_targetTransform", _targetTransform);
    fields("_scaleAtMinAspect", _scaleAtMinAspect);
    fields("_scaleAtMaxAspect", _scaleAtMaxAspect);
}

void UIRectScaleByAspect::Apply(float wideness) {
    Node& target = _targetTransform ? *_targetTransform : GetNode();
    // Creation leads here too, so a component that is disabled leaves the scale alone until
    // enabling refreshes it.
    if (IsEnabled()) target.SetLocalScale(Vec3(Lerp(_scaleAtMinAspect, _scaleAtMaxAspect, wideness)));
}

void UIRectWidthByAspect::Describe(Fields& fields) {
    UIRectByAspect::Describe(fields);
    fields("_targetRectTransform", _targetRectTransform);
    fields("_widthAtMinAspect", _widthAtMinAspect);
    fields("_widthAtMaxAspect", _widthAtMaxAspect);
}

void UIRectWidthByAspect::Apply(float wideness) {
    const Ref<Widget> target = _targetRectTransform ? _targetRectTransform : Get<Widget>();
    // Replaces the width and keeps the height. With the default widths, a wideness of 0.375 gives
    // 300 + 300 * 0.375 = 412.5.
    if (target) target->SetExtraSize({Lerp(_widthAtMinAspect, _widthAtMaxAspect, wideness), target->ExtraSize().y});
}

}  // namespace vantrel
