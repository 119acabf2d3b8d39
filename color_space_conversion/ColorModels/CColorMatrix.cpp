/*
 * Converts linear RGB to XYZ and back with two matrices stored by column. Each product operator
 * reads just one of them, so both must be set before converting in both directions. Set_3xy_xyW
 * builds them from chromaticities through Set_3XYZ, which stores the primaries and has CalcInverse
 * derive the second matrix.
 */
#include "color_space_conversion/ColorModels/CColorMatrix.h"

CColorMatrix::CColorMatrix(eColorSpace colorSpace) {
  if (colorSpace == COLOR_SPACE_SRGB) {
    // The white is given as XYZ and reduced to its chromaticity, the form Set_3xy_xyW takes.
    const CIE_xy d65(CIE_XYZ(0.95047, 1.0, 1.08883));
    Set_3xy_xyW(0.64, 0.33, 0.30, 0.60, 0.15, 0.06, d65.x, d65.y);
  }
}

void CColorMatrix::SetMatrixRGBToXYZ(double m00, double m01, double m02, double m10, double m11, double m12,
                                     double m20, double m21, double m22) {
  // Arguments arrive by row but are stored by column, hence the regrouping. The XYZ to RGB matrix
  // is not updated here; call CalcInverse or SetMatrixXYZToRGB to keep the pair consistent.
  m_red.Set(m00, m10, m20);
  m_green.Set(m01, m11, m21);
  m_blue.Set(m02, m12, m22);
}

void CColorMatrix::SetMatrixXYZToRGB(double m00, double m01, double m02, double m10, double m11, double m12,
                                     double m20, double m21, double m22) {
  m_X.Set(m00, m10, m20);
  m_Y.Set(m01, m11, m21);
  m_Z.Set(m02, m12, m22);
}

double CColorMatrix::Round(double value) {
  // Snaps but does not clamp: 0.0000005 becomes 0, while an out-of-gamut -0.2 passes through
  // unchanged.
  if (value > -0.000001 && value < 0.000001) {
    return 0.0;
  }
  if (value > 0.999999 && value < 1.000001) {
    return 1.0;
  }
  return value;
}

CIE_XYZ CColorMatrix::operator*(const RGBl& rgb) const {
  return CIE_XYZ(Round(m_red.X * rgb.r + m_green.X * rgb.g + m_blue.X * rgb.b),
                 Round(m_red.Y * rgb.r + m_green.Y * rgb.g + m_blue.Y * rgb.b),
                 Round(m_red.Z * rgb.r + m_green.Z * rgb.g + m_blue.Z * rgb.b));
}

RGBl CColorMatrix::operator*(const CIE_XYZ& XYZ) const {
  return RGBl(Round(m_X.r * XYZ.X + m_Y.r * XYZ.Y + m_Z.r * XYZ.Z),
              Round(m_X.g * XYZ.X + m_Y.g * XYZ.Y + m_Z.g * XYZ.Z),
              Round(m_X.b * XYZ.X + m_Y.b * XYZ.Y + m_Z.b * XYZ.Z));
}

void CColorMatrix::Set_3XYZ(const CIE_XYZ& red, const CIE_XYZ& green, const CIE_XYZ& blue) {
  m_red = red;
  m_green = green;
  m_blue = blue;
  CalcInverse();
}

double CColorMatrix::DeterminantXYZtoRGB() const {
  // Columns are the primaries: det [r g b] = r . (g x b).
  return m_red.X * (m_green.Y * m_blue.Z - m_blue.Y * m_green.Z) -
         m_green.X * (m_red.Y * m_blue.Z - m_blue.Y * m_red.Z) +
         m_blue.X * (m_red.Y * m_green.Z - m_green.Y * m_red.Z);
}

void CColorMatrix::CalcInverse() {
  const double det = DeterminantXYZtoRGB();
  // Primaries that are linearly dependent, such as three zero columns, have no inverse; returning
  // here avoids dividing by zero.
  if (det == 0.0) {
    return;
  }
  // Matrix rows: (a b c) X, (d e f) Y, (g h i) Z with columns red, green, blue.
  const double a = m_red.X, b = m_green.X, c = m_blue.X;
  const double d = m_red.Y, e = m_green.Y, f = m_blue.Y;
  const double g = m_red.Z, h = m_green.Z, i = m_blue.Z;
  // Inverse = adjugate / det; row k of the inverse gives R, G or B.
  SetMatrixXYZToRGB((e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,  //
                    (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,  //
                    (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det);
}

void CColorMatrix::Set_3xy_xyW(double xr, double yr, double xg, double yg, double xb, double yb, double xw,
                               double yw) {
  const CIE_xy red(xr, yr);
  const CIE_xy green(xg, yg);
  const CIE_xy blue(xb, yb);
  // First pass with Y = 1 for each primary, which gives an inverse that can express the white in
  // terms of these unscaled primaries.
  Set_3XYZ(CIE_XYZ(red, 1.0), CIE_XYZ(green, 1.0), CIE_XYZ(blue, 1.0));
  // The result is the luminance each primary contributes to the white, for sRGB about 0.21, 0.72
  // and 0.07. It must be taken before the next call replaces the matrices.
  const RGBl scale = *this * CIE_XYZ(CIE_xy(xw, yw), 1.0);
  Set_3XYZ(CIE_XYZ(red, scale.r), CIE_XYZ(green, scale.g), CIE_XYZ(blue, scale.b));
}

void CColorMatrix::Set_3xy_xyW(const CIE_xy& red, const CIE_xy& green, const CIE_xy& blue, const CIE_xy& white) {
  Set_3xy_xyW(red.x, red.y, green.x, green.y, blue.x, blue.y, white.x, white.y);
}
