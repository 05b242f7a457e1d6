/*
 * Keeps the extension with its leading period, whichever form was given, so that it can be joined
 * directly to a stem.
 */
#include "file/io/FileExtensionChecker.h"

namespace file
{
FileExtensionChecker::FileExtensionChecker (const juce::String& extensionToUse)
    : extension (extensionToUse.startsWithChar ('.') ? extensionToUse : "." + extensionToUse)
{
}

juce::File FileExtensionChecker::applyTo (const juce::File& file) const
{
    const auto name = file.getFileName();
    const auto lastPeriod = name.lastIndexOfChar ('.');
    // With ".xml", "a.b.syx" becomes "a.b.xml"; a name such as ".syx" leaves an empty stem.
    const auto stem = lastPeriod >= 0 ? name.substring (0, lastPeriod) : name;
    return file.getParentDirectory().getChildFile (stem + extension);
}
} // namespace file
