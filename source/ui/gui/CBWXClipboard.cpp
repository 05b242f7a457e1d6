/*
 * Moves program containers through the system clipboard as encoded text. Text that can't be
 * decoded reads as an empty block, which isDataAvailable takes as no data.
 */
#include "ui/gui/CBWXClipboard.h"

#include "data/ProgramClipboardText.h"

#include <juce_gui_basics/juce_gui_basics.h>

bool CBWXClipboard::isDataAvailable()
{
    return ! getData().isEmpty();
}

void CBWXClipboard::putData (const juce::MemoryBlock& containerBytes)
{
    juce::SystemClipboard::copyTextToClipboard (x48061_data::ProgramClipboardText::encode (containerBytes));
}

juce::MemoryBlock CBWXClipboard::getData()
{
    return x48061_data::ProgramClipboardText::decode (juce::SystemClipboard::getTextFromClipboard()).value_or (juce::MemoryBlock());
}
