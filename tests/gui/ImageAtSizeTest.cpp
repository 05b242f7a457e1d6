#include "ui/gui/images/ImageAtSize.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/** A picture with detail at every pixel and partly transparent. */
juce::Image makePicture()
{
    juce::Image picture (juce::Image::ARGB, 504, 104, true);

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 7 + y * 3), (juce::uint8) (x * y), (juce::uint8) (y * 11),
                                                    (juce::uint8) (128 + (x + y) % 128)));

    return picture;
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = std::max ({ largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()) });
        }
    }

    return largest;
}

TEST (ImageAtSizeTest, DrawsAsThePictureDrawnScaledAtEveryDisplayScale)
{
    const auto picture = makePicture();
    const juce::Rectangle<int> area (20, 8, 220, 48);

    for (const auto scale : { 1, 2 })
    {
        SCOPED_TRACE (scale);
        juce::Image expected (juce::Image::RGB, 300 * scale, 80 * scale, true);
        juce::Image actual (juce::Image::RGB, 300 * scale, 80 * scale, true);

        for (auto* image : { &expected, &actual })
        {
            juce::Graphics g (*image);
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            g.fillAll (juce::Colour (0xff606060));

            if (image == &expected)
                g.drawImage (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                             0, 0, picture.getWidth(), picture.getHeight());
            else
                ui::ImageAtSize::draw (g, picture, area);
        }

        // Partly transparent pixels are blended twice, onto nothing and then
        // onto the window, which can round them by a step or two; a picture
        // out of place by one pixel differs by far more.
        EXPECT_LE (largestDifference (expected, actual), 2);
    }

    EXPECT_EQ (ui::ImageAtSize::resampled (picture, 220, 48).getPixelData(),
               ui::ImageAtSize::resampled (picture, 220, 48).getPixelData()) << "resampled once";
}
} // namespace
