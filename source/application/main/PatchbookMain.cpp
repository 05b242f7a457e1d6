#include "application/LibraryFileMemoryStore.h"
#include "application/patchbook/PatchbookTool.h"
#include "file/presets/PresetFileManager.h"
#include "midi/port/MidiServiceRegistry.h"

#include <FactoryPresetData.h>

#include <juce_events/juce_events.h>

int main (int argc, char* argv[])
{
    // The calling thread becomes the message thread: every model object,
    // file operation and communication command runs on it, as in the
    // application, but without any window.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    // Other programs' port lists show the tool under its own name.
    midi::MidiServiceRegistry::setClientName (midi::MidiServiceRegistry::commandLineClientName);

    x48061_file::PresetFileManager::setFactoryPresetProvider ([]
    {
        return juce::MemoryBlock (FactoryPresetData::FactoryPreset_tsrnpreset,
                                  (size_t) FactoryPresetData::FactoryPreset_tsrnpresetSize);
    });

    // The virtual synthesizer keeps its memory in a library file, so that
    // --virtual=FILE is a library the other commands can open.
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (std::make_unique<x48061_application::LibraryFileMemoryStore>());

    const auto status = x48061_application::PatchbookTool().run (argc, argv);

    // The shared objects (port layer, communication manager, preset manager
    // ...) end here, on the message thread, before the message loop goes.
    juce::DeletedAtShutdown::deleteAll();
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (nullptr);
    return status;
}
