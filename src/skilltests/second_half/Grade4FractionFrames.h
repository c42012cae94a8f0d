#pragma once

#include "skilltests/second_half/FractionFrames.h"

namespace melvarin {

// The fraction kinds of the grade-4 second half, each a SecondHalfFractionFrame with its
// own controls.

// `F14`: three fractions named in words (`ak1`..`ak3`), each written as `Tk` numerator over
// denominator; answered with `Command18`.
class FractionNamesFrame : public SecondHalfFractionFrame {
public:
    explicit FractionNamesFrame(QWidget* parent);
};

// `f1`: three fractions equal to a given one, a missing numerator and a missing
// denominator; answered with `Command1`.
class EquivalentFractionsFrame : public SecondHalfFractionFrame {
public:
    explicit EquivalentFractionsFrame(QWidget* parent);
};

// `f7`: three fractions written again from the smallest; answered with `Command7`.
class OrderFractionsFrame : public SecondHalfFractionFrame {
public:
    explicit OrderFractionsFrame(QWidget* parent);
};

// `F3`: a sum and a difference of two fractions; answered with `Command3`.
class FractionSumsFrame : public SecondHalfFractionFrame {
public:
    explicit FractionSumsFrame(QWidget* parent);
};

// `F2`: the same sum and difference told as two stories; answered with `Command2`.
class FractionStoriesFrame : public SecondHalfFractionFrame {
public:
    explicit FractionStoriesFrame(QWidget* parent);
};

}  // namespace melvarin
