// Every pair of colours a level can show (the holder colour and a palette's five) must be told
// apart, also by players who confuse red and green. The colours are compared in CIELAB after
// simulating full protan and deutan vision (the matrices of Machado, Oliveira and Fernandes,
// 2009, severity 1, in linear RGB).
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_level.h"

namespace Inkfold {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Lab ToLab(const Rgba& color, const Matrix& vision) {
  const double in[3] = {Linear(color.r), Linear(color.g), Linear(color.b)};
  double rgb[3];
  for (int r = 0; r < 3; ++r) {
    const double v = vision[r][0] * in[0] + vision[r][1] * in[1] + vision[r][2] * in[2];
    rgb[r] = std::clamp(v, 0.0, 1.0);
  }
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& a, const Lab& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(InkfoldPalettes, EveryPairIsToldApartInNormalProtanAndDeutanVision) {
  const struct {
    const char* name;
    Matrix m;
  } visions[] = {
      {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
      {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
  };
  const InkfoldConfigs& configs = InkfoldConfigs::Default();
  ASSERT_GE(configs.colorArrays.size(), 1u);
  for (std::size_t p = 0; p < configs.colorArrays.size(); ++p) {
    const std::vector<Rgba> colors = configs.GetColorList(static_cast<int>(p));
    ASSERT_EQ(colors.size(), 6u);
    for (const auto& vision : visions) {
      for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t j = i + 1; j < colors.size(); ++j) {
          const double d = Distance(ToLab(colors[i], vision.m), ToLab(colors[j], vision.m));
          // 30 units of CIELAB: far beyond a just noticeable difference (about 2.3), so the
          // colours read as different at a glance on a small triangle.
          EXPECT_GE(d, 30.0) << "palette " << p + 1 << ", colours " << i << " and " << j << ", " << vision.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Inkfold
