#pragma once

#include "application/ApplicationStartupProcess.h"

#include <juce_core/juce_core.h>

#include <iostream>

namespace x48061_application
{
/** Acts on the first library, program or preset file named on a command line
    (at start-up or from another instance). Options beginning with "-" are
    skipped, and "-NS" skips the token after it too. */
class CommandLineProcessor
{
public:
    explicit CommandLineProcessor (ApplicationStartupProcess& startupProcess, std::ostream& diagnostics = std::cout);

    void process (const juce::String& commandLine);

    /** Splits at spaces outside double quotes; the quotes are not kept. */
    static juce::StringArray tokenise (const juce::String& commandLine);

    /** From the last "." after the last path separator, or empty. */
    static juce::String getExtension (const juce::String& path);

private:
    void openLibrary (const juce::File& file);
    void loadProgram (const juce::File& file);
    void importPresetFile (const juce::File& file);
    void reportUnavailable (const juce::File& file);

    ApplicationStartupProcess& startup;
    std::ostream& diagnostics;
};
} // namespace x48061_application
