/*
 * Gives the look of a car to `Fields`, one record at a time, as pairs of a name and the member
 * itself. `CarConfigModel` sits at the top and passes its parts as whole records; each part then
 * lists its own members, down to an ident, a number or a `CarMaterial`. The name is a separate
 * string, so renaming a member in C++ leaves the name that `Fields` receives unchanged.
 */
#include "game/car/catalogue/config/CarConfigModel.h"

#include "engine/data/Fields.h"

namespace vantrel {

void CarConfigModelPart::Describe(Fields& fields) {
    fields("ident", ident);
}

void CarConfigModelPaintedPart::Describe(Fields& fields) {
    fields("ident", ident);
    fields("paint", paint);
}

void CarConfigModelPanel::Describe(Fields& fields) {
    fields("paint", paint);
}

void CarConfigModelBodywork::Describe(Fields& fields) {
    fields("ident", ident);
    fields("enableWideKit", enableWideKit);
    fields("paint1", paint1);
    fields("paint2", paint2);
    fields("paintWindow", paintWindow);
}

void CarConfigModelLicensePlate::Describe(Fields& fields) {
    fields("ident", ident);
    fields("text", text);
}

void CarConfigModelSuspension::Describe(Fields& fields) {
    fields("frontDistanceOffset", frontDistanceOffset);
    fields("rearDistanceOffset", rearDistanceOffset);
}

void CarConfigModelAlloyWheel::Describe(Fields& fields) {
    fields("ident", ident);
    fields("paint1", paint1);
    fields("paint2", paint2);
}

// The caliper brings an ident and a paint, the disc an ident alone, because their aliases stand
// for different structs.
void CarConfigModelBrake::Describe(Fields& fields) {
    fields("caliper", caliper);
    fields("disc", disc);
    fields("size", size);
}

void CarConfigModelWheel::Describe(Fields& fields) {
    fields("alloyWheel", alloyWheel);
    fields("tire", tire);
    fields("brake", brake);
    fields("size", size);
    fields("spacers", spacers);
}

// A part added to the struct stays unknown to `Fields` until it gets a line here too.
void CarConfigModel::Describe(Fields& fields) {
    fields("bodywork", bodywork);
    fields("spoiler", spoiler);
    fields("muffler", muffler);
    fields("splitter", splitter);
    fields("rearDiffuser", rearDiffuser);
    fields("hood", hood);
    fields("sideViewMirror", sideViewMirror);
    fields("headlight", headlight);
    fields("tailLight", tailLight);
    fields("licensePlate", licensePlate);
    fields("suspension", suspension);
    fields("frontWheel", frontWheel);
    fields("rearWheel", rearWheel);
}

}  // namespace vantrel
