#include "application/gui/LibraryRecoveryQuestion.h"

#include "application/FileAccessProcessor.h"
#include "data/text/CBWXResource.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryRecoveryCopy.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

#include <juce_events/juce_events.h>

namespace x48061_application
{
bool LibraryRecoveryQuestion::offer()
{
    const auto copy = x48061_file::LibraryRecoveryCopy::find();

    if (! copy.has_value())
        return false;

    const auto answer = ui::AlertDialog::show (AlertDialogComponent::yesNoType, getTitle(), makeMessage (copy->writtenAt));

    // A run ended while it asked keeps the copy for the next start.
    if (juce::MessageManager::getInstance()->hasStopMessageBeenSent())
        return false;
    const auto restored = answer == AlertDialogComponent::button1Result
                          && FileAccessProcessor().restoreLibrary (copy->libraryFile, copy->libraryPath) == x48061_file::readNoError;

    // A restored library is modified, so its copy is written again; one that
    // was refused or cannot be read is of no further use.
    if (! restored)
        x48061_file::LibraryRecoveryCopy::remove();

    return restored;
}

bool LibraryRecoveryQuestion::ask (juce::Time writtenAt)
{
    return ui::AlertDialog::show (AlertDialogComponent::yesNoType, getTitle(), makeMessage (writtenAt))
           == AlertDialogComponent::button1Result;
}

juce::String LibraryRecoveryQuestion::makeMessage (juce::Time writtenAt)
{
    return CBWXResource::getInstance().getText ("StartupRecoveryMessage").replace ("%s", writtenAt.formatted ("%Y-%m-%d %H:%M:%S"));
}

juce::String LibraryRecoveryQuestion::getTitle()
{
    return CBWXResource::getInstance().getText ("StartupRecoveryTitle");
}
} // namespace x48061_application
