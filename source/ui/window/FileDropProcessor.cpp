/*
 * Recognises dropped files by extension and passes one of them to the matching file operation.
 * Acceptance looks at the modal state and the extensions, while the drop itself walks the list in
 * order, skips unknown extensions and returns after the first match. The position in the list, not
 * the kind of file, therefore decides which one is used.
 */
#include "ui/window/FileDropProcessor.h"

#include "file/library/LibraryFileNames.h"
#include "ui/window/ModalDialogState.h"

#include <algorithm>

namespace x48061_application
{
using Names = x48061_file::LibraryFileNames;

FileDropProcessor::FileDropProcessor (ShellFileOperations& operationsToUse, std::function<std::vector<int>()> selection)
    : operations (operationsToUse), selectedPrograms (std::move (selection))
{
}

bool FileDropProcessor::hasExtension (const juce::String& path, const char* extension)
{
    // Works on the text of the path alone, ignoring case; the file need not exist.
    return juce::File::createFileWithoutCheckingPath (path).getFileExtension().equalsIgnoreCase (extension);
}

bool FileDropProcessor::isInterestedIn (const juce::StringArray& files)
{
    if (ui::ModalDialogState::getInstance().isOpen())
        return false;

    return std::any_of (files.begin(), files.end(), [] (const juce::String& path)
    {
        return hasExtension (path, Names::libraryExtension) || hasExtension (path, Names::programExtension) || hasExtension (path, Names::presetExtension);
    });
}

void FileDropProcessor::drop (const juce::StringArray& files)
{
    for (const auto& path : files)
    {
        const juce::File file (path);

        if (hasExtension (path, Names::libraryExtension))
        {
            // Declining ends the whole drop, so files later in the list are not tried either.
            if (operations.checkDiscard() != 0)
                return;

            if (const auto result = operations.openLibrary (file); result != 0)
                operations.showReadError (result, file);

            return;
        }

        if (hasExtension (path, Names::programExtension))
        {
            const auto selected = selectedPrograms();

            // A program needs one definite target; with none or several selected, the drop ends
            // without a message.
            if (selected.size() != 1)
                return;

            if (const auto result = operations.loadProgram (file, selected.front()); result != 0)
                operations.showReadError (result, file);

            return;
        }

        if (hasExtension (path, Names::presetExtension))
        {
            if (const auto result = operations.importPresetFile (file); result != 0)
                operations.showReadError (result, file);

            return;
        }
    }
}
} // namespace x48061_application
