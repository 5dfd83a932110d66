/*
 * Holds the look of a car as a tree of plain values: the body with its paints, the parts chosen
 * for it, and one wheel record per axle. The records own their members directly, so copying a
 * `CarConfigModel` copies the whole look and the two share nothing. Many part names are aliases of
 * three small structs, so the compiler sees a tire and a muffler as the same type, and overloads
 * cannot tell them apart.
 */
#pragma once

#include <string>

#include "game/car/catalogue/config/CarMaterial.h"
#include "game/car/catalogue/config/CarWheelSize.h"

namespace vantrel {

/// A choice from the catalogue. An empty ident stands for the part that the body comes with.
struct CarConfigModelPart {
    std::string ident;

    void Describe(Fields& fields);
};

// Not derived from `CarConfigModelPart`, although it has an ident as well: code that takes a plain
// part will not accept this one.
struct CarConfigModelPaintedPart {
    std::string ident;
    CarMaterial paint;

    void Describe(Fields& fields);
};

/// A piece of the body that can be painted but not replaced.
struct CarConfigModelPanel {
    CarMaterial paint;

    void Describe(Fields& fields);
};

using CarConfigModelSpoiler = CarConfigModelPaintedPart;
using CarConfigModelMuffler = CarConfigModelPart;
using CarConfigModelSplitter = CarConfigModelPart;
using CarConfigModelRearDiffuser = CarConfigModelPart;
using CarConfigModelHood = CarConfigModelPanel;
using CarConfigModelSideViewMirror = CarConfigModelPanel;
using CarConfigModelHeadlight = CarConfigModelPart;
using CarConfigModelTailLight = CarConfigModelPart;
using CarConfigModelTire = CarConfigModelPart;
using CarConfigModelBrakeCaliper = CarConfigModelPaintedPart;
using CarConfigModelBrakeDisc = CarConfigModelPart;

// These paints belong to the body itself; the hood and the side view mirrors carry theirs in
// panels of their own.
struct CarConfigModelBodywork {
    std::string ident;  ///< The car.
    bool enableWideKit = false;
    CarMaterial paint1;
    CarMaterial paint2;
    CarMaterial paintWindow;

    void Describe(Fields& fields);
};

struct CarConfigModelLicensePlate {
    std::string ident;
    std::string text = "Vantrel";

    void Describe(Fields& fields);
};

/// Metres, added to the body's default suspension distance.
struct CarConfigModelSuspension {
    // At 0 the body keeps its default; -0.02 makes the distance two centimetres shorter.
    float frontDistanceOffset = 0;
    float rearDistanceOffset = 0;

    void Describe(Fields& fields);
};

struct CarConfigModelAlloyWheel {
    std::string ident;
    CarMaterial paint1;
    CarMaterial paint2;

    void Describe(Fields& fields);
};

struct CarConfigModelBrake {
    CarConfigModelBrakeCaliper caliper;
    CarConfigModelBrakeDisc disc;
    CarBrakeSize size;

    void Describe(Fields& fields);
};

/// Both wheels of an axle.
struct CarConfigModelWheel {
    CarConfigModelAlloyWheel alloyWheel;
    CarConfigModelTire tire;
    CarConfigModelBrake brake;
    CarWheelSize size;
    float spacers = 0;  ///< Metres outwards.

    void Describe(Fields& fields);
};

/// How a car looks, its vinyls aside.
struct CarConfigModel {
    CarConfigModelBodywork bodywork;
    CarConfigModelSpoiler spoiler;
    CarConfigModelMuffler muffler;
    CarConfigModelSplitter splitter;
    CarConfigModelRearDiffuser rearDiffuser;
    CarConfigModelHood hood;
    CarConfigModelSideViewMirror sideViewMirror;
    CarConfigModelHeadlight headlight;
    CarConfigModelTailLight tailLight;
    CarConfigModelLicensePlate licensePlate;
    CarConfigModelSuspension suspension;
    CarConfigModelWheel frontWheel;
    CarConfigModelWheel rearWheel;

    void Describe(Fields& fields);

    // The reference points into this model, so writing through it changes the car's axle, and it
    // must not outlive the model.
    CarConfigModelWheel& GetWheel(bool isFront) { return isFront ? frontWheel : rearWheel; }
    const CarConfigModelWheel& GetWheel(bool isFront) const { return isFront ? frontWheel : rearWheel; }
};

}  // namespace vantrel
