#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/MathEx/GPoint.h"

// The white target of a chromaticity: the white point towards which a
// saturated colour is pulled before its colour temperature is read, and the
// radius around that white within which a colour counts as a tinted white.
// It comes from a table of seven whites on the white curve, from 6500 K to
// 2700 K, each with two sides (the colours on either side of its line towards
// the previous white) and a radius and factor per side; points between two rows
// get blended values.
//
// The table is process-wide. It is built on the first CalcWhiteTarget, exactly
// once even when several threads ask at the same moment, and only read after
// that: every operation is safe from any thread.
class CSaturationWhiteTarget {
 public:
  CSaturationWhiteTarget() = delete;

  struct tSideInfo {
    CIE_xy point;
    double radius;
    double factor;
  };
  struct tMappingTable {
    CIE_xy white;
    tSideInfo side1;
    tSideInfo side2;
  };
  struct tWhiteTarget {
    CIE_xy white;
    double radius;
    double factor;
  };

  // The white target of (x, y).
  static tWhiteTarget CalcWhiteTarget(double x, double y);

  // Builds the table unless it exists. Uses the white curve selected at that
  // moment (ColorTemperature::SetDefaultCurve).
  static void CreateTable();

  // Weight t of the line a-b against the line c-d for the point p: the
  // distance to c-d over the sum of both distances, so 1 on a-b and 0 on c-d
  // (0.5 when p lies on both).
  static double CalcInterpolationCoef(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& d,
                                      const GPoint& p);
  // t parts of (white1, side1) and 1 - t of (white2, side2).
  static tWhiteTarget Interpolate(const CIE_xy& white1, const tSideInfo& side1, const CIE_xy& white2,
                                  const tSideInfo& side2, double t);
  // t a + (1 - t) b.
  static double Interpolate(double a, double b, double t);

  // Whether the table has been built.
  static bool IsTableCreated() { return s_bTableCreated.load(std::memory_order_acquire); }

 private:
  static void AddToTable(const CIE_xy& white, const CIE_xy& point1, double radius1, double factor1,
                         const CIE_xy& point2, double radius2, double factor2);
  // The target of p around one row's white, blending its two sides.
  static tWhiteTarget AroundSingleWhite(const tMappingTable& row, const GPoint& p);

  static std::once_flag s_tableOnce;          // guards the one filling of s_table
  static std::vector<tMappingTable> s_table;  // written once under s_tableOnce, then read only
  static std::atomic<bool> s_bTableCreated;   // set when s_table is complete
};
