#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/car/model/parts/CarPartPositions.h"

namespace vantrel {

class Label;

/// The characters on a plate.
class CarModelLicensePlateText : public Component {
public:
    static constexpr size_t MAX_LENGTH = 7;

    /// Leaves only A to Z, the digits and spaces.
    static std::string RemoveForbiddenCharacters(std::string text);

    void Describe(Fields& fields) override;

    /// Shows what is allowed of its first characters, in capitals.
    void SetText(std::string text);
    /// As it was set.
    const std::string& GetText() const { return _textString; }

private:
    Ref<Label> _text;
    std::string _textString;
};

struct LicensePlateAnchorPoint {
    float y = 0;
    float z = 0;

    void Describe(Fields& fields);

    Vec3 GetLocalAnchor() const { return {0, y, z}; }
};

class CarModelLicensePlate : public Component {
public:
    Vec3 size{1};  ///< As modelled.
    LicensePlateAnchorPoint anchorPoint;
    Ref<CarModelLicensePlateText> text;

    void Describe(Fields& fields) override;

    /// The plate must be a child of the body.
    void FitTo(const LicensePlatePosition& mount);
};

}  // namespace vantrel
