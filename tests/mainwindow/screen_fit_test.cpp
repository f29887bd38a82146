// SPDX-License-Identifier: GPL-3.0-or-later
// Stored geometries fitted to the screens there are: sizes no screen can show are bounded,
// places off every screen come back, and what fits keeps its stored twips exactly.

#include "gui/screen_fit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tallyrow {

namespace {

// Two screens side by side: 1280 x 800 pixels, and 1920 x 1080 to its right.
const QList<QRect> kScreens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};

struct FitCase {
    const char* name;
    TwipsGeometry stored; // left, top, height, width in twips
    TwipsGeometry fitted;
};

const FitCase kFitCases[] = {
    {"fits and keeps its twips", {500, 500, 3525, 6690}, {500, 500, 3525, 6690}},
    {"on the second screen", {20000, 1000, 3525, 6690}, {20000, 1000, 3525, 6690}},
    {"partly off a screen stays", {-3000, -600, 3525, 6690}, {-3000, -600, 3525, 6690}},
    {"too large: bounded by the largest screen",
     {500, 500, 600000, 600000},
     {500, 500, 1080 * 15, 1920 * 15}},
    {"the largest the store accepts", {0, 0, 251658225.0F, 251658225.0F}, {0, 0, 16200, 28800}},
    {"off every screen comes back to the nearest",
     {-90000, 3000, 3525, 6690},
     {0, 3000, 3525, 6690}},
    {"too large and off every screen",
     {1e6, 1e6, 600000, 600000},
     {1280 * 15, 0, 1080 * 15, 1920 * 15}},
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class FitToScreens : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToScreens, BoundsTheSizeAndBringsThePlaceBack) {
    const FitCase& c = GetParam();
    const TwipsGeometry fitted = fitToScreens(c.stored, kScreens);
    EXPECT_EQ(fitted.left, c.fitted.left);
    EXPECT_EQ(fitted.top, c.fitted.top);
    EXPECT_EQ(fitted.width, c.fitted.width);
    EXPECT_EQ(fitted.height, c.fitted.height);
}

INSTANTIATE_TEST_SUITE_P(Geometries, FitToScreens, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ' || ch == ':') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(FitToScreens, WithoutScreensLeavesTheGeometryAsStored) {
    const TwipsGeometry stored{500, 500, 600000, 600000};
    const TwipsGeometry fitted = fitToScreens(stored, {});
    EXPECT_EQ(fitted.width, stored.width);
    EXPECT_EQ(fitted.height, stored.height);
}

} // namespace
} // namespace tallyrow
