#pragma once

#include "ui/window/ShellFileOperations.h"

#include <functional>
#include <vector>

namespace x48061_application
{
/** Files dropped on the main window: a library is opened (after the discard
    check), a program file is loaded into the one selected program, a preset
    pack is installed. Only the first file of a drop with one of these
    extensions is acted upon; read errors are shown. */
class FileDropProcessor
{
public:
    /** selectedPrograms gives the programs selected in the list. */
    FileDropProcessor (ShellFileOperations& operations, std::function<std::vector<int>()> selectedPrograms);

    /** False while a modal dialog is open, or when no file has one of the
        three extensions. */
    static bool isInterestedIn (const juce::StringArray& files);

    void drop (const juce::StringArray& files);

private:
    static bool hasExtension (const juce::String& path, const char* extension);

    ShellFileOperations& operations;
    std::function<std::vector<int>()> selectedPrograms;
};
} // namespace x48061_application
