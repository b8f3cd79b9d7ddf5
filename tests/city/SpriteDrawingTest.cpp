#include "city/SpriteDrawing.h"

#include "support/StyleFileBuilder.h"

#include <gtest/gtest.h>

namespace {
// StyleFileBuilder::OneCar's colours, and the ground it is drawn on.
const Rgb kNose{10, 190, 31}, kBody{20, 190, 31}, kGround{1, 2, 3};
} // namespace

// A car faces its angle: 0 south, 256 east, 512 north, 768 west; its nose leads.
TEST(SpriteDrawingTest, ACarFacesItsAngleAtEachQuarter) {
    const StyleFile style = StyleFile::Read(StyleFileBuilder::OneCar().bytes(), "STYLE.G24");
    const struct {
        int angle;
        int noseX, noseY, tailX, tailY; // picture pixels 3.5 before and behind the centre
    } cases[] = {
        {512, 16, 12, 16, 19}, {256, 19, 16, 12, 16},  {0, 16, 19, 16, 12},
        {768, 12, 16, 19, 16}, {1024, 16, 19, 16, 12}, // a full turn is south again
    };
    for (const auto& c : cases) {
        PixelBuffer picture(32, 32, kGround);
        ASSERT_TRUE(DrawCar(picture, style, 5, 16, 16, 1.0, c.angle));
        EXPECT_EQ(picture.pixel(c.noseX, c.noseY), kNose) << "angle " << c.angle;
        EXPECT_EQ(picture.pixel(c.tailX, c.tailY), kBody) << "angle " << c.angle;
        EXPECT_EQ(picture.pixel(16 + 3, 16 + 3), kGround) << "beside the car, angle " << c.angle;
    }
}

// At 16 pixels a block a game pixel is a quarter of a picture's: the car is 1 x 2 of them; a
// model the style lacks draws nothing.
TEST(SpriteDrawingTest, ACarGrowsWithTheScaleAndAnUnknownModelIsNotDrawn) {
    const StyleFile style = StyleFile::Read(StyleFileBuilder::OneCar().bytes(), "STYLE.G24");
    PixelBuffer small(8, 8, kGround);
    ASSERT_TRUE(DrawCar(small, style, 5, 4, 4, 16.0 / 64, 512));
    int covered = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            covered += small.pixel(x, y) != kGround;
    }
    EXPECT_EQ(covered, 2);
    PixelBuffer big(64, 64, kGround);
    ASSERT_TRUE(DrawCar(big, style, 5, 32, 32, 4.0, 512));
    EXPECT_EQ(big.pixel(32, 32 - 15), kNose);
    EXPECT_EQ(big.pixel(32 - 7, 32 + 15), kBody);
    EXPECT_EQ(big.pixel(32 - 9, 32), kGround);
    EXPECT_FALSE(DrawCar(big, style, 6, 32, 32, 4.0, 512));
}
