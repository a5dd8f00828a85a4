#pragma once

#include <span>

// One step of an outline, as QPainterPath keeps it: a curve is its first control point, followed by two
// CurveData steps for the second control point and its end.
struct OutlineStep {
    enum Kind : unsigned char { Move, Line, Curve, CurveData };
    Kind kind;
    double x;
    double y;
};

// An outline filled in one colour (0xRRGGBB).
struct OutlinePiece {
    unsigned rgb;
    std::span<const OutlineStep> steps;
};
