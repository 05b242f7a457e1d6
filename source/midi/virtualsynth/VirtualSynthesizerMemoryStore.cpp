/*
 * Holds the one store the whole process uses for the synthesizer's memory, and implements the
 * plain format that is the default. load and save walk the programs, then the scales, then the
 * octaves, with no header or separator between blocks. A block's place in the file is all that
 * identifies it, so the loops of both methods must change together.
 */
#include "midi/virtualsynth/VirtualSynthesizerMemoryStore.h"

namespace x48061_midi
{
namespace
{
std::unique_ptr<VirtualSynthesizerMemoryStore>& activeStore()
{
    // Built on the first call, so it exists whatever the order of static initialisation.
    static std::unique_ptr<VirtualSynthesizerMemoryStore> store = std::make_unique<RawBlockMemoryStore>();
    return store;
}
} // namespace

VirtualSynthesizerMemoryStore& VirtualSynthesizerMemoryStore::getActive()
{
    return *activeStore();
}

void VirtualSynthesizerMemoryStore::setActive (std::unique_ptr<VirtualSynthesizerMemoryStore> store)
{
    // The previous store is destroyed here, so a reference from getActive must not be kept across
    // this call.
    activeStore() = store != nullptr ? std::move (store) : std::make_unique<RawBlockMemoryStore>();
}

bool RawBlockMemoryStore::load (const juce::File& file, x48061_data::LibraryData& library)
{
    // With no header to look at, the exact size is all that tells a memory file from another one.
    if (file.getSize() != (juce::int64) fileSize)
        return false;

    juce::MemoryBlock content;

    // Checked again on the bytes really read, since the file can change in between and the loops
    // below rely on fileSize bytes being there.
    if (! file.loadFileAsData (content) || content.getSize() != fileSize)
        return false;

    const auto* bytes = static_cast<const uint8_t*> (content.getData());
    x48061_data::LibraryData loaded;

    // The pointer runs on through all three loops: program 2 starts at 2 * ProgramData::blockSize,
    // and the first scale right after the last program.
    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i, bytes += x48061_data::ProgramData::blockSize)
        loaded.getProgram (i).setBlock (bytes, x48061_data::ProgramData::blockSize);

    for (int i = 0; i < x48061_data::LibraryData::numTuneScales; ++i, bytes += x48061_data::TuneScaleData::blockSize)
        loaded.getTuneScale (i).setBlock (bytes, x48061_data::TuneScaleData::blockSize);

    for (int i = 0; i < x48061_data::LibraryData::numTuneOcts; ++i, bytes += x48061_data::TuneOctData::blockSize)
        loaded.getTuneOct (i).setBlock (bytes, x48061_data::TuneOctData::blockSize);

    // The caller's library is touched only here, after the last return of false.
    library.copyFrom (loaded);
    return true;
}

bool RawBlockMemoryStore::save (const juce::File& file, const x48061_data::LibraryData& library)
{
    juce::MemoryOutputStream content;

    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
        content.write (library.getProgram (i).getBlock().data(), x48061_data::ProgramData::blockSize);

    for (int i = 0; i < x48061_data::LibraryData::numTuneScales; ++i)
        content.write (library.getTuneScale (i).getBlock().data(), x48061_data::TuneScaleData::blockSize);

    for (int i = 0; i < x48061_data::LibraryData::numTuneOcts; ++i)
        content.write (library.getTuneOct (i).getBlock().data(), x48061_data::TuneOctData::blockSize);

    // Written beside the target and moved over it, so a failed write keeps the old file.
    const juce::TemporaryFile temporary (file);
    return temporary.getFile().replaceWithData (content.getData(), content.getDataSize())
           && temporary.overwriteTargetFileWithTemporary();
}
} // namespace x48061_midi
