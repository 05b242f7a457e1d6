/*
 * Joins localised texts with the last part of the library path, or with the untitled name when the
 * path is empty.
 */
#include "ui/window/MainWindowTitle.h"

#include "data/text/CBWXResource.h"

namespace x48061_ui
{
juce::String MainWindowTitle::make (const juce::String& lastSavedFile, bool modified)
{
    const auto& texts = CBWXResource::getInstance();
    const auto file = lastSavedFile.isEmpty() ? texts.getText ("CommonUntitledFileName") : getFileName (lastSavedFile);
    auto title = texts.getText ("CommonApplicationName") + " - " + file;

    if (modified)
        title += texts.getText ("CommonWindowTitleModified");

    return title;
}

juce::String MainWindowTitle::getFileName (const juce::String& path)
{
    // The first false leaves out the slash itself: "/a/b.x" gives "b.x".
    return path.fromLastOccurrenceOf ("/", false, false);
}
} // namespace x48061_ui
