#include "midi/engine/MidiPortLock.h"

#include "file/io/UserRuntimeFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace midi
{
/** The open lock file; closing its only descriptor releases the lock. */
class MidiPortLock::Claim
{
public:
    explicit Claim (int fileDescriptor) noexcept : descriptor (fileDescriptor) {}
    ~Claim() { ::close (descriptor); }

private:
    const int descriptor;

    JUCE_DECLARE_NON_COPYABLE (Claim)
};

namespace
{
/** The claims this process holds, by key, so that its own users share them. */
struct Claims
{
    std::mutex lock;
    std::map<juce::String, std::weak_ptr<void>> byKey;
};

Claims& claims()
{
    static Claims instance;
    return instance;
}

/** 64-bit FNV-1a: names that differ only in the characters a file name
    cannot carry still get files of their own. */
juce::String hashOf (const juce::String& text)
{
    uint64_t hash = 14695981039346656037ull;

    for (auto* byte = text.toRawUTF8(); *byte != 0; ++byte)
        hash = (hash ^ (uint8_t) *byte) * 1099511628211ull;

    return juce::String::toHexString ((juce::int64) hash).paddedLeft ('0', 16);
}
} // namespace

MidiPortLock::MidiPortLock (const juce::String& portPairKey)
{
    if (portPairKey.isEmpty())
    {
        held = true;
        return;
    }

    auto& shared = claims();
    const std::scoped_lock scoped (shared.lock);

    if (auto existing = std::static_pointer_cast<Claim> (shared.byKey[portPairKey].lock()); existing != nullptr)
    {
        claim = std::move (existing);
        held = true;
        return;
    }

    const auto folder = file::UserRuntimeFolder::get();

    // Without a usable runtime folder no lock can be taken: talking without
    // one is what happened before there was a lock.
    if (! file::UserRuntimeFolder::prepare (folder))
    {
        held = true;
        return;
    }

    const auto descriptor = ::open (getLockFile (portPairKey).getFullPathName().toRawUTF8(),
                                    O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);

    if (descriptor < 0)
    {
        held = true;
        return;
    }

    int result;
    do
        result = ::flock (descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);

    if (result != 0)
    {
        ::close (descriptor);
        return;
    }

    claim = std::make_shared<Claim> (descriptor);
    shared.byKey[portPairKey] = claim;
    held = true;
}

MidiPortLock::~MidiPortLock()
{
    auto& shared = claims();
    const std::scoped_lock scoped (shared.lock);
    claim.reset();

    for (auto entry = shared.byKey.begin(); entry != shared.byKey.end();)
        entry = entry->second.expired() ? shared.byKey.erase (entry) : std::next (entry);
}

juce::String MidiPortLock::getKey (const juce::String& outputName, const juce::String& inputName)
{
    return "out:" + outputName + "\nin:" + inputName;
}

juce::String MidiPortLock::getKeyOfOpenPorts (const CBWXMidi& midi)
{
    const auto output = midi.GetOutputIndex();
    const auto input = midi.GetInputIndex();

    if (output < 0 || input < 0)
        return {};

    return getKey (midi.GetOutputName (output), midi.GetInputName (input));
}

juce::File MidiPortLock::getLockFile (const juce::String& portPairKey)
{
    juce::String readable;

    for (const auto character : portPairKey)
        readable += juce::CharacterFunctions::isLetterOrDigit (character) && character < 128 ? juce::String::charToString (character) : "_";

    return file::UserRuntimeFolder::get().getChildFile ("ports-" + readable.substring (0, 80) + "-" + hashOf (portPairKey) + ".lock");
}

std::unique_ptr<MidiPortLock> MidiPortLock::waitUntilFree (const juce::String& portPairKey, juce::Thread& thread)
{
    for (;;)
    {
        auto portLock = std::make_unique<MidiPortLock> (portPairKey);

        if (portLock->isHeld() || thread.threadShouldExit())
            return portLock;

        // Another program's lock cannot wake us: a look at intervals it is
        // (the thread's stop request notifies the wait).
        thread.wait (retryIntervalMs);
    }
}
} // namespace midi
