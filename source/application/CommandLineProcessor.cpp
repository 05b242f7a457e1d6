/*
 * Splits a command line into tokens and acts on the first one whose extension names a library,
 * program or preset file; later files on the same line are ignored. The reading goes through the
 * file operations in the start-up process's hooks, which may be absent, and read errors are shown
 * through the same object. Opening a library or program also marks the start-up process, which
 * then skips automatic receiving.
 */
#include "application/CommandLineProcessor.h"

#include "ui/window/ModalDialogState.h"

#include <iostream>
#include <string>

namespace x48061_application
{
namespace
{
juce::File fileOfToken (const juce::String& token)
{
    return juce::File::isAbsolutePath (token) ? juce::File (token)
                                              : juce::File::getCurrentWorkingDirectory().getChildFile (token);
}
} // namespace

CommandLineProcessor::CommandLineProcessor (ApplicationStartupProcess& startupProcess, std::ostream& diagnosticStream)
    : startup (startupProcess), diagnostics (diagnosticStream)
{
}

void CommandLineProcessor::process (const juce::String& commandLine)
{
    // The line is dropped here, not kept for later; HandedOverCommandLines is what holds lines
    // back until a dialog closes.
    if (ui::ModalDialogState::getInstance().isOpen())
        return;

    const auto tokens = tokenise (commandLine);

    for (int i = 0; i < tokens.size(); ++i)
    {
        const auto& token = tokens[i];

        // Tested before the general option check, which would leave the option's value to be taken
        // for a file. With "-NS x.tsrnlib y.tsrnlib" the extra step passes over x.tsrnlib, and
        // y.tsrnlib is opened.
        if (token.startsWith ("-NS"))
        {
            ++i;
            continue;
        }

        if (token.startsWith ("-"))
            continue;

        const auto extension = getExtension (token);

        if (extension.equalsIgnoreCase (".tsrnlib"))
            return openLibrary (fileOfToken (token));

        if (extension.equalsIgnoreCase (".tsrnprog"))
            return loadProgram (fileOfToken (token));

        if (extension.equalsIgnoreCase (".tsrnpreset"))
            return importPresetFile (fileOfToken (token));
    }
}

juce::StringArray CommandLineProcessor::tokenise (const juce::String& commandLine)
{
    // Split as UTF-8 bytes, which no multi-byte character can confuse with a
    // space or a quote, so that a long command line costs its length only.
    juce::StringArray tokens;
    std::string current;
    bool quoted = false;

    for (const auto* byte = commandLine.toRawUTF8(); *byte != 0; ++byte)
    {
        if (*byte == '"')
            quoted = ! quoted;
        else if (*byte == ' ' && ! quoted)
            tokens.add (juce::String::fromUTF8 (std::exchange (current, {}).c_str()));
        else
            current += *byte;
    }

    // The last token has no space after it, so it is added here; an unclosed quote runs to this
    // point. Runs of spaces have left empty tokens, which go next.
    tokens.add (juce::String::fromUTF8 (current.c_str()));
    tokens.removeEmptyStrings();
    return tokens;
}

juce::String CommandLineProcessor::getExtension (const juce::String& path)
{
    const auto dot = path.lastIndexOfChar ('.');
    const auto separator = juce::jmax (path.lastIndexOfChar ('/'), path.lastIndexOfChar ('\\'));

    // A character that is not found gives -1, so a name with neither dot nor separator yields
    // nothing. In "dir.d/file" the dot at 3 lies before the separator at 5, so the result is empty
    // too.
    return dot > separator ? path.substring (dot) : juce::String();
}

void CommandLineProcessor::openLibrary (const juce::File& file)
{
    // Set before the user is asked about unsaved changes, so automatic receiving stays away even
    // after a refusal.
    startup.markFileOpenedFromCommandLine();
    diagnostics << "Opening the library file " << file.getFullPathName() << std::endl;

    auto* operations = startup.getHooks().fileOperations.get();

    if (operations == nullptr)
        return reportUnavailable (file);

    if (operations->checkDiscard() != 0)
        return;

    if (const auto result = operations->openLibrary (file); result != 0)
        operations->showReadError (result, file);
}

void CommandLineProcessor::loadProgram (const juce::File& file)
{
    startup.markFileOpenedFromCommandLine();

    const auto& selection = startup.getHooks().getFirstSelectedProgram;
    const auto program = selection != nullptr ? selection() : -1;

    // Without a selected program, or a hook to ask for it, the request ends silently with the
    // start-up mark already set.
    if (program < 0)
        return;

    diagnostics << "Loading the program file " << file.getFullPathName() << " into program " << program + 1 << std::endl;

    auto* operations = startup.getHooks().fileOperations.get();

    if (operations == nullptr)
        return reportUnavailable (file);

    if (const auto result = operations->loadProgram (file, program); result != 0)
        operations->showReadError (result, file);
}

void CommandLineProcessor::importPresetFile (const juce::File& file)
{
    // A preset import sets no start-up mark, so automatic receiving can still follow it.
    diagnostics << "Importing the preset file " << file.getFullPathName() << std::endl;

    auto* operations = startup.getHooks().fileOperations.get();

    if (operations == nullptr)
        return reportUnavailable (file);

    if (const auto result = operations->importPresetFile (file); result != 0)
        operations->showReadError (result, file);
}

void CommandLineProcessor::reportUnavailable (const juce::File& file)
{
    diagnostics << "File access is not part of this build; " << file.getFullPathName() << " stays unread" << std::endl;
}
} // namespace x48061_application
