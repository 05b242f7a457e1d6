/*
 * Plays the instrument's side of MIDI exchanges on virtual ports. Messages written to the attached
 * output port are queued, and a responder thread takes them one by one, logs them and delivers the
 * replies to the input port. A port pair has to be attached before anything gets through. One
 * mutex guards the queue, the log, the stored data and the per-program failures; it is released
 * before a reply is delivered.
 */
#include "SynthRig.h"

#include "midi/MidiMessageAnalyzer.h"
#include "midi/SysExGenerator.h"
#include "midi/port/MidiServiceRegistry.h"

namespace test
{
SynthRig::SynthRig() : service (std::make_shared<midi::VirtualMidiService>())
{
    midi::MidiServiceRegistry::setActiveService (service);
    // Started last, when the service and the members the loop uses are ready.
    responder = std::thread ([this] { responderLoop(); });
}

SynthRig::~SynthRig()
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        // Set under the lock so that the responder cannot miss it between testing its condition
        // and going to sleep.
        stopping = true;
    }
    wake.notify_all();
    responder.join();

    // The receivers capture this, and the shared service may live longer than the rig, so they are
    // detached from every port.
    for (int i = 0; i < (int) service->getOutputPorts().size(); ++i)
        service->setReceiver (i, {});

    midi::MidiServiceRegistry::setActiveService (nullptr);
}

int SynthRig::addPortPair (const juce::String& name, int manufacturerId, int inputProductId, int outputProductId)
{
    const auto input = service->addInputPort ({ name + " IN", manufacturerId, inputProductId });
    const auto output = service->addOutputPort ({ name + " OUT", manufacturerId, outputProductId });
    // One index stands for both ports of a pair, which holds as long as inputs and outputs are
    // added together.
    jassert (input == output);
    juce::ignoreUnused (output);
    return input;
}

int SynthRig::addSilentPortPair (const juce::String& name)
{
    return addPortPair (name);
}

void SynthRig::attachTo (int pairIndex)
{
    attachedInput = pairIndex;
    service->setReceiver (pairIndex,
                          [this] (std::span<const uint8_t> bytes)
                          {
                              {
                                  // The bytes are copied and the sender returns at once; the reply
                                  // comes later from the responder thread.
                                  const std::lock_guard<std::mutex> guard (lock);
                                  incoming.emplace_back (bytes.begin(), bytes.end());
                              }
                              wake.notify_all();
                          });
}

void SynthRig::refuseProgramRequests (int program, int count)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Replaces what is left of an earlier count for this program; 0 ends the refusals.
    refusals[program] = count;
}

void SynthRig::silenceFromProgram (int program)
{
    const std::lock_guard<std::mutex> guard (lock);
    silentFrom = program;
}

void SynthRig::cutProgramDump (int program)
{
    const std::lock_guard<std::mutex> guard (lock);
    cutProgram = program;
}

x48061_data::LibraryData SynthRig::getMemory() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return memory;
}

void SynthRig::setMemory (const x48061_data::LibraryData& library)
{
    const std::lock_guard<std::mutex> guard (lock);
    memory.copyFrom (library);
}

x48061_data::ProgramData SynthRig::getEditProgram() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return editProgram;
}

std::vector<std::vector<uint8_t>> SynthRig::getReceivedMessages() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return received;
}

int SynthRig::countReceived (uint8_t functionCode) const
{
    int count = 0;

    // Works on a copy of the log, so the lock is not held while counting. The size test comes
    // first because short messages have no byte 6.
    for (const auto& message : getReceivedMessages())
        if (message.size() > 6 && message[1] == 0x42 && message[6] == functionCode)
            ++count;

    return count;
}

std::vector<int> SynthRig::getRequestedPrograms() const
{
    std::vector<int> programs;

    for (const auto& message : getReceivedMessages())
        if (message.size() == 10 && message[1] == 0x42 && message[6] == 0x1C)
            programs.push_back (message[8] * 128 + message[7]);

    return programs;
}

int SynthRig::getNumCurrentProgramDumps() const
{
    return countReceived (0x40);
}

void SynthRig::clearLog()
{
    const std::lock_guard<std::mutex> guard (lock);
    received.clear();
}

void SynthRig::sendToApplication (const std::vector<uint8_t>& bytes, size_t chunkSize)
{
    service->deliver (attachedInput, bytes, chunkSize);
}

void SynthRig::responderLoop()
{
    for (;;)
    {
        std::vector<uint8_t> message;
        {
            std::unique_lock<std::mutex> guard (lock);
            wake.wait (guard, [this] { return stopping || ! incoming.empty(); });

            // Stopping wins over queued messages, which are then dropped unanswered.
            if (stopping)
                return;

            message = std::move (incoming.front());
            incoming.pop_front();
            // Logged before the callback and the reply, so whoever reacts to either already finds
            // the message in the log.
            received.push_back (message);
        }

        // Called without the lock, so the callback may use the rig's locking functions.
        if (onMessage != nullptr)
            onMessage (message);

        // The delay holds up the whole thread and so adds up: three queued messages at 100 ms are
        // answered after about 100, 200 and 300 ms.
        if (latencyMs.load() > 0)
            std::this_thread::sleep_for (std::chrono::milliseconds (latencyMs.load()));

        respond (message);
    }
}

void SynthRig::respond (const std::vector<uint8_t>& message)
{
    // MIDI has 16 channels, so the low four bits count: 17 becomes 1.
    const auto ch = (uint8_t) (channel.load() & 0x0F);
    const x48061_midi::SysExGenerator generator (ch, productId, -1);

    // Byte 2, the channel, is not compared, so the request is answered whichever channel it names.
    if (message.size() == 6 && message[1] == 0x7E && message[3] == 0x06 && message[4] == 0x01)
    {
        if (answersIdentity.load())
            sendToApplication ({ 0xF0, 0x7E, ch, 0x06, 0x02, 0x42, (uint8_t) identityModelLow.load(), 0x01,
                                 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0xF7 });
        return;
    }

    if (message.size() == 6 && message[1] == 0x42 && message[2] == 0x50 && message[3] == 0x00)
    {
        if (! answersSearch.load())
            return;

        const auto echo = searchEchoOverride.load() >= 0 ? (uint8_t) searchEchoOverride.load() : message[4];
        std::vector<uint8_t> reply { 0xF0, 0x42, 0x50, 0x01, ch, echo, 0x44, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0xF7 };

        if (searchReplyWrongModel.load())
            reply[6] = 0x45;

        // Removes a filler byte just before the closing 0xF7: the reply shrinks from 15 to 14
        // bytes but still ends properly.
        if (searchReplyShort.load())
            reply.erase (reply.begin() + 13);

        sendToApplication (reply);
        return;
    }

    const auto information = x48061_midi::MidiMessageAnalyzer (productId).analyze (std::span<const uint8_t> (message));
    using Kind = x48061_midi::AnalyzedInformation;
    const auto nak = generator.createFunctionMessage (0x24);
    const auto ack = generator.createFunctionMessage (0x23);

    // Requests are answered inside the switch. Dumps leave it with break to share the refusal,
    // storing and Ack below; other kinds get no reply.
    switch (information.kind)
    {
        case Kind::ProgramDataDumpRequest:
            answerProgramRequest (information.number);
            return;

        case Kind::TuneScaleDataDumpRequest:
            if (! silentOnScales.load())
                sendToApplication (generator.createTuneScaleDataDump (message[7], getMemory().getTuneScale (message[7])));
            return;

        case Kind::TuneOctDataDumpRequest:
            sendToApplication (generator.createTuneOctDataDump (message[7], getMemory().getTuneOct (message[7])));
            return;

        case Kind::ProgramDataDump:
        case Kind::TuneScaleDataDump:
        case Kind::TuneOctDataDump:
        case Kind::CurrentProgramDataDump:
            break;

        default:
            return;
    }

    // Tested before anything is stored, so a refused dump leaves the memory unchanged.
    if (refuseDumps.load())
    {
        sendToApplication (nak);
        return;
    }

    {
        const std::lock_guard<std::mutex> guard (lock);

        // Scale and octave numbers of 6 and above match no slot here; such dumps are acknowledged
        // without being stored.
        if (information.kind == Kind::ProgramDataDump)
            memory.getProgram (information.number).setBlock (information.data.data(), information.data.size());
        else if (information.kind == Kind::CurrentProgramDataDump)
            editProgram.setBlock (information.data.data(), information.data.size());
        else if (information.kind == Kind::TuneScaleDataDump && information.number < 6)
            memory.getTuneScale (information.number).setBlock (information.data.data(), information.data.size());
        else if (information.kind == Kind::TuneOctDataDump && information.number < 6)
            memory.getTuneOct (information.number).setBlock (information.data.data(), information.data.size());
    }

    // Sent after storing, so once the application sees the Ack, getMemory() and getEditProgram()
    // return the new data.
    sendToApplication (ack);
}

void SynthRig::answerProgramRequest (int program)
{
    const auto ch = channel.load() & 0x0F;
    const x48061_midi::SysExGenerator generator (ch, productId, -1);
    bool refuse = false;
    bool silent = false;
    bool cut = false;
    x48061_data::ProgramData data;
    {
        const std::lock_guard<std::mutex> guard (lock);
        silent = program >= silentFrom;
        cut = program == cutProgram;

        // Each refusal uses up one count: after refuseProgramRequests (3, 2) the third request for
        // program 3 gets its dump.
        if (auto found = refusals.find (program); found != refusals.end() && found->second > 0)
        {
            --found->second;
            refuse = true;
        }

        // Copied under the lock so that the dump can be built and sent without it.
        data = memory.getProgram (program);
    }

    // Silence comes before refusal: a program that has both gets no answer at all.
    if (silent)
        return;

    if (refuse)
    {
        sendToApplication (generator.createFunctionMessage (0x24));
        return;
    }

    auto dump = generator.createProgramDataDump (program, data);

    if (cut)
    {
        // Keeps the first 100 bytes and turns the last of them into 0xF7, giving a complete
        // message with too little data.
        dump.resize (100);
        dump.back() = 0xF7;
    }

    sendToApplication (dump);
}
} // namespace test
