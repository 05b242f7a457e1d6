#pragma once

#include "data/library/LibraryData.h"
#include "data/library/PresetInformation.h"
#include "file/zip/EntryChecksums.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** The file operations of the File menu without any user interface: read a
    file into fresh records, apply them to the library through the undo
    manager, write files, and keep the saved-file and modified status. Each
    returns a read or write result code, 0 on success; nothing changes when an
    operation fails. */
class FileAccessProcessor
{
public:
    /** What the reads do with archive entries whose CRC-32 does not match. */
    FileAccessProcessor() = default;
    explicit FileAccessProcessor (file::EntryChecksums checksums);

    /** The library becomes initial records, as a new untitled document. */
    void newLibrary();

    int openLibrary (const juce::File& file);
    /** Opens a recovery copy as the library it was made of: titled with that
        library's path (empty: untitled) and modified. */
    int restoreLibrary (const juce::File& copy, const juce::String& libraryPath);
    int saveLibrary (const juce::File& file);

    int loadProgram (const juce::File& file, int programIndex);
    int saveProgram (const juce::File& file, int programIndex);

    int loadTuneScale (const juce::File& file, int scale);
    int loadTuneOct (const juce::File& file, int octave);
    int saveTuneScale (const juce::File& file, int scale);
    int saveTuneOct (const juce::File& file, int octave);

    /** The Scala operations work on the user tuning that the tuning editor has
        selected: an octave for slots 0 to 5, a scale for slots 6 to 11. A scale
        import is one undo step; a keyboard map stays in effect for later scale
        imports; the map export uses what the scale export stored, so it
        follows a scale export. */
    int importScala (const juce::File& file);
    int importMap (const juce::File& file);
    int exportScala (const juce::File& file);
    int exportMap (const juce::File& file);

    /** Installs a preset pack and lists the installed packs again; 29 when
        the pack cannot be installed, 1 when it is not a regular file. */
    int importPresetFile (const juce::File& file);
    /** Reads every installed pack into the preset library, leaving out those
        that cannot be read, and tells the preset views. Returns the read
        result of the first pack left out, 0 when none was. */
    int reloadPresetLibrary();
    int makePresetFile (const juce::File& file, const x48061_data::PresetInformation& information);

    int importToneDrafterFile (const juce::File& file);

private:
    file::EntryChecksums checksums = file::EntryChecksums::verify;

    /** Puts a library that was read in place of the data center's library,
        as a new document (startDocument). */
    static void replaceLibrary (const x48061_data::LibraryData& library, const juce::String& path);

    /** The library as it is now becomes a new document: the views hear of it,
        the undo history starts again and the library counts as unmodified,
        saved under the given path (empty: untitled). */
    static void startDocument (const juce::String& path);
    static void announceCurrentLibraryProgram();
};
} // namespace x48061_application
