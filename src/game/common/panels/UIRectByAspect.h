#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Widget;

/// Follows the shape of the screen between a narrow and a wide ratio.
class UIRectByAspect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// `wideness` goes from 0 at the narrow ratio to 1 at the wide one.
    virtual void Apply(float wideness) = 0;

    void OnCreate() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void OnFrame() override;
    void Refresh();

    float _minAspectRatio = 4.f / 3, _maxAspectRatio = 16.f / 9;
    float _lastAspect = -1;
};

class UIRectScaleByAspect : public UIRectByAspect {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(float wideness) override;

    Ref<Node> _targetTransform;  ///< Its own node when unset.
    float _scaleAtMinAspect = 0.8f, _scaleAtMaxAspect = 1;
};

class UIRectWidthByAspect : public UIRectByAspect {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(float wideness) override;

    Ref<Widget> _targetRectTransform;  ///< Its own widget when unset.
    float _widthAtMinAspect = 300, _widthAtMaxAspect = 600;
};

}  // namespace vantrel
