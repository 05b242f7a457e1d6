#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_application
{
/** The command line of the command-line tool split into the command, its
    positional arguments and its options ("--name" or "--name=value"). The
    virtual synthesizer options are kept apart: their own parser reads them. */
class PatchbookArguments
{
public:
    explicit PatchbookArguments (const juce::StringArray& arguments);

    const juce::String& getCommand() const noexcept { return command; }
    const juce::StringArray& getPositionals() const noexcept { return positionals; }
    int getNumPositionals() const noexcept { return positionals.size(); }
    juce::String getPositional (int index) const { return positionals[index]; }

    bool hasOption (juce::StringRef name) const;
    /** The value of "--name=value"; nullopt when the option was not given. */
    std::optional<juce::String> getOptionValue (juce::StringRef name) const;

    /** The names of the options given that are not in the allowed list, and
        not a virtual synthesizer option. */
    juce::StringArray findUnknownOptions (const juce::StringArray& allowed) const;

    /** The options given more than once ("--scale=1 --scale=2"), each takes
        one value; only "--virtual-fault" may be repeated. */
    juce::StringArray findRepeatedOptions() const;

    /** The virtual synthesizer options, as given. */
    const juce::StringArray& getVirtualSynthesizerOptions() const noexcept { return virtualOptions; }
    const juce::StringArray& getAllArguments() const noexcept { return all; }

private:
    struct Option
    {
        juce::String name;
        std::optional<juce::String> value;
    };

    const Option* findOption (juce::StringRef name) const;

    juce::StringArray all;
    juce::String command;
    juce::StringArray positionals;
    juce::Array<Option> options;
    juce::StringArray virtualOptions;
};
} // namespace x48061_application
