#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarDataBodywork;
class CarDataTag;
class ImageBox;
class Label;
class Template;

class UICarTag : public Component {
public:
    std::shared_ptr<CarDataTag> carTag;
    Ref<Label> text;
    Ref<ImageBox> dot;
    Ref<ImageBox> outline;  ///< Its border takes the tag's colour.

    void Describe(Fields& fields) override;

    void SetTag(std::shared_ptr<CarDataTag> tag) { carTag = std::move(tag); }
    void Refresh();

private:
    void OnStart() override { Refresh(); }
};

/// A chip for each of a car's tags.
class UICarTagContainer : public Component {
public:
    std::shared_ptr<Template> tagPrefab;  ///< A `UICarTag`.
    Ref<Node> container;

    void Describe(Fields& fields) override;

    void SetBodywork(const CarDataBodywork& bodywork);
};

}  // namespace vantrel
