#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** Gives a chosen file the extension of its kind. */
class FileExtensionChecker
{
public:
    /** The extension with or without its leading period. */
    explicit FileExtensionChecker (const juce::String& extension);

    /** The file of the same folder whose name has everything from the last
        period on replaced by the extension, or the extension appended when
        the name has no period. */
    juce::File applyTo (const juce::File& file) const;

    const juce::String& getExtension() const noexcept { return extension; }

private:
    juce::String extension;
};
} // namespace file
