#pragma once

#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"
#include "midi/discovery/MidiDeviceManagerListener.h"
#include "midi/discovery/MidiDeviceScanner.h"
#include "midi/discovery/MidiDeviceScannerListener.h"
#include "midi/discovery/MidiPortSettingsTarget.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/MidiServiceListener.h"

#include <juce_events/juce_events.h>

#include <atomic>

#include <mutex>

namespace midi
{
/** Decides which MIDI input and output port lead to the synthesizer (by the
    automatic scan or by the names the user chose), opens and closes them on the
    application's port layer, and tells whether they belong to the maker's own
    USB-MIDI driver. It watches the ports of the MIDI service: a port that
    appears starts the automatic search again while no synthesizer has been
    found, open ports that went away are opened afresh the next time, and its
    listeners hear of every change. Message thread only. */
class MidiDeviceManager : public Singleton<MidiDeviceManager>,
                          public ListenerHolder<MidiDeviceManagerListener>,
                          public MidiPortSettingsTarget,
                          private MidiDeviceScannerListener,
                          private MidiServiceListener,
                          private juce::AsyncUpdater
{
public:
    /** The synthesizer's model identifier (0x0144), set at start-up. */
    void setProductId (int newProductId) noexcept;
    int getProductId() const noexcept;
    int getMemberId() const noexcept;

    /** Opens the communication ports unless they are open; open ports stay open
        until closePorts(). With the automatic scan and no finished scan, starts
        one and fails. */
    bool openPorts();
    void closePorts();
    bool arePortsOpen() const noexcept { return portsOpen; }

    /** Any thread: the port pair's lock key (MidiPortLock) of the open ports;
        empty while they are closed. */
    juce::String getOpenPortsKey() const;

    void startScan();
    bool isScanCompleted() const noexcept { return scanCompleted; }

    // The port preferences; they take effect the next time the ports are opened.
    void setAutoScan (bool shouldScan) override { autoScan = shouldScan; }
    bool isAutoScan() const noexcept { return autoScan; }
    void setInputPortName (const juce::String& name) override { inputPortName = name; }
    void setOutputPortName (const juce::String& name) override { outputPortName = name; }
    const juce::String& getInputPortName() const noexcept { return inputPortName; }
    const juce::String& getOutputPortName() const noexcept { return outputPortName; }

    /** With the scan: whether the last scan found the synthesizer; else true. */
    bool isDeviceFound() const;
    /** With the scan: the last scan found the synthesizer and both of its
        ports are still there. */
    bool hasFoundPorts() const;
    int getInputPortIndex() const;
    int getOutputPortIndex() const;

    enum class DriverStatus
    {
        unknownPorts, ///< no scan result or manual name yet: the port opening reports problems
        noDriverNotion, ///< the MIDI service has no notion of a maker's driver
        vendorDriver, ///< both ports belong to the maker's USB-MIDI driver
        otherDriver ///< the user should be warned before communicating
    };

    /** What the driver check before every command finds for the chosen ports. */
    DriverStatus getDriverStatus() const;

    CBWXMidi& getMidi() noexcept { return midi; }
    MidiDeviceScanner& getScanner() noexcept { return scanner; }

private:
    friend class Singleton<MidiDeviceManager>;
    MidiDeviceManager();
    ~MidiDeviceManager() override;

    void scanFinished() override;

    // The service's thread tells of ports; the message thread acts on it.
    void midiPortAppeared() override;
    void midiPortGone() override;
    void handleAsyncUpdate() override;

    /** The driver check's view of the chosen ports: -1 when not known. */
    int getCheckedInputIndex() const;
    int getCheckedOutputIndex() const;

    MidiDeviceScanner scanner;
    CBWXMidi midi;
    bool portsOpen = false;
    mutable std::mutex openPortsKeyLock;
    juce::String openPortsKey;
    bool autoScan = true;
    bool scanCompleted = false;
    juce::String inputPortName;
    juce::String outputPortName;

    std::atomic<bool> portAppeared { false };
    /** A port appeared while a scan ran: search again once it ends. */
    bool searchAgain = false;
};
} // namespace midi
