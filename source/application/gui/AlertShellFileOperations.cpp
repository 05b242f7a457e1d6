/*
 * Runs the file operations through a short-lived FileAccessProcessor and puts questions and error
 * alerts around them. The discard check can lead into save(), which turns to saveAs() when no file
 * is recorded. Both show their own write errors and answer true only after a write without error.
 * Read codes go back to the caller, which passes them to showReadError() when an alert is wanted.
 */
#include "application/gui/AlertShellFileOperations.h"

#include "application/FileAccessProcessor.h"
#include "data/CBWXResource.h"
#include "data/DataEditStatus.h"
#include "data/LastSavedFileStatus.h"
#include "file/FileErrorMessages.h"
#include "file/FileExtensionChecker.h"
#include "file/FileResultCodes.h"
#include "ui/ModalDialogScope.h"
#include "ui/gui/AlertDialog.h"
#include "ui/gui/AlertDialogComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_application
{
namespace
{
juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}

constexpr const char* libraryExtension = ".tsrnlib";
} // namespace

int AlertShellFileOperations::checkDiscard()
{
    if (! application::DataEditStatus::getInstance().isModified())
        return 0;

    // While another dialog is open nothing is shown and the answer is Cancel.
    switch (ui::AlertDialog::show (AlertDialogComponent::yesNoCancelType, text ("FileDiscardCheckTitle"), text ("FileDiscardCheckMessage")))
    {
        case AlertDialogComponent::button3Result: return 1;               // Cancel: stay
        case AlertDialogComponent::button2Result: return 0;               // No: discard the changes
        // save() is false after a failed write and also when the file dialog is cancelled. Either
        // way the answer is 1, so the unsaved changes are not discarded.
        case AlertDialogComponent::button1Result: return save() ? 0 : 1;  // Yes: go on only when saved
        // Any other dialog result also stops the caller, as only 0 means go on.
        default:                                  return 2;
    }
}

int AlertShellFileOperations::openLibrary (const juce::File& file)
{
    return FileAccessProcessor().openLibrary (file);
}

int AlertShellFileOperations::loadProgram (const juce::File& file, int programNumber)
{
    return FileAccessProcessor().loadProgram (file, programNumber);
}

int AlertShellFileOperations::importPresetFile (const juce::File& file)
{
    return FileAccessProcessor().importPresetFile (file);
}

void AlertShellFileOperations::showReadError (int code)
{
    showError (x48061_file::FileErrorMessages::getReadErrorMessage (code));
}

void AlertShellFileOperations::showWriteError (int code)
{
    showError (x48061_file::FileErrorMessages::getWriteErrorMessage (code));
}

bool AlertShellFileOperations::save()
{
    const auto path = application::LastSavedFileStatus::getInstance().getLastSavedFile();

    if (path.isEmpty())
        return saveAs();

    // The code is kept so that the alert can name the error, while the caller learns only whether
    // the library was saved.
    const auto result = FileAccessProcessor().saveLibrary (juce::File (path));

    if (result != x48061_file::writeNoError)
        showWriteError (result);

    return result == x48061_file::writeNoError;
}

bool AlertShellFileOperations::saveAs()
{
    juce::File chosen;

    {
        // The inner block ends the dialog scope before the library is written. If it lasted to the
        // end of the method, the write error alert would come while this dialog still counted as
        // open.
        const ui::ModalDialogScope scope;

        if (! scope.ownsDialogState())
            return false;

        juce::FileChooser chooser (text ("FileSaveLibraryTitle"), {}, juce::String ("*") + libraryExtension);

        // Passing true makes the chooser ask before an existing file is overwritten. Cancelling
        // returns false without an alert, since nothing went wrong.
        if (! chooser.browseForFileToSave (true))
            return false;

        chosen = chooser.getResult();
    }

    const auto file = file::FileExtensionChecker (libraryExtension).applyTo (chosen);
    const auto result = FileAccessProcessor().saveLibrary (file);

    if (result != x48061_file::writeNoError)
        showWriteError (result);

    return result == x48061_file::writeNoError;
}

void AlertShellFileOperations::showError (const juce::String& message)
{
    ui::AlertDialog::show (AlertDialogComponent::okType, text ("CommonErrorDialogTitle"), message);
}
} // namespace x48061_application
