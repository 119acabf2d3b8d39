/*
 * Checks the colour value types and the conversions between them: CIE chromaticities and
 * tristimulus values, gamma coding, HSV and HSL, and the matrices between linear RGB and XYZ. Many
 * tests convert there and back, and others compare with values worked out by hand. The remaining
 * weight is on edges where a formula would divide by zero, leave its range or lack an inverse.
 * Each test makes its own objects and shares only the tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "color_space_conversion/ColorModels/CColorMatrix.h"
#include "color_space_conversion/ColorModels/CIE1960uv.h"
#include "color_space_conversion/ColorModels/CIE_XYZ.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/CIE_xyY.h"
#include "color_space_conversion/ColorModels/HSL.h"
#include "color_space_conversion/ColorModels/HSV.h"
#include "color_space_conversion/ColorModels/RGBl.h"
#include "color_space_conversion/ColorModels/RGBx.h"

namespace {

// For results that differ from the exact value only by floating-point rounding; checks against
// rounded reference numbers use wider tolerances.
constexpr double kTight = 1e-12;

TEST(CieValues, ZeroTristimulusHasZeroChromaticity) {
  // Starts away from zero so that the checks below show Set writes zeros even though it returns
  // false.
  CIE_xy xy(0.3, 0.3);
  EXPECT_FALSE(xy.Set(CIE_XYZ(0, 0, 0)));
  EXPECT_EQ(0.0, xy.x);
  EXPECT_EQ(0.0, xy.y);
  EXPECT_EQ(0.0, CIE_XYZ().x());
  EXPECT_EQ(0.0, CIE_XYZ().y());
}

TEST(CieValues, ZeroChromaticityYKeepsLuminanceAndZeroesXZ) {
  // X and Z are found by dividing by y, so y = 0 has no finite answer; both become 0 and the given
  // luminance stays.
  const CIE_XYZ XYZ(CIE_xy(0.4, 0.0), 0.7);
  EXPECT_EQ(0.0, XYZ.X);
  EXPECT_EQ(0.7, XYZ.Y);
  EXPECT_EQ(0.0, XYZ.Z);
}

TEST(CieValues, XyYAndXYZRoundTrip) {
  const CIE_xyY source(0.31272661, 0.32902313, 0.42);
  const CIE_XYZ XYZ(source);
  CIE_xyY back;
  // Assigned after construction on purpose, to exercise the assignment operator and not a
  // converting constructor.
  back = XYZ;
  EXPECT_NEAR(source.x, back.x, kTight);
  EXPECT_NEAR(source.y, back.y, kTight);
  EXPECT_NEAR(source.Y, back.Y, kTight);
  EXPECT_NEAR(source.x, XYZ.x(), kTight);
  const CIE_XYZ sum = XYZ + CIE_XYZ(1, 2, 3);
  EXPECT_NEAR(XYZ.Z + 3, sum.Z, kTight);
}

TEST(Cie1960uv, ConvertsBothWays) {
  // D65 in the 1960 plane.
  const CIE1960uv uv(CIE_xy(0.31271, 0.32902));
  // u = 4x / (-2x + 12y + 3) = 1.25084 / 6.32282, and v = 6y over the same divisor.
  EXPECT_NEAR(0.19783, uv.u, 1e-5);
  EXPECT_NEAR(0.31222, uv.v, 1e-5);
  const CIE_xy back = uv.Get_xy();
  EXPECT_NEAR(0.31271, back.x, kTight);
  EXPECT_NEAR(0.32902, back.y, kTight);
  EXPECT_NEAR(5.0, CIE1960uv::dE(1, 1, 4, 5), kTight);
}

TEST(RgbGamma, DecodeAndEncodeAreInverseOnBothBranches) {
  // (The two branches meet only to 1e-7 at the 0.04045 threshold itself.)
  for (double e : {0.0, 0.01, 0.04, 0.05, 0.5, 1.0}) {
    // Gamma decodes to linear light and DeGamma encodes. Of these inputs, 0, 0.01 and 0.04 take
    // the linear branch, and 0.05 and above the power branch.
    EXPECT_NEAR(e, RGBx::DeGamma(RGBx::Gamma(e)), 1e-12) << e;
  }
  EXPECT_NEAR(0.21404114, RGBx::Gamma(0.5), 1e-8);
  EXPECT_NEAR(0.01 / 12.92, RGBx::Gamma(0.01), kTight);
}

TEST(RgbGamma, SetLinearRgbScalesLargestChannelToBrightness) {
  RGBx rgb;
  rgb.SetLinearRGB(RGBl(2, 1, -1), 0.5);
  EXPECT_NEAR(0.5, rgb.r, 1e-12);
  // The brightness is a gamma-coded value, but the scaling happens in linear light: 0.5 decodes to
  // about 0.214, green gets half of that, about 0.107, and encodes to 0.36078 and not to 0.25. The
  // negative blue becomes 0.
  EXPECT_NEAR(RGBx::DeGamma(RGBx::Gamma(0.5) / 2), rgb.g, 1e-12);
  EXPECT_NEAR(0.36078, rgb.g, 1e-5);
  EXPECT_EQ(0.0, rgb.b);

  rgb.SetLinearRGB(RGBl(-1, 0, -2), 0.3);  // nothing positive: a grey at the brightness
  EXPECT_NEAR(0.3, rgb.r, 1e-12);
  EXPECT_NEAR(0.3, rgb.b, 1e-12);

  RGBx own(0.2, 0.1, 0.0);
  own.SetMax(0.8);
  EXPECT_NEAR(0.8, own.Max(), 1e-12);
}

TEST(RgbClamps, ClipAndNormalize) {
  RGBx x(-0.5, 0.5, 1.5);
  x.Clip();
  EXPECT_EQ(0.0, x.r);
  EXPECT_EQ(1.0, x.b);
  RGBl l(-0.5, 0.25, 0.5);
  l.Clip0();
  EXPECT_EQ(0.0, l.r);
  // The largest channel, 0.5, is scaled to 1, so green doubles from 0.25 to 0.5. Clip0 has already
  // lifted the negative red to 0.
  l.Normalize(1.0);
  EXPECT_DOUBLE_EQ(0.5, l.g);
  EXPECT_DOUBLE_EQ(1.0, l.b);
}

// One row of the table, checked in both directions. Hue is a fraction of a full turn: blue at 240
// degrees is 2/3, and (1, 0, 0.5) at 330 degrees is 11/12. A grey has no hue and is expected to
// give 0.
struct HsvCase {
  RGBx rgb;
  HSV hsv;
};

TEST(Hsv, FromRgbTable) {
  const HsvCase cases[] = {
      {RGBx(1, 0, 0), HSV(0, 1, 1)},        {RGBx(0, 0, 1), HSV(2.0 / 3, 1, 1)},
      {RGBx(0.5, 0.5, 0.5), HSV(0, 0, 0.5)}, {RGBx(0, 1, 1), HSV(0.5, 1, 1)},
      {RGBx(1, 0, 0.5), HSV(11.0 / 12, 1, 1)},
  };
  for (const HsvCase& c : cases) {
    const HSV hsv(c.rgb);
    EXPECT_NEAR(c.hsv.h, hsv.h, kTight) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
    EXPECT_NEAR(c.hsv.s, hsv.s, kTight);
    EXPECT_NEAR(c.hsv.v, hsv.v, kTight);
    const RGBx back = hsv.GetRGB();
    EXPECT_NEAR(c.rgb.r, back.r, kTight);
    EXPECT_NEAR(c.rgb.g, back.g, kTight);
    EXPECT_NEAR(c.rgb.b, back.b, kTight);
  }
  HSV fromBytes;
  // This overload takes bytes, so 255 must become a value of 1.
  fromBytes.SetRGB(0, 0, 255);
  EXPECT_NEAR(2.0 / 3, fromBytes.h, kTight);
  EXPECT_NEAR(1.0, fromBytes.v, kTight);
}

TEST(HsvHsl, RoundTripThroughRgbOverAGrid) {
  for (int r = 0; r <= 4; ++r) {
    for (int g = 0; g <= 4; ++g) {
      for (int b = 0; b <= 4; ++b) {
        // The 125 grid colours include black, white and greys, whose hue is arbitrary, so only the
        // RGB values are compared.
        const RGBx rgb(r / 4.0, g / 4.0, b / 4.0);
        const RGBx viaHsv = HSV(rgb).GetRGB();
        const RGBx viaHsl = HSL(rgb).GetRGB();
        for (const RGBx* back : {&viaHsv, &viaHsl}) {
          EXPECT_NEAR(rgb.r, back->r, 1e-12);
          EXPECT_NEAR(rgb.g, back->g, 1e-12);
          EXPECT_NEAR(rgb.b, back->b, 1e-12);
        }
      }
    }
  }
}

TEST(HsvHsl, HueOfOneIsRedAndClipWrapsHue) {
  // A hue of 1 is a full turn and must give the same red as 0, without falling outside the last
  // sector.
  EXPECT_NEAR(1.0, HSV(1.0, 1, 1).GetRGB().r, kTight);
  EXPECT_NEAR(0.0, HSV(1.0, 1, 1).GetRGB().g, kTight);
  const RGBx red = HSL(1.0, 1, 0.5).GetRGB();
  EXPECT_NEAR(1.0, red.r, kTight);
  EXPECT_NEAR(0.0, red.b, kTight);
  HSV hsv(1.25, 1.5, -1);
  // Hue is cyclic and wraps, 1.25 to 0.25 and -0.25 to 0.75, while the other components are cut
  // off at 0 and 1.
  hsv.Clip();
  EXPECT_DOUBLE_EQ(0.25, hsv.h);
  EXPECT_EQ(1.0, hsv.s);
  EXPECT_EQ(0.0, hsv.v);
  HSL hsl(-0.25, 0.5, 2);
  hsl.Clip();
  EXPECT_DOUBLE_EQ(0.75, hsl.h);
  EXPECT_EQ(1.0, hsl.l);
}

TEST(HsvHsl, OutOfRangeHueDoesNotBreakConversion) {
  // A caller's fault, but it must give some colour rather than undefined behaviour.
  for (double h : {-3.0, 42.0, 1e300, std::nan("")}) {
    // No colour is asserted, only that the calls return. Converting 1e300 or NaN to an integer is
    // undefined in C++, so the hue needs handling before it can select a sector.
    const RGBx a = HSV(h, 1, 1).GetRGB();
    const RGBx b = HSL(h, 1, 0.5).GetRGB();
    (void)a;
    (void)b;
  }
}

TEST(ColorMatrix, ProductsSnapNearZeroAndNearOne) {
  CColorMatrix m;
  // With the identity matrix the product equals its input, so any change in the result comes from
  // the snapping alone.
  m.SetMatrixRGBToXYZ(1, 0, 0, 0, 1, 0, 0, 0, 1);
  const CIE_XYZ XYZ = m * RGBl(0.0000009, 0.9999995, 0.5);
  EXPECT_EQ(0.0, XYZ.X);
  EXPECT_EQ(1.0, XYZ.Y);
  EXPECT_EQ(0.5, XYZ.Z);
  EXPECT_EQ(0.000001, CColorMatrix::Round(0.000001));  // the bounds themselves stay
  EXPECT_EQ(0.0, CColorMatrix::Round(-0.0000009));
}

TEST(ColorMatrix, SrgbMatchesTheStandardMatrixAndItsInverse) {
  const CColorMatrix m(CColorMatrix::COLOR_SPACE_SRGB);
  // The standard sRGB to XYZ matrix (D65).
  EXPECT_NEAR(0.4124, m.GetRed().X, 1e-4);
  EXPECT_NEAR(0.2126, m.GetRed().Y, 1e-4);
  EXPECT_NEAR(0.0722, m.GetBlue().Y, 1e-4);
  EXPECT_NEAR(0.9503, m.GetBlue().Z, 1e-4);  // with white Z = 1.08883
  const CIE_XYZ white = m * RGBl(1, 1, 1);
  EXPECT_NEAR(0.95047, white.X, 1e-9);
  // Exact equality relies on the snapping: a sum within a millionth of 1 becomes 1.
  EXPECT_EQ(1.0, white.Y);
  EXPECT_NEAR(1.08883, white.Z, 1e-9);
  // The operand type picks the direction: an RGBl gives XYZ, and a CIE_XYZ goes through the
  // inverse matrix to linear RGB.
  const RGBl back = m * CIE_XYZ(0.3, 0.4, 0.2);
  const CIE_XYZ again = m * back;
  EXPECT_NEAR(0.3, again.X, 1e-12);
  EXPECT_NEAR(0.4, again.Y, 1e-12);
  EXPECT_NEAR(0.2, again.Z, 1e-12);
}

TEST(ColorMatrix, SingularMatrixKeepsItsInverse) {
  CColorMatrix m;
  m.SetMatrixXYZToRGB(2, 0, 0, 0, 2, 0, 0, 0, 2);
  // The first two colours are proportional, so the determinant is 0 and no inverse exists. The
  // doubling matrix set just before must stay in use, turning 0.25 into 0.5 below.
  m.Set_3XYZ(CIE_XYZ(1, 1, 1), CIE_XYZ(2, 2, 2), CIE_XYZ(0, 0, 1));
  EXPECT_EQ(0.0, m.DeterminantXYZtoRGB());
  const RGBl unchanged = m * CIE_XYZ(0.25, 0.5, 0.125);
  EXPECT_EQ(0.5, unchanged.r);
  EXPECT_EQ(1.0, unchanged.g);
  EXPECT_EQ(0.25, unchanged.b);
}

}  // namespace
