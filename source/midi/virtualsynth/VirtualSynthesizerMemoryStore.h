#pragma once

#include "data/library/LibraryData.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace x48061_midi
{
/** Reads and writes the memory of the virtual synthesizer as a file. The
    application installs a store that uses the library file format; until one
    is installed, a plain store is used that keeps the blocks one after another
    (100 programs, 6 scales, 6 octaves) and nothing else. */
class VirtualSynthesizerMemoryStore
{
public:
    virtual ~VirtualSynthesizerMemoryStore() = default;

    /** Fills the library from the file; false (library untouched) when the
        file cannot be read or is not a memory file. */
    virtual bool load (const juce::File& file, x48061_data::LibraryData& library) = 0;
    /** Writes the library to the file without losing the old file on failure. */
    virtual bool save (const juce::File& file, const x48061_data::LibraryData& library) = 0;

    static VirtualSynthesizerMemoryStore& getActive();
    /** A null store puts the plain store back. */
    static void setActive (std::unique_ptr<VirtualSynthesizerMemoryStore> store);
};

/** The plain store: the blocks of the library back to back. */
class RawBlockMemoryStore : public VirtualSynthesizerMemoryStore
{
public:
    static constexpr size_t fileSize = x48061_data::LibraryData::numPrograms * x48061_data::ProgramData::blockSize
                                       + x48061_data::LibraryData::numTuneScales * x48061_data::TuneScaleData::blockSize
                                       + x48061_data::LibraryData::numTuneOcts * x48061_data::TuneOctData::blockSize;

    bool load (const juce::File& file, x48061_data::LibraryData& library) override;
    bool save (const juce::File& file, const x48061_data::LibraryData& library) override;
};
} // namespace x48061_midi
