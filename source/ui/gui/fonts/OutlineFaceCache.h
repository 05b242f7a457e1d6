#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <utility>

namespace ui
{
/** Outline faces by the family and style that fonts ask for, each face chosen
    as the UI library would choose it and read once for the whole run.

    Tied to no thread: start-up fills one on a thread of its own with the
    faces the main window draws with, and hands it to the message thread. */
class OutlineFaceCache
{
public:
    /** The outline face of this family and style, or nothing when no
        installed face of the family can be read as one. */
    juce::Typeface::Ptr find (const juce::String& family, const juce::String& style);

private:
    /** By family and style asked for; several may share a face. */
    std::map<std::pair<juce::String, juce::String>, juce::Typeface::Ptr> facesAskedFor;

    /** By file and face index. */
    std::map<std::pair<juce::String, int>, juce::Typeface::Ptr> facesRead;
};
} // namespace ui
