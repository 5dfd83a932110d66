/*
 * Describes one band as catalogue data: a class, the ratings it spans and its colour, by default
 * class D from 0 to 100.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace vantrel {

class Fields;

/// A band of performance ratings.
struct CarDataPerformanceClass {
    enum class Type { D, C, B, A, S1, S2, S3 };

    std::string ident;
    Type type = Type::D;
    int minPr = 0;
    int maxPr = 100;
    Color color = Color::WHITE;

    void Describe(Fields& fields);

    std::string_view GetSymbol() const;
};

}  // namespace vantrel
