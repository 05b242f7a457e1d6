/*
 * Holds the fixed data of the application commands in one array and answers questions about it by
 * command id. An id becomes an array index by subtracting CommandIds::first, so the order of the
 * rows and the order of the ids must stay in step. Names are stored as text keys and looked up on
 * request, while key presses are put together from a character and a shift flag.
 */
#include "application/gui/ApplicationCommandTable.h"

#include "data/text/CBWXResource.h"
#include "ui/window/ApplicationCommandIds.h"

#include <array>

namespace x48061_menu
{
namespace
{
using Rule = ApplicationCommandTable::Rule;
using Entry = ApplicationCommandTable::Entry;

constexpr const char* file = "File";
constexpr const char* edit = "Edit";
constexpr const char* midi = "MIDI";
constexpr const char* option = "Option";

// Rows are found by position alone, so adding, removing or moving one needs the same change in the
// ids. A row missing at the end would still compile, as a zeroed entry with no name, no category
// and the rule always.
constexpr std::array<Entry, CommandIds::last> entries { {
    { "MenuFileNew", nullptr, file, 'n', false, Rule::always },
    { "MenuFileOpen", nullptr, file, 'o', false, Rule::always },
    { "MenuFileSave", nullptr, file, 's', false, Rule::always },
    { "MenuFileSaveAs", nullptr, file, 's', true, Rule::always },
    { "MenuFileLoadProgram", nullptr, file, 0, false, Rule::exactlyOneProgramSelected },
    { "MenuFileSaveProgram", nullptr, file, 0, false, Rule::exactlyOneProgramSelected },
    { "MenuFileLoadTuning", nullptr, file, 0, false, Rule::always },
    { "MenuFileSaveTuning", nullptr, file, 0, false, Rule::always },
    { "MenuFileImportTuningWindow", nullptr, file, 0, false, Rule::always },
    { "MenuFileImportTuning", nullptr, file, 0, false, Rule::always },
    { "MenuFileImportTuningMap", nullptr, file, 0, false, Rule::always },
    { "MenuFileExportTuning", nullptr, file, 0, false, Rule::always },
    { "MenuFileImportPresetFile", nullptr, file, 0, false, Rule::always },
    { "MenuFileImportToneDrafterFile", nullptr, file, 0, false, Rule::always },
    { "MenuFileSavePreset", nullptr, file, 0, false, Rule::always },
    { "MenuFileExit", nullptr, file, 'q', false, Rule::always },
    { "MenuFileTuningTemplate", nullptr, file, 0, false, Rule::always },
    { "MenuEditUndo", nullptr, edit, 'z', false, Rule::canUndo },
    { "MenuEditRedo", nullptr, edit, 'z', true, Rule::canRedo },
    { "MenuEditCut", nullptr, edit, 'x', false, Rule::exactlyOneProgramSelected },
    { "MenuEditCopy", nullptr, edit, 'c', false, Rule::exactlyOneProgramSelected },
    { "MenuEditPaste", nullptr, edit, 'v', false, Rule::exactlyOneProgramSelected },
    { "MenuEditClear", nullptr, edit, 0, false, Rule::programsSelected },
    { "MenuEditProgramName", nullptr, edit, 0, false, Rule::exactlyOneProgramSelected },
    { "MenuEditProgramTuning", nullptr, edit, 0, false, Rule::exactlyOneProgramSelected },
    { "MenuMidiReceiveLibrary", nullptr, midi, 'l', false, Rule::always },
    { "MenuMidiWriteLibrary", nullptr, midi, 't', false, Rule::always },
    { "MenuMidiReceiveProgram", nullptr, midi, 0, false, Rule::programsSelected },
    { "MenuMidiWriteProgram", nullptr, midi, 0, false, Rule::programsSelected },
    { "MenuMidiReceiveTuning", nullptr, midi, 0, false, Rule::always },
    { "MenuMidiWriteTuning", nullptr, midi, 0, false, Rule::always },
    { "MenuMidiTransCurrentTuning", nullptr, midi, 0, false, Rule::always },
    { "MenuOptionPreferences", nullptr, option, ',', false, Rule::always },
    { "MenuOptionOpenPresetWindow", nullptr, option, 'p', false, Rule::always },
    { "MenuOptionAbout", nullptr, option, 0, false, Rule::always },
    { "MenuOptionInit", nullptr, option, 0, false, Rule::always },
    { nullptr, "Open Debug Window", option, 0, false, Rule::always },
    { "MenuMidiCheckConnection", nullptr, midi, 0, false, Rule::always },
} };
} // namespace

bool ApplicationCommandTable::contains (int commandId) noexcept
{
    return commandId >= CommandIds::first && commandId <= CommandIds::last;
}

const ApplicationCommandTable::Entry& ApplicationCommandTable::get (int commandId)
{
    // The assertion stops debug builds only. Otherwise at() guards the array: an id one below the
    // first gives -1, which turns into a huge size_t, and at() throws std::out_of_range.
    jassert (contains (commandId));
    return entries.at ((size_t) (commandId - CommandIds::first));
}

juce::String ApplicationCommandTable::lookUpName (int commandId)
{
    // Each row needs one of the two names. The debug window's row has a null key and so takes its
    // fixed name, which skips the text resource.
    const auto& entry = get (commandId);
    return entry.nameKey != nullptr ? CBWXResource::getInstance().getText (entry.nameKey) : juce::String (entry.fixedName);
}

juce::KeyPress ApplicationCommandTable::getDefaultKeyPress (int commandId)
{
    const auto& entry = get (commandId);

    // A default-made KeyPress is invalid, which is how callers recognise a command without a key.
    if (entry.key == 0)
        return {};

    // The command modifier is Ctrl on Windows and Linux and Cmd on macOS. Undo and Redo share the
    // letter z: without shift it gives Ctrl+Z, with shift Ctrl+Shift+Z.
    const auto modifiers = juce::ModifierKeys::commandModifier | (entry.withShift ? juce::ModifierKeys::shiftModifier : 0);
    return juce::KeyPress ((int) entry.key, juce::ModifierKeys (modifiers), 0);
}
} // namespace x48061_menu
