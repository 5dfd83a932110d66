/*
 * Turns a player's text into what a plate can show, and fits the plate to its place on the body.
 * The text is kept as entered, and only the label gets the cleaned form.
 */
#include "game/car/model/parts/CarModelLicensePlate.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(CarModelLicensePlateText);
REGISTER_TYPE(CarModelLicensePlate);

std::string CarModelLicensePlateText::RemoveForbiddenCharacters(std::string text) {
    std::erase_if(text, [](char c) { return !((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '); });
    return text;
}

void CarModelLicensePlateText::Describe(Fields& fields) {
    fields("text", _text, Required);
}

void CarModelLicensePlateText::SetText(std::string text) {
    _textString = std::move(text);
    // Capitals come first, as the filter would drop small letters. The cut comes before the
    // filter, so forbidden characters use up places: "ab-123cd" is cut to "AB-123C" and shown as
    // "AB123C".
    _text->SetText(RemoveForbiddenCharacters(Strings::Cut(Strings::ToUpper(_textString), 0, MAX_LENGTH)));
}

void LicensePlateAnchorPoint::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
}

void CarModelLicensePlate::Describe(Fields& fields) {
    fields("size", size);
    fields("anchorPoint", anchorPoint);
    fields("text", text, Required);
}

void CarModelLicensePlate::FitTo(const LicensePlatePosition& mount) {
    const Vec2 face(mount.width / size.x, mount.GetHeight() / size.y);
    // Depth takes the smaller ratio, so a wide plate does not grow thick.
    const Vec3 scale(face, std::min(face.x, face.y));
    const Quat rotation = FromEuler(mount.rotation, 0, 0);

    Node& node = GetNode();
    node.SetLocalScale(scale);
    node.SetLocalRotation(rotation);
    // The anchor is scaled and then turned, just as the node treats its own points, so it meets
    // the mount at any tilt.
    node.SetLocalPosition(mount.position - rotation * (anchorPoint.GetLocalAnchor() * scale));
}

}  // namespace vantrel
