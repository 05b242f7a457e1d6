#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours and faces that every picture of the application shares, so
    that the window, the About box and the tuning page read as one instrument
    panel: dark anodised metal, ivory keys, a warm orange accent. */
namespace ImageStyle
{
inline const juce::Colour panelTop { 0xff34363b };
inline const juce::Colour panelBottom { 0xff1b1c20 };
inline const juce::Colour panelEdge { 0xff0c0d0f };
inline const juce::Colour panelHighlight { 0x40ffffff };
inline const juce::Colour engraving { 0xffa3a7ae };
inline const juce::Colour engravingLine { 0xff4a4d54 };

inline const juce::Colour silverTop { 0xfff4f5f7 };
inline const juce::Colour silverBottom { 0xffaeb2b9 };

inline const juce::Colour accentLight { 0xffffb25a };
inline const juce::Colour accent { 0xffff7a2f };
inline const juce::Colour accentDeep { 0xffd9481c };

inline const juce::Colour ivoryTop { 0xfff7f4ec };
inline const juce::Colour ivoryBottom { 0xffd9d4c8 };
inline const juce::Colour keyGap { 0xff6d6a64 };
inline const juce::Colour ebonyTop { 0xff2e2f33 };
inline const juce::Colour ebonyBottom { 0xff0b0b0d };

inline const juce::Colour paper { 0xfff2f2f0 };

/** The typeface of every lettering: DejaVu Sans in the given style ("Book",
    "Bold", "ExtraLight", "Condensed Bold"). The generator stops when the face
    is missing, so that no build embeds pictures drawn in a stand-in face. */
juce::Font face (const juce::String& style, float height);
} // namespace ImageStyle
