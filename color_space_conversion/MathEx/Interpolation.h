#pragma once

// Interpolation and smoothing of scalars, for the colour code. Pure functions;
// t runs from 0 (the first value) to 1 (the second).

// Linear: (1 - t) a + t b.
double Interpolation(double a, double b, double t);

// Linear on the circle of fractions (hues in 0..1), the short way round; the
// result is in 0..1.
double InterpolationRadial(double a, double b, double t);

// Ease curves on 0..1: smoothstep x^2 (3 - 2x), smootherstep
// x^3 (x (6x - 15) + 10), and the mean of smoothstep and the identity.
double Smooth(double x);
double Smoother(double x);
double SmoothExperiment(double x);

// Cubic through p1 (t = 0) and p2 (t = 1), shaped by the neighbours p0 and p3.
double InterpolationCubic(double p0, double p1, double p2, double p3, double t);

// Linear between p1 and p2; the neighbours p0 and p3 do not enter.
double InterpolationeCatmullRom(double p0, double p1, double p2, double p3, double t);
