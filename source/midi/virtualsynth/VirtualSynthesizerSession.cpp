/*
 * Builds a session and takes it down again. start loads the memory, puts a synthesizer on a new
 * service, opens the log and adds the faults, and only then makes the service active and starts
 * the player, so the steps that return false come before anything the rest of the program can see.
 * The destructor stops the player first, then saves, switches the registry back and drops the
 * synthesizer.
 */
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include "midi/port/MidiServiceRegistry.h"
#include "midi/virtualsynth/VirtualSynthesizerMemoryStore.h"

namespace x48061_midi
{
bool VirtualSynthesizerSession::start (const VirtualSynthesizerOptions& options, juce::String& error)
{
    jassert (! isRunning());
    auto library = std::make_unique<x48061_data::LibraryData>();
    const auto& file = options.getMemoryFile();

    if (file != juce::File() && file.existsAsFile()
        && ! VirtualSynthesizerMemoryStore::getActive().load (file, *library))
    {
        // Never overwrite a file that could not be read: it may be the user's.
        error = "The virtual synthesizer cannot read its memory from \"" + file.getFullPathName() + "\".";
        return false;
    }

    VirtualSynthesizer::Settings settings;
    settings.channel = options.getChannel();
    settings.latencyMs = options.getLatencyMs();
    settings.baudRate = options.getBaudRate();

    service = std::make_shared<midi::VirtualMidiService>();
    auto newSynthesizer = std::make_unique<VirtualSynthesizer> (service, settings);

    if (options.getLogFile() != juce::File() && ! newSynthesizer->getLog().writeTo (options.getLogFile()))
    {
        error = "The virtual synthesizer cannot write its log to \"" + options.getLogFile().getFullPathName() + "\".";
        // The synthesizer member is still unset here, so isRunning stays false and the destructor
        // has nothing to undo or save.
        newSynthesizer.reset();
        service.reset();
        return false;
    }

    newSynthesizer->loadMemory (*library);

    for (const auto& fault : options.getFaults())
        newSynthesizer->addFault (fault);

    // From here on isRunning is true, so the destructor will save the memory and reset the
    // registry.
    synthesizer = std::move (newSynthesizer);
    memoryFile = file;
    midi::MidiServiceRegistry::setActiveService (service);

    if (! options.getPlayNotes().empty())
    {
        // The function holds a reference to the synthesizer and is called on the player's thread,
        // so the player must be destroyed before the synthesizer.
        player = std::make_unique<VirtualSynthesizerPlayer> (VirtualPlayPattern (options.getPlayNotes()),
                                                             [&synth = *synthesizer] (const VirtualPlayPattern::Step& step)
                                                             {
                                                                 if (step.noteOn)
                                                                     synth.playNote (step.note, playVelocity);
                                                                 else
                                                                     synth.releaseNote (step.note);
                                                             });
    }

    return true;
}

bool VirtualSynthesizerSession::saveMemory (juce::String& error)
{
    // Having nothing to save counts as success, and so does a second call, even if the first one
    // failed.
    if (! isRunning() || memoryFile == juce::File() || memorySaved)
        return true;

    // Set before the attempt, so that a failure is reported once and the destructor does not try
    // again.
    memorySaved = true;

    if (VirtualSynthesizerMemoryStore::getActive().save (memoryFile, *synthesizer->getMemory()))
        return true;

    error = "The virtual synthesizer cannot save its memory to \"" + memoryFile.getFullPathName() + "\".";
    return false;
}

VirtualSynthesizerSession::~VirtualSynthesizerSession()
{
    if (! isRunning())
        return;

    // Waits for the player's thread to end. Its last act can be to release a note, which still
    // needs the synthesizer.
    player.reset();
    juce::String error;

    // A destructor cannot return the message, so it goes to the standard error stream.
    if (! saveMemory (error))
        std::fprintf (stderr, "%s\n", error.toRawUTF8());

    // Done before the synthesizer goes, so the active service is not left without it.
    midi::MidiServiceRegistry::setActiveService (nullptr);
    synthesizer.reset();
}
} // namespace x48061_midi
