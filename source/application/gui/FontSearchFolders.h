#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace x48061_application
{
/** Narrows the folders in which the UI library looks for fonts to those that
    hold the faces the interface can use.

    The UI library reads every installed font file the first time a text is
    drawn, which is a large part of the start-up time. The interface draws
    every text in one face: the library's default sans-serif face, which it
    chooses from a fixed list of family names (the first installed one wins),
    or one of the Japanese faces, asked for by name. When a family of that list
    is installed, the folders of those families' files are all the library
    needs to come to the same choice. The library's serif and fixed-width
    faces, which the interface never draws with, are then chosen from those
    folders alone. */
class FontSearchFolders
{
public:
    /** An installed font file and its family name. */
    using InstalledFont = std::pair<juce::String, juce::String>;

    /** The folders holding the files of the families the interface can use,
        in the order of the fonts given; empty when no family of the library's
        sans-serif list is installed, since its choice would then come from
        all the fonts. */
    static juce::StringArray choose (const std::vector<InstalledFont>& fonts);

    /** The installed fonts as the system's font configuration lists them. */
    static std::vector<InstalledFont> listInstalledFonts();

    /** Gives the UI library the chosen folders through its font path
        variable, unless the user has set that variable or there is nothing
        to narrow. Runs on the message thread before the first text is drawn:
        the environment must not change while another thread reads it. */
    static void apply (const juce::StringArray& folders);
};
} // namespace x48061_application
