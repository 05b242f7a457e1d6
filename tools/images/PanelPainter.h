#pragma once

#include <juce_graphics/juce_graphics.h>

/** The surfaces of the instrument panel: anodised plates with a brushed grain,
    engraved labels and rules, screws, and recessed wells. */
class PanelPainter
{
public:
    /** A plate with a vertical gradient, horizontal brushing, a dark outer edge
        and a light top bevel. */
    static void fillPlate (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius,
                           juce::Colour top, juce::Colour bottom);

    /** Fine horizontal hairlines of random brightness over an area, the same
        for the same seed. */
    static void brush (juce::Graphics& g, juce::Rectangle<float> area, int seed, float strength);

    /** A recessed well: darker than the plate, shaded on the top edge and lit on
        the bottom edge. */
    static void fillWell (juce::Graphics& g, juce::Rectangle<float> area, float cornerRadius);

    /** Text cut into the metal: a dark shadow above a light face. */
    static void engrave (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                         juce::Rectangle<float> area, juce::Justification justification,
                         juce::Colour colour);

    /** A horizontal groove from x1 to x2. */
    static void engraveRule (juce::Graphics& g, float x1, float x2, float y);

    /** A countersunk cross-head screw. */
    static void screw (juce::Graphics& g, juce::Point<float> centre, float radius, float angle);
};
