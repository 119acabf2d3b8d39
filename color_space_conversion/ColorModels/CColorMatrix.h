#pragma once

#include "color_space_conversion/ColorModels/CIE_XYZ.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/RGBl.h"

// A linear RGB <-> CIE XYZ transform: the RGB to XYZ matrix held as the XYZ of
// the red, green and blue primaries (its columns), and the XYZ to RGB matrix as
// three RGBl columns. The two are set independently or the second derived from
// the first (CalcInverse). A plain value; not synchronised.
class CColorMatrix {
 public:
  enum eColorSpace {
    COLOR_SPACE_SRGB = 0,  // sRGB primaries with the D65 white point
    COLOR_SPACE_NONE = 1,  // no predefined matrix: as the default constructor
  };

  // Zero primaries and a zero inverse.
  CColorMatrix() = default;
  explicit CColorMatrix(eColorSpace colorSpace);
  CColorMatrix(const CColorMatrix&) = default;
  CColorMatrix& operator=(const CColorMatrix&) = default;
  virtual ~CColorMatrix() = default;

  // Nine values row by row: X (or R) from the three inputs, then Y (or G),
  // then Z (or B).
  void SetMatrixRGBToXYZ(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                         double m21, double m22);
  void SetMatrixXYZToRGB(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                         double m21, double m22);

  // Products with each component passed through Round.
  CIE_XYZ operator*(const RGBl& rgb) const;
  RGBl operator*(const CIE_XYZ& XYZ) const;

  // Snaps values within 0.000001 of 0 or of 1 to exactly 0 or 1, so that
  // primaries and white come out exact despite the rounding of the constants.
  static double Round(double value);

  // Sets the primaries' XYZ and derives the inverse.
  void Set_3XYZ(const CIE_XYZ& red, const CIE_XYZ& green, const CIE_XYZ& blue);
  // Derives the XYZ to RGB matrix from the RGB to XYZ matrix; leaves it
  // unchanged when the determinant is exactly 0.
  void CalcInverse();
  // The RGB to XYZ matrix of three primaries and a white point (chromaticities):
  // each primary is scaled so that RGB (1, 1, 1) gives the white with Y = 1.
  void Set_3xy_xyW(double xr, double yr, double xg, double yg, double xb, double yb, double xw, double yw);
  void Set_3xy_xyW(const CIE_xy& red, const CIE_xy& green, const CIE_xy& blue, const CIE_xy& white);
  // Determinant of the RGB to XYZ matrix.
  double DeterminantXYZtoRGB() const;

  const CIE_XYZ& GetRed() const { return m_red; }
  const CIE_XYZ& GetGreen() const { return m_green; }
  const CIE_XYZ& GetBlue() const { return m_blue; }

 private:
  // RGB to XYZ: one column per primary.
  CIE_XYZ m_red;
  CIE_XYZ m_green;
  CIE_XYZ m_blue;
  // XYZ to RGB: one column per input component X, Y, Z.
  RGBl m_X;
  RGBl m_Y;
  RGBl m_Z;
};
