/*
 * Pictures are resampled once per source and size and kept in a map that a mutex guards. draw
 * chooses between such a copy and direct scaling from the source.
 */
#include "ui/gui/images/ImageAtSize.h"

#include <map>
#include <mutex>
#include <tuple>

namespace ui
{
namespace
{
void drawScaled (juce::Graphics& g, const juce::Image& source, juce::Rectangle<int> area)
{
    g.drawImage (source, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                 0, 0, source.getWidth(), source.getHeight());
}

struct Resampled
{
    juce::Image source, image;
};

/** By source picture and size. An entry keeps its source, so that no other
    picture can take the source's place in memory. */
std::map<std::tuple<const juce::ImagePixelData*, int, int>, Resampled>& resampledImages()
{
    static std::map<std::tuple<const juce::ImagePixelData*, int, int>, Resampled> images;
    return images;
}

std::mutex resampledImagesLock;
} // namespace

juce::Image ImageAtSize::resampled (const juce::Image& source, int width, int height)
{
    const std::scoped_lock lock (resampledImagesLock);
    // A new key gets an empty entry here, whose invalid image marks it as still to be made.
    auto& entry = resampledImages()[{ source.getPixelData(), width, height }];

    if (! entry.image.isValid())
    {
        entry.source = source;
        entry.image = juce::Image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (entry.image);
        drawScaled (g, source, { width, height });
    }

    return entry.image;
}

void ImageAtSize::draw (juce::Graphics& g, const juce::Image& source, juce::Rectangle<int> area)
{
    // At scale factor 2, a 100 x 40 copy would be stretched to 200 x 80 physical pixels and lose
    // detail, so the source is scaled directly. A source already of the area's size needs no copy.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f && source.getBounds() != area.withZeroOrigin())
        g.drawImageAt (resampled (source, area.getWidth(), area.getHeight()), area.getX(), area.getY());
    else
        drawScaled (g, source, area);
}
} // namespace ui
