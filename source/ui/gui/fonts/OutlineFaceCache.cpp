/*
 * Runs the search for a face only on the first request for a family and style, and lets requests
 * that lead to the same file and index share one typeface.
 */
#include "ui/gui/fonts/OutlineFaceCache.h"

#include "ui/gui/fonts/FontFaceChoice.h"
#include "ui/gui/fonts/OutlineTypeface.h"

namespace ui
{
juce::Typeface::Ptr OutlineFaceCache::find (const juce::String& family, const juce::String& style)
{
    // The new entry starts out null, so a failed search is remembered too and not repeated.
    const auto [asked, isNew] = facesAskedFor.try_emplace ({ family, style });

    if (! isNew)
        return asked->second;

    if (const auto chosen = FontFaceChoice::find (family, style))
    {
        auto& face = facesRead[{ chosen->file.getFullPathName(), chosen->index }];

        if (face == nullptr)
            face = OutlineTypeface::open (chosen->file, chosen->index, chosen->family, chosen->style);

        asked->second = face;
    }

    return asked->second;
}
} // namespace ui
