#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** Damages an archive file as a flipped bit on a disk would, without making
    it unreadable: the CRC-32 that the central directory gives for one entry
    gets one bit flipped, so the entry's bytes no longer match it. */
struct ZipEntryDamage
{
    /** False when the file holds no entry of that name. */
    static bool flipChecksumBit (const juce::File& archive, const juce::String& entryName);
};
} // namespace test
