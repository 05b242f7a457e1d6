#pragma once

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Carries a program container to and from the system clipboard. */
class ProgramClipboardTransport
{
public:
    virtual ~ProgramClipboardTransport() = default;

    virtual void putData (const juce::MemoryBlock& containerBytes) = 0;
    /** The container bytes on the clipboard; empty when it holds none. */
    virtual juce::MemoryBlock getData() = 0;
};
} // namespace x48061_data
