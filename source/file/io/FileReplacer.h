#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace x48061_file
{
/** Puts finished file contents in place of a target file without ever losing
    the file that was there: the bytes go to a temporary file beside the target,
    which is then renamed over it. A target that is a symbolic link has the
    file it points to replaced (the link stays), and a replaced file keeps its
    permission bits. The temporary has no name while it is written where the
    file system allows (O_TMPFILE), so a save killed midway leaves nothing;
    otherwise its name carries the writer's process id, and every save removes
    the temporaries of its target whose process no longer runs. Returns a
    write result code. */
class FileReplacer
{
public:
    /** Writes bytes to an open temporary file; false when they do not all go. */
    using ByteWriter = std::function<bool (int descriptor, const void* data, size_t size)>;

    /** What a symbolic link at the target's path means: the user's way to
        keep a file elsewhere (its target is replaced), or just an entry of a
        folder this program owns (the link itself is replaced, whatever it
        points to). */
    enum class Links
    {
        follow,
        replaceLink
    };

    /** 1 when the target is an existing read-only file, 2 when the target is a
        folder or the temporary file cannot be created, 3 when writing or the
        final rename fails. */
    static int replace (const juce::File& target, const juce::MemoryBlock& bytes, Links links = Links::follow);

    /** The file a save to the given path replaces: the path with its symbolic
        links followed (also a link to a file that does not exist yet). */
    static juce::File resolveLinks (const juce::File& path);

    /** Writes the bytes of every replace() while it lives, so that a test can
        make writing fail as a full disk does. */
    class ScopedByteWriter
    {
    public:
        explicit ScopedByteWriter (ByteWriter writer);
        ~ScopedByteWriter();

    private:
        ByteWriter previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedByteWriter)
    };

private:
    static bool isReadOnly (const juce::File& file);
    static bool writeAll (int descriptor, const juce::MemoryBlock& bytes);
    static ByteWriter& byteWriter();
};
} // namespace x48061_file
