#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace x48061_file
{
/** Puts finished file contents in place of a target file without ever losing
    the file that was there: the bytes go to a temporary file beside the target,
    which is then renamed over it. Returns a write result code. */
class FileReplacer
{
public:
    using StreamOpener = std::function<std::unique_ptr<juce::OutputStream> (const juce::File&)>;

    /** 1 when the target is an existing read-only file, 2 when the target is a
        folder or the temporary file cannot be created, 3 when writing or the
        final rename fails. */
    static int replace (const juce::File& target, const juce::MemoryBlock& bytes);

    /** Opens the output streams of every replace() while it lives, so that a
        test can make writing fail as a full disk does. */
    class ScopedStreamOpener
    {
    public:
        explicit ScopedStreamOpener (StreamOpener opener);
        ~ScopedStreamOpener();

    private:
        StreamOpener previous;
        JUCE_DECLARE_NON_COPYABLE (ScopedStreamOpener)
    };

private:
    static bool isReadOnly (const juce::File& file);
    static std::unique_ptr<juce::OutputStream> openStream (const juce::File& file);
    static StreamOpener& streamOpener();
};
} // namespace x48061_file
