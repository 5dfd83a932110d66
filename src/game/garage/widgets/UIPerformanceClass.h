#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ImageBox;
class Label;
struct CarConfigTune;

/// A car's class and rating.
class UIPerformanceClass : public Component {
public:
    Ref<ImageBox> frame;
    Ref<Label> textClass, textPr;

    void Describe(Fields& fields) override;

    void SetCarConfig(const CarConfigTune& tune);
};

}  // namespace vantrel
