#pragma once

#include "data/current/LiveTransmissionTarget.h"
#include "data/library/Singleton.h"
#include "midi/live/AsyncCurrentProgramTransmitter.h"
#include "midi/live/AsyncCurrentTuneOctTransmitter.h"
#include "midi/live/AsyncCurrentTuneScaleTransmitter.h"
#include "midi/engine/CommunicationPresenter.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/engine/WriteWarningSetting.h"

#include <atomic>

namespace x48061_midi
{
/** Where the rest of the application asks for communication: one entry point
    per synthesizer command, each guarded by the write warning and the driver
    check, run under the presenter and applied to the library as one undo
    transaction; and live transmission of the program and tuning being edited. */
class MidiCommunicationManager : public Singleton<MidiCommunicationManager>, public x48061_data::LiveTransmissionTarget
{
public:
    /** The face that shows communication; without one, commands run headless. */
    void setPresenter (CommunicationPresenter* newPresenter) noexcept;
    CommunicationPresenter& getPresenter() noexcept;

    /** Where the write warning is kept (the application's preferences); with
        nullptr, in memory for this run. */
    void setWriteWarningSetting (WriteWarningSetting* setting) noexcept;
    WriteWarningSetting& getWriteWarningSetting() noexcept { return *writeWarning; }

    // Synthesizer commands, on the message thread; each returns true (handled).
    bool receiveLibrary();
    bool writeLibrary();
    bool receiveSelectedPrograms();
    bool writeSelectedPrograms();
    /** selectedTuning: 0 to 5 the user octaves, 6 to 11 the user scales. */
    bool receiveTuning (int selectedTuning);
    bool writeTuning (int selectedTuning);
    bool transmitCurrentTuning (int selectedTuning);

    /** Stops live transmission and runs the process under the presenter:
        0 when it succeeded, 1 otherwise. */
    int runProcess (midi::MidiCommunicationProcess& process);

    // Live transmission, on the message thread; dropped while a command
    // communicates or the ports are closed.
    void transmitCurrentProgram (const x48061_data::ProgramData& program) override;
    void transmitCurrentTuneScale (const x48061_data::TuneScaleData& scale) override;
    void transmitCurrentTuneOct (const x48061_data::TuneOctData& octave) override;

    bool isCommunicating() const override { return communicating.load(); }

    /** The driver check before every command: passes when the ports are not
        known yet or belong to the maker's driver, otherwise asks the user. */
    bool checkVendorDriver();

    /** The write warning: asked only while the preference wants it. */
    bool confirmWrite();

    /** The live transmitters, for observing their work. */
    AsyncCurrentProgramTransmitter& getProgramTransmitter() noexcept { return programTransmitter; }
    AsyncCurrentTuneScaleTransmitter& getScaleTransmitter() noexcept { return scaleTransmitter; }
    AsyncCurrentTuneOctTransmitter& getOctaveTransmitter() noexcept { return octaveTransmitter; }

private:
    friend class Singleton<MidiCommunicationManager>;
    MidiCommunicationManager();
    ~MidiCommunicationManager() override;

    /** Runs a command's process with the communicating flag set throughout. */
    int runCommand (midi::MidiCommunicationProcess& process);
    void stopLiveTransmission();
    /** Live transmission needs open ports and no command communicating. */
    bool mayTransmitLive() const;

    std::atomic<bool> communicating { false };
    AsyncCurrentProgramTransmitter programTransmitter { communicating };
    AsyncCurrentTuneScaleTransmitter scaleTransmitter { communicating };
    AsyncCurrentTuneOctTransmitter octaveTransmitter { communicating };

    HeadlessCommunicationPresenter headlessPresenter;
    CommunicationPresenter* presenter = nullptr;
    WriteWarningSetting writeWarningInMemory;
    WriteWarningSetting* writeWarning = &writeWarningInMemory;
};
} // namespace x48061_midi
