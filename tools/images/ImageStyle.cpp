/*
 * Builds a DejaVu Sans font and ends the program unless the resolved typeface is exactly the one
 * requested.
 */
#include "ImageStyle.h"

#include <cstdlib>
#include <iostream>

namespace ImageStyle
{
juce::Font face (const juce::String& style, float height)
{
    static const juce::String family { "DejaVu Sans" };
    juce::Font font (family, style, height);

    const auto typeface = font.getTypefacePtr();

    // Font lookup can settle for a substitute, so family and style are both compared.
    if (typeface == nullptr || typeface->getName() != family || typeface->getStyle() != style)
    {
        std::cerr << "The face " << family << " " << style
                  << " is missing: install fonts-dejavu-core and fonts-dejavu-extra." << std::endl;
        std::exit (1);
    }

    return font;
}
} // namespace ImageStyle
