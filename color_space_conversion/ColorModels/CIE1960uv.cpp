/*
 * Measures uv distance with std::hypot, which avoids overflow in the squares.
 */
#include "color_space_conversion/ColorModels/CIE1960uv.h"

#include <cmath>

double CIE1960uv::dE(double u1, double v1, double u2, double v2) { return std::hypot(u2 - u1, v2 - v1); }
