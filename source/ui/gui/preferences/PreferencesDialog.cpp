#include "ui/gui/preferences/PreferencesDialog.h"

#include "data/text/CBWXResource.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/port/MidiServiceRegistry.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "ui/gui/preferences/PreferencesEditComponent.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"
#include "ui/window/ModalDialogScope.h"

#include <iostream>

namespace x48061_preferences
{
namespace
{
/** The port names in port order; an unnamed port keeps its place with an
    empty name and is reported on the diagnostic output. */
juce::StringArray getPortNames (const std::vector<midi::MidiPortInfo>& ports, const char* failureLine)
{
    juce::StringArray names;

    for (const auto& port : ports)
    {
        if (port.name.isEmpty())
            std::cout << failureLine << std::flush;

        names.add (port.name);
    }

    return names;
}

struct PortChoice
{
    bool autoScan;
    juce::String input, output;

    bool operator== (const PortChoice&) const = default;
};

PortChoice getPortChoice (const midi::MidiDeviceManager& deviceManager)
{
    return { deviceManager.isAutoScan(), deviceManager.getInputPortName(), deviceManager.getOutputPortName() };
}

void showPortsOfActiveService (PreferencesEditComponent& content)
{
    const auto service = midi::MidiServiceRegistry::getActiveService();
    content.setPortNames (getPortNames (service->getInputPorts(), "Faild to midiInGetDevCaps()\n"),
                          getPortNames (service->getOutputPorts(), "Faild to midiOutGetDevCaps()\n"));
}

/** Keeps the dialog's port lists up to date while it is open. */
class PortListRefresher : public midi::MidiDeviceManagerListener
{
public:
    PortListRefresher (midi::MidiDeviceManager& managerToWatch, PreferencesEditComponent& contentToRefresh)
        : manager (managerToWatch), content (contentToRefresh)
    {
        manager.addListener (this);
    }

    ~PortListRefresher() override { manager.removeListener (this); }

    void midiPortsChanged() override { showPortsOfActiveService (content); }

private:
    midi::MidiDeviceManager& manager;
    PreferencesEditComponent& content;
};
} // namespace

int PreferencesDialog::show (midi::MidiDeviceManager& deviceManager)
{
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return -1;

    const auto service = midi::MidiServiceRegistry::getActiveService();
    PreferencesEditComponent content (getPortNames (service->getInputPorts(), "Faild to midiInGetDevCaps()\n"),
                                      getPortNames (service->getOutputPorts(), "Faild to midiOutGetDevCaps()\n"));
    const PortListRefresher refresher (deviceManager, content);

    const auto result = ui::ModalDialogWindow::run (CBWXResource::getInstance().getText ("PreferencesDialogTitle"), content);

    if (result == PreferencesEditComponent::okResult)
        applyConfirmedPreferences (deviceManager);

    return result;
}

void PreferencesDialog::applyConfirmedPreferences (midi::MidiDeviceManager& deviceManager)
{
    ViewPreferences::getCurrent().save();

    const auto previousChoice = getPortChoice (deviceManager);
    const PreferencesDataUpdater updater;
    updater.applyMidiPortSettings (deviceManager);

    // Open ports would otherwise stay those of the old choice until the next
    // start: closed here, the next communication opens the chosen ones.
    // Named ports open again at once, so that notes played on the
    // synthesizer light the keyboard displays as before.
    const auto portChoiceChanged = ! (getPortChoice (deviceManager) == previousChoice);

    if (portChoiceChanged)
        deviceManager.closePorts();

    if (deviceManager.isAutoScan())
        deviceManager.startScan();
    else if (portChoiceChanged)
        deviceManager.openPorts();

    updater.applyListSizes();
}
} // namespace x48061_preferences
