#pragma once

#include "data/clipboard/ProgramClipboardTransport.h"

namespace x48061_data
{
/** Cut, Copy, Paste and Clear of the Edit menu on the programs selected in
    the program list. Copy and Cut take the first selected program; Paste
    replaces the first selected program; Clear initialises every selected
    one. Each change is one undo transaction. Every operation returns whether
    it did something. */
class ProgramClipboard
{
public:
    explicit ProgramClipboard (ProgramClipboardTransport& transport) : transport (transport) {}

    bool copyPrograms();
    bool cutPrograms();
    /** Refuses (false, library unchanged) when the clipboard holds no program
        container or one that does not read back completely. */
    bool pastePrograms();
    bool clearPrograms();

private:
    ProgramClipboardTransport& transport;
};
} // namespace x48061_data
