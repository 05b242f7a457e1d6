#pragma once

#include "data/clipboard/ProgramClipboardTransport.h"

/** The system clipboard as the program clipboard's transport. A program
    container travels as text of the form of x48061_data::ProgramClipboardText,
    so another instance or another tool can read and write it. */
class CBWXClipboard : public x48061_data::ProgramClipboardTransport
{
public:
    /** Far more than the text of any program container. */
    static constexpr int maxTextBytes = 256 * 1024;

    /** Whether the clipboard holds a program container. */
    bool isDataAvailable();

    void putData (const juce::MemoryBlock& containerBytes) override;
    juce::MemoryBlock getData() override;
};
