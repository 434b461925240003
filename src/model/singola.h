// Single-precision arithmetic of the engines.
#pragma once

// A Single store of the engines: the expression, worked out in double, kept rounded to single
// precision. For values within the single range; NarrowToSingle (model/narrow.h) checks where
// a value may leave it.
constexpr float InSingola(double valore) { return static_cast<float>(valore); }
