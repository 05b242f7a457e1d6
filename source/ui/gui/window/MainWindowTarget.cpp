/*
 * Accepts dropped files only when the connections supplied file operations, and hands each drop to
 * a FileDropProcessor made for it.
 */
#include "ui/gui/window/MainWindowTarget.h"

#include "data/status/SelectedProgramStatus.h"
#include "ui/window/FileDropProcessor.h"

namespace x48061_ui
{
MainWindowTarget::MainWindowTarget (const MainWindowConnections& connections)
    : nextCommandTarget (connections.commandTarget),
      fileOperations (connections.fileOperations)
{
}

bool MainWindowTarget::isInterestedInFileDrag (const juce::StringArray& files)
{
    return fileOperations != nullptr && x48061_application::FileDropProcessor::isInterestedIn (files);
}

void MainWindowTarget::filesDropped (const juce::StringArray& files, int, int)
{
    if (fileOperations == nullptr)
        return;

    // The selection is passed as a function, so it is read when the processor calls for it, not
    // when the processor is made.
    x48061_application::FileDropProcessor (*fileOperations, []
    {
        return ui::SelectedProgramStatus::getInstance().getSelectedPrograms();
    }).drop (files);
}
} // namespace x48061_ui
