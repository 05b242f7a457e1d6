#include "midi/processes/TessarineCommunicationProcess.h"

#include "data/text/CBWXResource.h"
#include "midi/discovery/DeviceInquiry.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_midi
{
TessarineCommunicationProcess::TessarineCommunicationProcess (const char* title, const char* status, bool canCancel)
    : titleKey (title), statusKey (status), cancelable (canCancel)
{
}

juce::String TessarineCommunicationProcess::getTitle() const
{
    return CBWXResource::getInstance().getText (titleKey);
}

int TessarineCommunicationProcess::run()
{
    beginRun (statusKey);

    // No channel is remembered between processes: every run asks again.
    auto& midi = midi::MidiDeviceManager::getInstance().getMidi();
    DeviceInquiry inquiry (midi);
    const auto result = inquiry.inquire();

    if (result != 0)
        return reportError (result);

    return runSteps (midi, inquiry.getFoundChannel());
}
} // namespace x48061_midi
