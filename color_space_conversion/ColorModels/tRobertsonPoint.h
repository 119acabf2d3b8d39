#pragma once

// One row of an isotemperature table: a point of the black-body locus in the
// CIE 1960 uv plane at a temperature given in mired (one million divided by
// kelvin), and the slope t of the isotemperature line through it (dv/du).
// A plain value, constant-initialisable so tables need no start-up code.
struct tRobertsonPoint {
  double mired = 0.0;
  double u = 0.0;
  double v = 0.0;
  double t = 0.0;

  constexpr tRobertsonPoint() = default;
  constexpr tRobertsonPoint(double pMired, double pu, double pv, double pt) : mired(pMired), u(pu), v(pv), t(pt) {}

  void Set(double pMired, double pu, double pv, double pt) {
    mired = pMired;
    u = pu;
    v = pv;
    t = pt;
  }
};
