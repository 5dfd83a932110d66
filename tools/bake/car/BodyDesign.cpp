/*
 * Names the fields of a car's body for the recipe reader, and works out a wheel's radius from its
 * tyre size. A Describe hands members to `Fields` under the names a recipe uses; types that derive
 * from another describe the base first, so a dent or a detail also takes the keys of a zone and of
 * a figure. A key that is left out keeps the default from the header, except where it is marked
 * Required.
 */
#include "tools/bake/car/BodyDesign.h"

namespace vantrel {

float BodyAxle::WheelRadius() const {
    // Half the rim plus one sidewall, in metres. Half an inch is 0.0127 m, and the sidewall is the
    // tyre's width in millimetres times its aspect ratio in percent, hence 0.00001. The default
    // 17, 225, 45 gives 0.2159 + 0.10125 = 0.317 m.
    return static_cast<float>(wheel[0]) * 0.0127f + static_cast<float>(wheel[1] * wheel[2]) * 0.00001f;
}

void BodyZone::Describe(Fields& fields) {
    Figure::Describe(fields);
    fields("view", view);
    fields("wrap", wrap);
    fields("range", range);
}

void BodyDent::Describe(Fields& fields) {
    BodyZone::Describe(fields);
    fields("depth", depth);
    fields("softness", softness);
    fields("fade", fade);
}

void BodyDetail::Describe(Fields& fields) {
    BodyZone::Describe(fields);
    fields("slot", slot);
    fields("color", color);
    fields("depth", depth);
    fields("cover", cover);
    fields("frame", frame);
    fields("frameSlot", frameSlot);
    fields("over", over);
    // These are of the same type, so a detail can hold details that hold others in turn.
    fields("details", details);
}

// `parts` is not read here. It has to be filled in from `kind` before `AddParts` runs, which
// builds the fixture from it.
void BodyFixture::Describe(Fields& fields) {
    fields("kind", kind, Required);
    fields("slot", slot);
    fields("view", view);
    fields("at", at, Required);
    fields("scale", scale);
    fields("sink", sink);
    fields("lean", lean);
}

void BodyAxle::Describe(Fields& fields) {
    fields("z", z);
    fields("wheel", wheel);
    fields("diameters", diameters);
    fields("widths", widths);
    fields("archX", archX);
    fields("archGap", archGap);
}

void BodyEnd::Describe(Fields& fields) {
    fields("profile", profile);
    fields("sweep", sweep);
    fields("corner", corner);
}

void BodyCabin::Describe(Fields& fields) {
    fields("screen", screen);
    fields("back", back);
    fields("roof", roof);
    fields("crown", crown);
    fields("plan", plan);
    fields("tumble", tumble);
    fields("edge", edge);
    fields("fillet", fillet);
    fields("isOpen", isOpen);
    fields("pillar", pillar);
    fields("sill", sill);
    fields("frame", frame);
    fields("sideFrameSlot", sideFrameSlot);
    fields("endFrameSlot", endFrameSlot);
    fields("sideWindows", sideWindows);
    fields("backWindow", backWindow);
    fields("room", room);
    fields("hip", hip);
    fields("hasBench", hasBench);
    fields("upholstery", upholstery);
}

void BodyPopUp::Describe(Fields& fields) {
    fields("hinge", hinge);
    fields("angle", angle);
}

void BodyMounts::Describe(Fields& fields) {
    fields("spoilerZ", spoilerZ);
    fields("spoilerFeet", spoilerFeet);
    fields("spoilerSpan", spoilerSpan);
    fields("exhaustX", exhaustX);
    fields("plateY", plateY);
}

void BodyDesign::Describe(Fields& fields) {
    fields("front", front);
    fields("rear", rear);
    fields("archSquareness", archSquareness);
    fields("archTrim", archTrim);
    fields("flare", flare);
    fields("nose", nose);
    fields("tail", tail);
    fields("floor", floor);
    fields("plan", plan);
    fields("flank", flank);
    fields("rise", rise);
    fields("deck", deck);
    fields("crown", crown);
    fields("wings", wings);
    fields("wingSpan", wingSpan);
    fields("edge", edge);
    fields("cabin", cabin);
    fields("bed", bed);
    fields("dents", dents);
    fields("details", details);
    fields("fixtures", fixtures);
    fields("parts", parts);
    fields("mirror", mirror);
    fields("popUp", popUp);
    fields("spoilerLift", spoilerLift);
    fields("mounts", mounts);
}

}  // namespace vantrel
