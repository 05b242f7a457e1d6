#pragma once

#include <juce_core/juce_core.h>

namespace data
{
/** The language of the user's display as the session's locale variables name
    it: the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG
    that is set, else what the system reports. */
class DisplayLanguage
{
public:
    /** A locale name such as "ja_JP.UTF-8" or "fr". */
    static juce::String getLocaleName();

    /** True when the display language is Japanese. */
    static bool isJapanese();
};
} // namespace data
