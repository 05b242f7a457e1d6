/*
 * Keeps the traffic in a list and, once writeTo has succeeded, also appends each new message to a
 * text file. One mutex guards both, so the list and the file get the messages in the same order.
 * Messages added before writeTo are not written afterwards, and clear empties only the list.
 */
#include "midi/virtualsynth/VirtualSynthesizerLog.h"

namespace x48061_midi
{
bool VirtualSynthesizerLog::writeTo (const juce::File& target)
{
    auto stream = std::make_unique<juce::FileOutputStream> (target);

    // An existing file opens with its old content still there, so it is cut back to nothing. A
    // failure returns before the member is replaced, so a log already in use goes on.
    if (! stream->openedOk() || ! stream->setPosition (0) || ! stream->truncate().wasOk())
        return false;

    const std::scoped_lock scoped (lock);
    file = std::move (stream);
    return true;
}

void VirtualSynthesizerLog::add (bool sent, std::span<const uint8_t> bytes)
{
    Entry entry { sent, { bytes.begin(), bytes.end() } };
    const std::scoped_lock scoped (lock);

    if (file != nullptr)
    {
        *file << formatLine (entry) << "\n";
        // Flushed for each message, so the lines are on their way to disk even if the program ends
        // abruptly.
        file->flush();
    }

    entries.push_back (std::move (entry));
}

std::vector<VirtualSynthesizerLog::Entry> VirtualSynthesizerLog::getEntries() const
{
    const std::scoped_lock scoped (lock);
    return entries;
}

void VirtualSynthesizerLog::clear()
{
    const std::scoped_lock scoped (lock);
    entries.clear();
}

juce::String VirtualSynthesizerLog::formatLine (const Entry& entry)
{
    return juce::String (entry.sent ? "< " : "> ")
           + juce::String::toHexString (entry.bytes.data(), (int) entry.bytes.size()).toUpperCase();
}
} // namespace x48061_midi
