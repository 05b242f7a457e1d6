/*
 * Computes a contrast ratio from the relative luminance of two colours, and applies it to a
 * picture by comparing its most common colour with each colour counted in it.
 */
#include "ColourContrast.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace test
{
namespace
{
double linearChannel (juce::uint8 value)
{
    const auto c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance (juce::Colour colour)
{
    return 0.2126 * linearChannel (colour.getRed()) + 0.7152 * linearChannel (colour.getGreen())
         + 0.0722 * linearChannel (colour.getBlue());
}
} // namespace

double contrastRatio (juce::Colour a, juce::Colour b)
{
    const auto la = relativeLuminance (a);
    const auto lb = relativeLuminance (b);
    // The larger luminance goes on top, so the order of the arguments does not matter: black and
    // white give (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max (la, lb) + 0.05) / (std::min (la, lb) + 0.05);
}

double textContrastIn (const juce::Image& picture)
{
    std::map<juce::uint32, int> counts;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            ++counts[picture.getPixelAt (x, y).getARGB()];

    // A picture without pixels has no most common colour, and max_element would return end.
    if (counts.empty())
        return 1.0;

    const auto background = std::max_element (counts.begin(), counts.end(),
                                              [] (const auto& a, const auto& b) { return a.second < b.second; })
                                ->first;

    double best = 1.0;

    for (const auto& entry : counts)
        best = std::max (best, contrastRatio (juce::Colour (background), juce::Colour (entry.first)));

    return best;
}
} // namespace test
