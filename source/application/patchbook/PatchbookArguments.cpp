/*
 * Sorts the arguments once, in the constructor, into command, positionals, ordinary options and
 * virtual synthesizer options; the queries then only read these lists. Nothing is rejected here:
 * unknown and repeated options are returned as names for the caller to judge. Names are stored
 * without their leading dashes, which the reports put back.
 */
#include "application/patchbook/PatchbookArguments.h"

#include "midi/virtualsynth/VirtualSynthesizerOptions.h"

namespace x48061_application
{
PatchbookArguments::PatchbookArguments (const juce::StringArray& arguments) : all (arguments)
{
    // After a bare "--" every later argument is positional, even one with leading dashes. It can
    // no longer become the command either: "-- list" leaves the command empty.
    bool onlyPositionalsFollow = false;

    for (const auto& argument : arguments)
    {
        if (! onlyPositionalsFollow && argument == "--")
        {
            onlyPositionalsFollow = true;
            continue;
        }

        // Tested before the general "--" case, which would otherwise take these options and let
        // them be reported as unknown.
        if (! onlyPositionalsFollow && x48061_midi::VirtualSynthesizerOptions::isVirtualSynthesizerOption (argument))
        {
            virtualOptions.add (argument);
            continue;
        }

        if (! onlyPositionalsFollow && argument.startsWith ("--"))
        {
            Option option;
            const auto body = argument.substring (2);

            if (body.containsChar ('='))
            {
                // Only the first "=" splits: "--name=a=b" gives the value "a=b", and "--name=" an
                // empty value rather than none.
                option.name = body.upToFirstOccurrenceOf ("=", false, false);
                option.value = body.fromFirstOccurrenceOf ("=", false, false);
            }
            else
            {
                option.name = body;
            }

            options.add (option);
            continue;
        }

        if (command.isEmpty() && positionals.isEmpty() && ! onlyPositionalsFollow)
            command = argument;
        else
            positionals.add (argument);
    }
}

const PatchbookArguments::Option* PatchbookArguments::findOption (juce::StringRef name) const
{
    // The last occurrence wins, as in most command-line tools.
    for (int i = options.size(); --i >= 0;)
        if (options.getReference (i).name == name)
            return &options.getReference (i);

    return nullptr;
}

bool PatchbookArguments::hasOption (juce::StringRef name) const
{
    return findOption (name) != nullptr;
}

std::optional<juce::String> PatchbookArguments::getOptionValue (juce::StringRef name) const
{
    // A bare "--name" yields an empty string, so that nullopt is left to mean an absent option.
    if (const auto* option = findOption (name))
        return option->value.has_value() ? option->value : std::optional<juce::String> (juce::String());

    return std::nullopt;
}

juce::StringArray PatchbookArguments::findUnknownOptions (const juce::StringArray& allowed) const
{
    juce::StringArray unknown;

    for (const auto& option : options)
        if (! allowed.contains (option.name))
            unknown.addIfNotAlreadyThere ("--" + option.name);

    return unknown;
}
juce::StringArray PatchbookArguments::findRepeatedOptions() const
{
    juce::StringArray names, repeated;

    for (const auto& option : options)
        names.add (option.name);

    for (const auto& argument : virtualOptions)
        if (const auto name = argument.substring (2).upToFirstOccurrenceOf ("=", false, false); name != "virtual-fault")
            names.add (name);

    // Each search starts behind the name itself and respects case: with scale, port, scale, index
    // 0 finds 2, while index 2 finds -1.
    for (int i = 0; i < names.size(); ++i)
        if (names.indexOf (names[i], false, i + 1) > i)
            repeated.addIfNotAlreadyThere ("--" + names[i]);

    return repeated;
}
} // namespace x48061_application
