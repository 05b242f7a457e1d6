/*
 * Gathers the fixed strings that make up the archive format and the file extensions, so that
 * reading and writing code share one spelling. They are part of files already on disk: changing
 * one changes what is recognised.
 */
#pragma once

namespace x48061_file
{
/** The names inside the archives of library, program, preset and tuning files. */
struct LibraryFileNames
{
    static constexpr const char* rootElement = "VelmPatchbook_Data";
    static constexpr const char* productElement = "Product";
    static constexpr const char* contentsElement = "Contents";
    static constexpr const char* productName = "tessarine";

    // Each kind of record has one prefix and two suffixes, one for its binary block and one for
    // its information.
    static constexpr const char* programPrefix = "Prog_";
    static constexpr const char* programBinarySuffix = ".prog_bin";
    static constexpr const char* programInformationSuffix = ".prog_info";
    static constexpr const char* tuneScalePrefix = "TunS_";
    static constexpr const char* tuneScaleBinarySuffix = ".TunS_bin";
    static constexpr const char* tuneScaleInformationSuffix = ".TunS_info";
    static constexpr const char* tuneOctPrefix = "TunO_";
    static constexpr const char* tuneOctBinarySuffix = ".TunO_bin";
    static constexpr const char* tuneOctInformationSuffix = ".TunO_info";

    static constexpr const char* libraryExtension = ".tsrnlib";
    static constexpr const char* programExtension = ".tsrnprog";
    static constexpr const char* presetExtension = ".tsrnpreset";
    // Rebuilding the preset index finds installed packs by this extension alone.
    static constexpr const char* installedPresetExtension = ".itsrnpreset";
    static constexpr const char* tuneScaleExtension = ".tsrntuns";
    static constexpr const char* tuneOctExtension = ".tsrntuno";
    static constexpr const char* toneDrafterExtension = ".tsrne_all";
};
} // namespace x48061_file
