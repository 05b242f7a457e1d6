#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_ui
{
/** Reads the text of the X11 CLIPBOARD selection, and only that selection:
    never the PRIMARY selection (the last text the mouse marked), which the
    UI library falls back on when the clipboard has no owner or its text
    cannot be read. The owner is asked through a display connection of this
    reader's own, so that the program's event handling is not disturbed,
    and its answer is awaited a bounded time. */
class X11ClipboardReader
{
public:
    static constexpr int answerTimeoutMilliseconds = 1000;

    /** The clipboard's text; nothing when the clipboard has no owner, the
        owner does not answer in time, the text is longer than maxBytes (or
        comes in parts, as owners send long texts) or is no text. When this
        process owns the clipboard, the text it put there. */
    static std::optional<juce::String> read (int maxBytes);
};
} // namespace x48061_ui
