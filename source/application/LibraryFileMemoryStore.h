#pragma once

#include "midi/virtualsynth/VirtualSynthesizerMemoryStore.h"

namespace x48061_application
{
/** Keeps the virtual synthesizer's memory in a library file (".tsrnlib"), so
    that the memory file of --virtual=FILE can be opened, shown and written by
    the application and the command-line tool like any library. */
class LibraryFileMemoryStore : public x48061_midi::VirtualSynthesizerMemoryStore
{
public:
    bool load (const juce::File& file, x48061_data::LibraryData& library) override;
    bool save (const juce::File& file, const x48061_data::LibraryData& library) override;
};
} // namespace x48061_application
