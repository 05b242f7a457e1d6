/*
 * Collects the files a command line will read or write and refuses the command when one file would
 * serve two uses of which at least one writes. The constructor fills the list from the role
 * letters of the command and from the virtual synthesizer options; check then compares the entries
 * in pairs. It has to be called before the command runs, since afterwards an input may already
 * have been overwritten.
 */
#include "application/patchbook/PatchbookFileUses.h"

#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "file/io/FileReplacer.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"

#include <sys/stat.h>

namespace x48061_application
{
PatchbookFileUses::PatchbookFileUses (const PatchbookArguments& arguments, const juce::String& roles, bool talksToSynthesizer)
{
    // One letter per positional argument, then optionally a colon and the letter for --map. With
    // "rw:r" the first file is read, the second written and the map read. Without a colon the
    // whole text belongs to the positionals.
    const auto positionalRoles = roles.upToFirstOccurrenceOf (":", false, false);

    // Stops at the shorter of the two, so arguments without a role letter, or letters without an
    // argument, are passed over.
    for (int i = 0; i < juce::jmin (positionalRoles.length(), arguments.getNumPositionals()); ++i)
        add (arguments.getPositional (i), positionalRoles[i]);

    if (const auto map = arguments.getOptionValue ("map"); map.has_value() && roles.containsChar (':'))
        add (*map, roles.getLastCharacter());

    // The virtual synthesizer loads and saves its memory file and writes its
    // log; options that do not parse are reported when it starts.
    x48061_midi::VirtualSynthesizerOptions options;

    if (talksToSynthesizer && options.parse (arguments.getVirtualSynthesizerOptions()))
    {
        for (const auto& option : arguments.getVirtualSynthesizerOptions())
        {
            // Both files count as written, so neither may coincide with a file that the command
            // itself reads or writes.
            if (option.startsWith ("--virtual=") && options.getMemoryFile() != juce::File())
                addFile (options.getMemoryFile(), option, true);
            else if (option.startsWith ("--virtual-log=") && options.getLogFile() != juce::File())
                addFile (options.getLogFile(), option, true);
        }
    }
}

void PatchbookFileUses::add (const juce::String& argument, juce::juce_wchar role)
{
    // 'r' reads, 'w' writes and 'b' counts as written too. Any other letter marks an argument that
    // is not tracked as a file.
    if (role == 'r' || role == 'w' || role == 'b')
        addFile (juce::File::getCurrentWorkingDirectory().getChildFile (argument), argument, role != 'r');
}

void PatchbookFileUses::addFile (const juce::File& file, const juce::String& argument, bool written)
{
    uses.add ({ file, argument, written });
}

bool PatchbookFileUses::isSameFile (const juce::File& first, const juce::File& second)
{
    const auto a = x48061_file::FileReplacer::resolveLinks (first);
    const auto b = x48061_file::FileReplacer::resolveLinks (second);
    struct stat infoA, infoB;

    // Device and inode numbers identify the file itself, so two hard links or two spellings of one
    // path count as the same. This needs both files to exist.
    if (::stat (a.getFullPathName().toRawUTF8(), &infoA) == 0 && ::stat (b.getFullPathName().toRawUTF8(), &infoB) == 0)
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;

    // An output often does not exist yet and has no inode; then the resolved paths are compared as
    // text.
    return a.getFullPathName() == b.getFullPathName();
}

int PatchbookFileUses::check() const
{
    for (int i = 0; i < uses.size(); ++i)
    {
        // Starting after i compares each pair once and no entry with itself.
        for (int j = i + 1; j < uses.size(); ++j)
        {
            const auto& first = uses.getReference (i);
            const auto& second = uses.getReference (j);

            // Two uses that only read may share a file; a read and a write, or two writes, may
            // not. The cheap flag test comes first and spares the file system calls.
            if ((first.written || second.written) && isSameFile (first.file, second.file))
                return PatchbookFailure::usage ("'" + first.argument + "' and '" + second.argument
                                                + "' are the same file; an output must not be an input or another output");
        }
    }

    return PatchbookExitStatus::success;
}
} // namespace x48061_application
