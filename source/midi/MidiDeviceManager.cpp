/*
 * Picks the input and output port, opens them as a pair and closes them again. In scan mode the
 * indices come from the scanner: openPorts() without a finished scan starts one and fails,
 * scanFinished() later sets scanCompleted and tells the listeners, and a further openPorts() can
 * then use the result. In manual mode the ports are looked up by the chosen names. portsOpen is
 * set only after both ports have opened.
 */
#include "midi/MidiDeviceManager.h"

#include "midi/DeviceIdentifiers.h"
#include "midi/port/MidiServiceRegistry.h"

namespace midi
{
namespace
{
// The name has to match exactly; when two ports share a name, the first one wins.
int findPort (const std::vector<MidiPortInfo>& ports, const juce::String& name)
{
    for (int index = 0; index < (int) ports.size(); ++index)
        if (ports[(size_t) index].name == name)
            return index;

    return -1;
}
} // namespace

MidiDeviceManager::MidiDeviceManager()
{
    midi.Create ("MidiDevice");
    scanner.addListener (this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    scanner.removeListener (this);

    // The ports are closed before the port layer that holds them is destroyed.
    if (portsOpen)
        closePorts();

    midi.Destroy();
}

void MidiDeviceManager::setProductId (int newProductId) noexcept
{
    // The id is kept in DeviceIdentifiers; startScan() reads it from there, so it has to be set
    // before the scan starts.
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

bool MidiDeviceManager::openPorts()
{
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

        const auto inputIndex = scanner.getFoundInput();
        outputIndex = scanner.getFoundOutput();

        // A scan that found nothing still counts as completed, so opening keeps failing here until
        // startScan() is called again.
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
            // The input is already open at this point; closing it keeps a failed call from leaving
            // half a pair open.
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
    return true;
}

void MidiDeviceManager::closePorts()
{
    if (! portsOpen)
        return;

    midi.MidiInClose();
    midi.MidiOutClose();
    portsOpen = false;
}

void MidiDeviceManager::startScan()
{
    // Drops the previous result: in scan mode both port indices read as -1 until scanFinished()
    // runs.
    scanCompleted = false;
    scanner.setIdentifiers (getProductId(), getMemberId());
    scanner.setTimeout (MidiDeviceScanner::defaultTimeoutMs);

    // The scanner's thread opens the ports and makes the scan's waits, so
    // that the message thread never sleeps; a scan under way is left to end.
    scanner.startThread();
}

bool MidiDeviceManager::isDeviceFound() const
{
    return autoScan ? scanner.isFound() : true;
}

int MidiDeviceManager::getInputPortIndex() const
{
    if (autoScan)
        return scanCompleted ? scanner.getFoundInput() : -1;

    return findPort (MidiServiceRegistry::getActiveService()->getInputPorts(), inputPortName);
}

int MidiDeviceManager::getOutputPortIndex() const
{
    if (autoScan)
        return scanCompleted ? scanner.getFoundOutput() : -1;

    return findPort (MidiServiceRegistry::getActiveService()->getOutputPorts(), outputPortName);
}

MidiDeviceManager::DriverStatus MidiDeviceManager::getDriverStatus() const
{
    const auto inputIndex = getInputPortIndex();
    const auto outputIndex = getOutputPortIndex();

    // One missing port is enough: input 2 with output -1 gives unknownPorts, and the driver
    // queries below never see a negative index.
    if (inputIndex < 0 || outputIndex < 0)
        return DriverStatus::unknownPorts;

    if (! MidiServiceRegistry::getActiveService()->reportsDriverIdentifiers())
        return DriverStatus::noDriverNotion;

    if (midi.IsVendorDriverInput (inputIndex) && midi.IsVendorDriverOutput (outputIndex))
        return DriverStatus::vendorDriver;

    return DriverStatus::otherDriver;
}

void MidiDeviceManager::scanFinished()
{
    // Set before the listeners are called, so that one of them can call openPorts() at once and
    // use the result.
    scanCompleted = true;
    callListeners ([] (MidiDeviceManagerListener& listener) { listener.deviceScanCompleted(); });
}
} // namespace midi
