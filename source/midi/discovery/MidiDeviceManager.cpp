/*
 * Keeps one pair of MIDI ports open, chosen either by an automatic scan or by the names set by the
 * user. With the automatic choice, openPorts starts a scan and returns false until scanFinished
 * has marked it complete, so the caller has to try again after deviceScanCompleted. Ports that
 * appear are handled through an async update, which may start another search. The flags
 * scanCompleted and searchAgain tie these paths together.
 */
#include "midi/discovery/MidiDeviceManager.h"

#include "midi/engine/MidiPortLock.h"

#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/port/MidiServiceRegistry.h"

namespace midi
{
namespace
{
// Returns the first port with exactly this name, so of two ports with the same name the later is
// not reached; -1 when none matches.
int findPort (const std::vector<MidiPortInfo>& ports, const juce::String& name)
{
    for (int index = 0; index < (int) ports.size(); ++index)
        if (ports[(size_t) index].name == name)
            return index;

    return -1;
}

/** Where a found port is listed now: by its identifier, so that ports coming
    and going since the scan do not shift it onto another port; by its index
    at the scan where the service gives no identifiers. */
int findFoundPort (const std::vector<MidiPortInfo>& ports, const juce::String& identifier, int scannedIndex)
{
    if (identifier.isEmpty())
        return scannedIndex;

    for (int index = 0; index < (int) ports.size(); ++index)
        if (ports[(size_t) index].identifier == identifier)
            return index;

    return -1;
}
} // namespace

MidiDeviceManager::MidiDeviceManager()
{
    midi.Create ("MidiDevice");
    scanner.addListener (this);
    MidiServiceRegistry::addListener (this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    // Unregistering comes before cancelPendingUpdate, so that a port notice cannot queue a new
    // update after the cancel. The ports are closed before the port layer is destroyed.
    MidiServiceRegistry::removeListener (this);
    cancelPendingUpdate();
    scanner.removeListener (this);

    if (portsOpen)
        closePorts();

    midi.Destroy();
}

void MidiDeviceManager::setProductId (int newProductId) noexcept
{
    // Held in DeviceIdentifiers, not in this object. startScan reads it from there, so a change
    // counts from the next scan on.
    DeviceIdentifiers::setProductId (newProductId);
}

int MidiDeviceManager::getProductId() const noexcept
{
    return DeviceIdentifiers::getProductId();
}

int MidiDeviceManager::getMemberId() const noexcept
{
    return DeviceIdentifiers::getMemberId();
}

// Ends with both ports open or neither: whenever the output fails after the input was opened, the
// input is closed again.
bool MidiDeviceManager::openPorts()
{
    // Ports that went away (an interface unplugged) are opened afresh.
    if (portsOpen && midi.IsPortGone())
        closePorts();

    if (portsOpen)
        return true;

    // Without its receive thread the port layer would hear nothing.
    if (! midi.Create ("MidiDevice"))
        return false;

    int outputIndex = -1;

    if (autoScan)
    {
        if (! scanCompleted)
        {
            startScan();
            return false;
        }

        const auto inputIndex = getInputPortIndex();
        outputIndex = getOutputPortIndex();

        // Nothing has been opened when this fails, so there is nothing to close.
        if (inputIndex < 0 || outputIndex < 0 || ! midi.MidiInOpen (inputIndex))
            return false;
    }
    else
    {
        if (! midi.MidiInOpen (inputPortName))
            return false;

        outputIndex = findPort (MidiServiceRegistry::getActiveService()->getOutputPorts(), outputPortName);

        if (outputIndex < 0)
        {
            midi.MidiInClose();
            return false;
        }
    }

    if (! midi.MidiOutOpen (outputIndex))
    {
        midi.MidiInClose();
        return false;
    }

    portsOpen = true;

    {
        // Named once here, on the message thread, for the threads that send.
        const std::scoped_lock scoped (openPortsKeyLock);
        openPortsKey = MidiPortLock::getKeyOfOpenPorts (midi);
    }

    return true;
}

void MidiDeviceManager::closePorts()
{
    if (! portsOpen)
        return;

    midi.MidiInClose();
    midi.MidiOutClose();
    portsOpen = false;

    // The key is cleared under the lock because sending threads may be reading it through
    // getOpenPortsKey.
    const std::scoped_lock scoped (openPortsKeyLock);
    openPortsKey = {};
}

juce::String MidiDeviceManager::getOpenPortsKey() const
{
    const std::scoped_lock scoped (openPortsKeyLock);
    return openPortsKey;
}

void MidiDeviceManager::startScan()
{
    searchAgain = false;
    // Until the scan ends both port indexes are -1, so results of the previous scan are not used.
    scanCompleted = false;
    scanner.setIdentifiers (getProductId(), getMemberId());
    scanner.setTimeout (MidiDeviceScanner::defaultTimeoutMs);

    // The scanner's thread opens the ports and makes the scan's waits, so
    // that the message thread never sleeps; a scan under way is left to end.
    scanner.startThread();
}

bool MidiDeviceManager::isDeviceFound() const
{
    // Ports named by the user are taken as found without looking whether they are present.
    return autoScan ? scanner.isFound() : true;
}

bool MidiDeviceManager::hasFoundPorts() const
{
    // A successful scan is not enough: both ports must still be listed now. After an interface is
    // unplugged this turns false, and the next port to appear can start a search.
    return autoScan && scanCompleted && scanner.isFound() && getInputPortIndex() >= 0 && getOutputPortIndex() >= 0;
}

int MidiDeviceManager::getInputPortIndex() const
{
    if (autoScan)
        return scanCompleted ? findFoundPort (MidiServiceRegistry::getActiveService()->getInputPorts(),
                                              scanner.getFoundInputIdentifier(), scanner.getFoundInput())
                             : -1;

    return findPort (MidiServiceRegistry::getActiveService()->getInputPorts(), inputPortName);
}

int MidiDeviceManager::getOutputPortIndex() const
{
    if (autoScan)
        return scanCompleted ? findFoundPort (MidiServiceRegistry::getActiveService()->getOutputPorts(),
                                              scanner.getFoundOutputIdentifier(), scanner.getFoundOutput())
                             : -1;

    return findPort (MidiServiceRegistry::getActiveService()->getOutputPorts(), outputPortName);
}

MidiDeviceManager::DriverStatus MidiDeviceManager::getDriverStatus() const
{
    const auto inputIndex = getInputPortIndex();
    const auto outputIndex = getOutputPortIndex();

    // Both indexes must be valid before the driver questions below, which are asked by index.
    if (inputIndex < 0 || outputIndex < 0)
        return DriverStatus::unknownPorts;

    if (! MidiServiceRegistry::getActiveService()->reportsDriverIdentifiers())
        return DriverStatus::noDriverNotion;

    // Both directions must use the vendor driver; a mixed pair counts as otherDriver.
    if (midi.IsVendorDriverInput (inputIndex) && midi.IsVendorDriverOutput (outputIndex))
        return DriverStatus::vendorDriver;

    return DriverStatus::otherDriver;
}

void MidiDeviceManager::scanFinished()
{
    // Set before hasFoundPorts is asked, which gives false while the scan is not complete.
    scanCompleted = true;

    // The scan may have listed the ports before the new one came.
    if (searchAgain && autoScan && ! hasFoundPorts())
    {
        startScan();
        return;
    }

    searchAgain = false;
    callListeners ([] (MidiDeviceManagerListener& listener) { listener.deviceScanCompleted(); });
}

void MidiDeviceManager::midiPortAppeared()
{
    // The flag is set before the update is triggered, so that the handler is sure to see it.
    portAppeared = true;
    triggerAsyncUpdate();
}

void MidiDeviceManager::midiPortGone()
{
    // A port that went away starts no search; the listeners are just told of the change.
    triggerAsyncUpdate();
}

void MidiDeviceManager::handleAsyncUpdate()
{
    // Reads and clears the flag in one step, so several ports appearing before the update lead to
    // one search and a later one is not lost.
    if (portAppeared.exchange (false) && autoScan && ! hasFoundPorts())
    {
        if (scanCompleted || ! scanner.isThreadRunning())
            startScan();
        else
            searchAgain = true;
    }

    callListeners ([] (MidiDeviceManagerListener& listener) { listener.midiPortsChanged(); });
}
} // namespace midi
