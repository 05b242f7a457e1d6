/*
 * Returns process-wide state to its starting values between tests. resetAll first runs the
 * functions that addLayerAbove registered, then resetHeadlessCore deletes the core singletons from
 * the highest to the lowest and puts back static settings one by one. The order matters because a
 * destructor may reach the singletons below it, and asking for one already deleted would create it
 * anew. deleteInReverse looks for such a revival afterwards and reports it as a test failure.
 */
#include "support/SharedStateReset.h"

#include "ui/language/CurrentLanguageModel.h"
#include "application/DebugModeModel.h"
#include "application/LibraryFileSnapshot.h"
#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/library/DataCenter.h"
#include "data/status/ActivePageStatus.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/PresetDataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/text/CBWXResource.h"
#include "file/io/ApplicationDataFolder.h"
#include "file/presets/PresetFileManager.h"
#include "file/scala/ScalaState.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/live/MidiNoteReceiveTask.h"
#include "midi/port/MidiPortTrace.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/sysex/DeviceIdentifiers.h"
#include "ui/window/ModalDialogState.h"

#include <iterator>
#include <typeinfo>
#include <vector>

namespace test
{
namespace
{
// A local static is built on first use, so addLayerAbove works from a static initialiser in
// another source file, whatever order those run in.
std::vector<SharedStateReset::LayerReset>& layersAbove()
{
    static std::vector<SharedStateReset::LayerReset> layers;
    return layers;
}

/** Deletes the instances of the singletons from the last named to the first,
    then checks that no destructor asked for one already gone. */
template <typename... Singletons>
void deleteInReverse()
{
    using Deleter = void (*)();
    const Deleter deleters[] = { &Singletons::deleteInstance... };

    // With A, B, C as the arguments, C goes first and A last, so each destructor still finds what
    // is listed before it.
    for (auto deleter = std::rbegin (deleters); deleter != std::rend (deleters); ++deleter)
        (*deleter)();

    // Asked without creating, as getInstance would itself make the singletons whose absence is
    // checked. The whole list is examined after the last deletion, so one remade at an earlier
    // step and still alive shows up here.
    const char* const remaining[] = { (Singletons::getInstanceWithoutCreating() != nullptr ? typeid (Singletons).name() : nullptr)... };

    for (const auto* name : remaining)
        if (name != nullptr)
            ADD_FAILURE() << "a singleton's destructor made " << name << " again";
}

void resetHeadlessCore()
{
    // Lowest first: a singleton comes after everything it reaches.
    deleteInReverse<CBWXResource,
                    application::ApplicationUndoManager,
                    x48061_data::DataCenter,
                    data::DataChangeBroadcaster,
                    data::PresetDataChangeBroadcaster,
                    ui::SelectedProgramStatus,
                    x48061_data::SelectedTuningSlot,
                    x48061_data::ActivePageStatus,
                    application::LastSavedFileStatus,
                    application::DataEditStatus,
                    x48061_data::CurrentProgramData,
                    x48061_data::CurrentTuneOctData,
                    x48061_data::CurrentTuneScaleData,
                    x48061_file::ScalaState,
                    x48061_file::PresetFileManager,
                    midi::MidiDeviceManager,
                    x48061_midi::MidiCommunicationManager,
                    x48061_preferences::PreferencesData,
                    application::PreferencesDataChangeBroadcaster,
                    x48061_application::CurrentLanguageModel,
                    x48061_application::DebugModeModel,
                    x48061_application::LibraryFileSnapshot,
                    ui::ModalDialogState>();

    // Follows the deletions, so the destructors above still run with the service, trace handler
    // and folder override that the test left in place.
    midi::MidiServiceRegistry::setActiveService (nullptr);
    midi::MidiServiceRegistry::setClientName (midi::MidiServiceRegistry::applicationClientName);
    midi::MidiPortTrace::setHandler ({});
    midi::DeviceIdentifiers::setProductId (midi::DeviceIdentifiers::unset);
    midi::DeviceIdentifiers::setMemberId (midi::DeviceIdentifiers::unset);
    x48061_midi::MidiNoteReceiveTask::clearKeyStates();
    x48061_midi::MidiNoteReceiveTask::clearPitchClassStates();
    x48061_file::PresetFileManager::setFactoryPresetProvider ({});
    file::ApplicationDataFolder::setOverride ({});
    // Null removes the translations, so translated lookups give back their source text.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
}
} // namespace

void SharedStateReset::resetAll()
{
    // These layers go first, while the core singletons they may use still exist.
    for (auto reset : layersAbove())
        reset();

    resetHeadlessCore();
}

bool SharedStateReset::addLayerAbove (LayerReset reset)
{
    // Inserted at the front, so the layer registered last is reset first.
    layersAbove().insert (layersAbove().begin(), reset);
    return true;
}
} // namespace test
