/*
 * Moves programs between the library and the clipboard transport as serialized containers. Copying
 * only reads the library, while the other operations change it through undoable actions, each
 * opening its own transaction first. Checks that can fail come before the transaction, so a
 * refused operation leaves no empty undo step.
 */
#include "data/clipboard/ProgramClipboard.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/serialization/DeserializeResult.h"
#include "data/actions/InitializeProgramDataAction.h"
#include "data/serialization/ProgramDataDeserializer.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/TransactionNames.h"

namespace x48061_data
{
namespace
{
const ui::SelectedProgramStatus& selection()
{
    return ui::SelectedProgramStatus::getInstance();
}

application::ApplicationUndoManager& undoManager()
{
    return application::ApplicationUndoManager::getInstance();
}
} // namespace

bool ProgramClipboard::copyPrograms()
{
    if (selection().getNumSelected() == 0)
        return false;

    const auto& program = DataCenter::getInstance().getLibrary().getProgram (selection().getSelected (0));
    transport.putData (program.serialize().getBlock());
    return true;
}

bool ProgramClipboard::cutPrograms()
{
    // Copying comes first because the action below overwrites the block; this also covers an empty
    // selection.
    if (! copyPrograms())
        return false;

    undoManager().beginNewTransaction (x48061_action::TransactionNames::cutProgramData);
    undoManager().perform (new x48061_action::InitializeProgramDataAction (selection().getSelected (0)));
    return true;
}

bool ProgramClipboard::pastePrograms()
{
    if (selection().getNumSelected() == 0)
        return false;

    const auto bytes = transport.getData();

    if (bytes.isEmpty())
        return false;

    // Read into a local record, so a container that fails halfway leaves the library program
    // untouched.
    ProgramData pasted;
    pasted.setInformation ({});

    if (ProgramDataDeserializer (pasted).deserialize (data::SerializedData (bytes)) != data::deserializeOk)
        return false;

    undoManager().beginNewTransaction (x48061_action::TransactionNames::pasteProgramData);
    // Replaces block and information, whereas Cut and Clear leave the information in place.
    undoManager().perform (new x48061_action::SetProgramDataAction (selection().getSelected (0), pasted));
    return true;
}

bool ProgramClipboard::clearPrograms()
{
    if (selection().getNumSelected() == 0)
        return false;

    undoManager().beginNewTransaction (x48061_action::TransactionNames::clearProgramData);

    // Each action remembers the state left by the one before it. With three programs the states
    // run from s0 through s1 and s2 to s3, and undo walks back in reverse to s0, so the library
    // again counts as it did before Clear.
    for (const auto program : selection().getSelectedPrograms())
        undoManager().perform (new x48061_action::InitializeProgramDataAction (program));

    return true;
}
} // namespace x48061_data
