#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace application
{
/** Where the file flows get a file from the user: the application asks with
    the platform's file dialog, tests answer with files they prepared. */
class FilePicker
{
public:
    enum class Mode
    {
        open,  // one existing file
        save   // a file to write; the dialog asks before an existing file is replaced
    };

    struct Request
    {
        Mode mode;
        juce::String title;
        /** The file patterns offered, "*.tsrnlib" or several joined by ";". */
        juce::String filter;
    };

    virtual ~FilePicker() = default;

    /** The chosen file, or nothing when the user cancelled. */
    virtual std::optional<juce::File> pick (const Request& request) = 0;
};
} // namespace application
