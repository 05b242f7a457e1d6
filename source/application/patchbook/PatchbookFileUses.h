#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The files one command reads and writes, as its arguments name them, so
    that it can refuse to write over one of its own inputs or to write two
    outputs to the same file: the file would be lost before it is read, or
    one output would destroy the other. */
class PatchbookFileUses
{
public:
    /** The roles of a command's files: one letter per positional argument,
        'r' read, 'w' written, 'b' both, '-' not a file; after a ':' the
        role of the file of --map. */
    PatchbookFileUses (const PatchbookArguments& arguments, const juce::String& roles, bool talksToSynthesizer);

    /** A usage failure naming both files when an output is the same file as
        another file of the command; success otherwise. */
    int check() const;

    /** Whether two paths name the same file: followed through symbolic links,
        and for existing files compared by device and inode (hard links). */
    static bool isSameFile (const juce::File& first, const juce::File& second);

private:
    struct Use
    {
        juce::File file;
        juce::String argument;
        bool written = false;
    };

    void add (const juce::String& argument, juce::juce_wchar role);
    void addFile (const juce::File& file, const juce::String& argument, bool written);

    juce::Array<Use> uses;
};
} // namespace x48061_application
