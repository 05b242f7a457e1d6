/*
 * Works out the display locale from the environment first and the system setting last, then tests
 * it by its prefix.
 */
#include "data/text/DisplayLanguage.h"

#include <cstdlib>

namespace data
{
namespace
{
juce::String getVariable (const char* name)
{
    const auto* value = std::getenv (name);
    // An unset variable and an empty one both come back empty, so getLocaleName moves on to its
    // next source in either case.
    return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
}
} // namespace

juce::String DisplayLanguage::getLocaleName()
{
    // LANGUAGE is a priority list such as "ja:en"; its first entry counts.
    const auto preferred = getVariable ("LANGUAGE").upToFirstOccurrenceOf (":", false, false).trim();

    if (preferred.isNotEmpty())
        return preferred;

    for (const auto* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const auto value = getVariable (name).trim(); value.isNotEmpty())
            return value;

    return juce::SystemStats::getDisplayLanguage();
}

bool DisplayLanguage::isJapanese()
{
    return getLocaleName().startsWithIgnoreCase ("ja");
}
} // namespace data
