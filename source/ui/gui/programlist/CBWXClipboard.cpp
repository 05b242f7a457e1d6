#include "ui/gui/programlist/CBWXClipboard.h"

#include "data/clipboard/ProgramClipboardText.h"
#include "ui/gui/programlist/X11ClipboardReader.h"

#include <juce_gui_basics/juce_gui_basics.h>

bool CBWXClipboard::isDataAvailable()
{
    return ! getData().isEmpty();
}

void CBWXClipboard::putData (const juce::MemoryBlock& containerBytes)
{
    juce::SystemClipboard::copyTextToClipboard (x48061_data::ProgramClipboardText::encode (containerBytes));

   #if JUCE_LINUX
    // The UI library asks the display for the owner, a round trip that takes
    // its claim to the display at once: a paste that reads the clipboard
    // through another connection right after this finds the program here.
    juce::SystemClipboard::getTextFromClipboard();
   #endif
}

juce::MemoryBlock CBWXClipboard::getData()
{
   #if JUCE_LINUX
    // Only what was copied counts: never the text the mouse last marked.
    const auto text = x48061_ui::X11ClipboardReader::read (maxTextBytes).value_or (juce::String());
   #else
    const auto text = juce::SystemClipboard::getTextFromClipboard();
   #endif

    return x48061_data::ProgramClipboardText::decode (text).value_or (juce::MemoryBlock());
}
