/*
 * Plays the part of the instrument behind two ports of a virtual MIDI service. receive logs a
 * message, shows it to the observer and queues it; one worker thread takes the jobs in order,
 * waits out wire time and latency, and transmits the answers. Dumps change the stored memory or
 * the edit buffers, and faults can alter, delay or suppress a reply. jobLock guards the queue and
 * the flags that steer the worker, while lock guards settings, faults, observer and data. The
 * destructor unhooks the receiver before it stops and joins the worker.
 */
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include "midi/sysex/AnalyzedInformation.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/VendorDriverIds.h"
#include "midi/virtualsynth/SynthReplyGenerator.h"

namespace x48061_midi
{
namespace
{
using Target = VirtualSynthesizerFault::Target;
using Kind = VirtualSynthesizerFault::Kind;
using Message = std::vector<uint8_t>;

constexpr size_t wirePieceBytes = 8; // pacing granularity at wire speed: 2.56 ms at 31250 baud

// Accepts F0 7E c 06 01 F7 where c is the given channel or 7F, which addresses all devices.
bool isIdentityRequest (const Message& message, int channel)
{
    return message.size() == 6 && message[0] == 0xF0 && message[1] == 0x7E
           && (message[2] == 0x7F || message[2] == channel) && message[3] == 0x06 && message[4] == 0x01
           && message[5] == 0xF7;
}

// Byte 4 is left unchecked: it may hold any value, and the search reply carries it back.
bool isSearchRequest (const Message& message)
{
    return message.size() == 6 && message[0] == 0xF0 && message[1] == 0x42 && message[2] == 0x50
           && message[3] == 0x00 && message[5] == 0xF7;
}

/** Which fault target a received message concerns, with its slot; nothing
    for messages that no fault but those of target any apply to. */
std::optional<std::pair<Target, int>> targetOf (const Message& message, int channel, int productId)
{
    if (isIdentityRequest (message, channel))
        return std::pair { Target::identity, 0 };

    if (isSearchRequest (message))
        return std::pair { Target::search, 0 };

    // The two requests above have fixed forms and are settled first; all other messages are
    // classified by the analyzer.
    const auto info = MidiMessageAnalyzer (productId).analyze (message);
    const auto isCurrent = info.number == SysExGenerator::currentTuningNumber;
    // Tuning requests take their slot from byte 7, as answerSynthMessage does, so a fault means
    // the same slot in both places. Messages too short to have that byte get 0.
    const auto slot = message.size() > 7 ? (int) message[7] : 0;

    switch (info.kind)
    {
        case AnalyzedInformation::ProgramDataDumpRequest:
        case AnalyzedInformation::ProgramDataDump:          return std::pair { Target::program, info.number };
        case AnalyzedInformation::TuneScaleDataDumpRequest: return std::pair { Target::scale, slot };
        case AnalyzedInformation::TuneOctDataDumpRequest:   return std::pair { Target::octave, slot };
        // A dump with tuning number 7F goes to the edit buffer, so it falls under the faults for
        // current and not under those of a numbered slot.
        case AnalyzedInformation::TuneScaleDataDump:        return std::pair { isCurrent ? Target::current : Target::scale, info.number };
        case AnalyzedInformation::TuneOctDataDump:          return std::pair { isCurrent ? Target::current : Target::octave, info.number };
        case AnalyzedInformation::CurrentProgramDataDumpRequest:
        case AnalyzedInformation::CurrentProgramDataDump:   return std::pair { Target::current, 0 };
        default:                                            return std::nullopt;
    }
}

// No fault means the dump is accepted; otherwise the fault's kind decides.
bool refusesDump (const std::optional<Kind>& fault)
{
    return fault.has_value() && VirtualSynthesizerFault { *fault }.refusesDump();
}

/** The message cut to half its length and closed, so that it still ends. */
Message cutShort (const Message& message)
{
    // The cast binds before the division: a 15-byte message keeps its first 7 bytes and becomes 8
    // with the closing F7.
    Message cut (message.begin(), message.begin() + (std::ptrdiff_t) message.size() / 2);
    cut.push_back (0xF7);
    return cut;
}
} // namespace

VirtualSynthesizer::VirtualSynthesizer (std::shared_ptr<midi::VirtualMidiService> serviceToUse)
    : VirtualSynthesizer (std::move (serviceToUse), Settings {})
{
}

VirtualSynthesizer::VirtualSynthesizer (std::shared_ptr<midi::VirtualMidiService> serviceToUse, Settings settingsToUse)
    : service (std::move (serviceToUse)), settings (std::move (settingsToUse)),
      memory (std::make_unique<x48061_data::LibraryData>())
{
    // Both ports share the configured name; the manufacturer and product numbers are added only if
    // the settings ask for them.
    const auto identifiers = [this] (int product) -> midi::MidiPortInfo
    {
        if (settings.vendorDriverIdentifiers)
            return { settings.portName, midi::VendorDriverIds::manufacturerId, product };

        return { settings.portName };
    };

    inputPort = service->addInputPort (identifiers (midi::VendorDriverIds::inputProductId));
    outputPort = service->addOutputPort (identifiers (midi::VendorDriverIds::outputProductId));
    // The order matters: the worker transmits on inputPort, so both ports exist before it starts,
    // and the receiver is set last, when there is a thread to take its jobs.
    thread = std::thread ([this] { run(); });
    service->setReceiver (outputPort, [this] (std::span<const uint8_t> bytes) { receive (bytes); });
}

VirtualSynthesizer::~VirtualSynthesizer()
{
    service->setReceiver (outputPort, {});

    {
        const std::scoped_lock scoped (jobLock);
        // Set under jobLock, so a thread that has just tested the flag and is about to wait cannot
        // miss the notification.
        stopping = true;
    }

    jobsChanged.notify_all();
    // The worker also wakes from a timed wait, so joining does not last until a slow transmission
    // is over. Jobs still queued are dropped.
    thread.join();
}

//==============================================================================
void VirtualSynthesizer::setChannel (int channel)
{
    const std::scoped_lock scoped (lock);
    // Keeps the low four bits, so 16 becomes channel 0.
    settings.channel = channel & 0x0F;
}

int VirtualSynthesizer::getChannel() const
{
    const std::scoped_lock scoped (lock);
    return settings.channel;
}

void VirtualSynthesizer::setLatency (int milliseconds)
{
    const std::scoped_lock scoped (lock);
    // A negative value counts as no latency.
    settings.latencyMs = std::max (0, milliseconds);
}

void VirtualSynthesizer::setBaudRate (int bitsPerSecond)
{
    const std::scoped_lock scoped (lock);
    settings.baudRate = std::max (0, bitsPerSecond);
}

void VirtualSynthesizer::setChunkSize (size_t bytes)
{
    const std::scoped_lock scoped (lock);
    settings.chunkSize = bytes;
}

void VirtualSynthesizer::addFault (const VirtualSynthesizerFault& fault)
{
    const std::scoped_lock scoped (lock);
    // The order of adding matters: the first fault that fits a message is the one applied.
    faults.push_back (fault);
}

void VirtualSynthesizer::clearFaults()
{
    const std::scoped_lock scoped (lock);
    faults.clear();
}

void VirtualSynthesizer::setMessageObserver (MessageObserver newObserver)
{
    const std::scoped_lock scoped (lock);
    // Held by shared pointer so that receive can copy it under the lock and call it after; an
    // observer replaced meanwhile stays alive until that call returns. An empty function removes
    // the observer.
    observer = newObserver ? std::make_shared<const MessageObserver> (std::move (newObserver)) : nullptr;
}

void VirtualSynthesizer::loadMemory (const x48061_data::LibraryData& library)
{
    const std::scoped_lock scoped (lock);
    memory->copyFrom (library);
}

std::unique_ptr<x48061_data::LibraryData> VirtualSynthesizer::getMemory() const
{
    const std::scoped_lock scoped (lock);
    // The caller gets its own copy, made under the lock, so later dumps do not change it.
    return std::make_unique<x48061_data::LibraryData> (*memory);
}

x48061_data::ProgramData VirtualSynthesizer::getCurrentProgram() const
{
    const std::scoped_lock scoped (lock);
    // Returned by value, because the worker may overwrite the edit buffer as soon as the lock is
    // released.
    return currentProgram;
}

x48061_data::TuneScaleData VirtualSynthesizer::getCurrentTuneScale() const
{
    const std::scoped_lock scoped (lock);
    return currentTuneScale;
}

x48061_data::TuneOctData VirtualSynthesizer::getCurrentTuneOct() const
{
    const std::scoped_lock scoped (lock);
    return currentTuneOct;
}

void VirtualSynthesizer::playNote (int note, int velocity)
{
    // Takes the same queue as received messages, so a note does not cut into a reply being
    // transmitted. It is marked as not received, and handleJob sends it without latency. On
    // channel 2 the status byte is 92.
    enqueue ({ false, { (uint8_t) (0x90 | getChannel()), (uint8_t) (note & 0x7F), (uint8_t) (velocity & 0x7F) }, Clock::now() });
}

void VirtualSynthesizer::releaseNote (int note)
{
    enqueue ({ false, { (uint8_t) (0x80 | getChannel()), (uint8_t) (note & 0x7F), 0x40 }, Clock::now() });
}

//==============================================================================
void VirtualSynthesizer::receive (std::span<const uint8_t> bytes)
{
    log.add (false, bytes);
    std::shared_ptr<const MessageObserver> currentObserver;

    {
        const std::scoped_lock scoped (lock);
        currentObserver = observer;
    }

    // Called outside the lock, so that the observer may change the synthesizer.
    if (currentObserver != nullptr)
        (*currentObserver) (bytes);

    // The bytes are copied because the job outlives this call. The time is taken after the
    // observer returns and marks the earliest start of the message on the simulated wire.
    enqueue ({ true, { bytes.begin(), bytes.end() }, Clock::now() });
}

void VirtualSynthesizer::enqueue (Job job)
{
    {
        const std::scoped_lock scoped (jobLock);
        jobs.push_back (std::move (job));
    }

    // All waiters are woken, since the worker and waitUntilIdle share this condition variable with
    // different conditions.
    jobsChanged.notify_all();
}

bool VirtualSynthesizer::waitUntilIdle (int timeoutMs)
{
    std::unique_lock scoped (jobLock);
    // An empty queue is not enough: the job in hand has already left it, and busy covers that one.
    // Returns false if the time runs out first. A reply held back by a late fault does not count
    // as work.
    return jobsChanged.wait_for (scoped, std::chrono::milliseconds (timeoutMs), [this] { return jobs.empty() && ! busy; });
}

void VirtualSynthesizer::run()
{
    std::unique_lock scoped (jobLock);

    for (;;)
    {
        jobsChanged.wait (scoped, [this] { return stopping || ! jobs.empty(); });

        // Tested before the queue is touched, so stopping wins over jobs that still wait.
        if (stopping)
            return;

        const auto job = std::move (jobs.front());
        jobs.pop_front();
        // Set before the lock is released; otherwise waitUntilIdle could find the queue empty
        // while the job is still to be handled.
        busy = true;
        // The job runs unlocked, because sleepUntil takes jobLock itself and new messages must be
        // able to queue up meanwhile.
        scoped.unlock();
        handleJob (job);
        scoped.lock();
        busy = false;
        jobsChanged.notify_all();
    }
}

bool VirtualSynthesizer::sleepUntil (Clock::time_point time)
{
    std::unique_lock scoped (jobLock);
    // True when the time was reached, false when the synthesizer is stopping; callers then give up
    // their work. Notifications for new jobs do not end the wait, and a time already past returns
    // at once.
    return ! jobsChanged.wait_until (scoped, time, [this] { return stopping; });
}

VirtualSynthesizer::Clock::duration VirtualSynthesizer::byteTime() const
{
    const std::scoped_lock scoped (lock);

    // Zero turns wire timing off. At 31250 baud the result below is 320,000 ns for each byte.
    if (settings.baudRate <= 0)
        return Clock::duration::zero();

    // A byte on the MIDI wire is 10 bits: start bit, 8 data bits, stop bit.
    return std::chrono::duration_cast<Clock::duration> (std::chrono::nanoseconds (10'000'000'000LL / settings.baudRate));
}

void VirtualSynthesizer::handleJob (const Job& job)
{
    // Notes played here go straight out: no wire time for receiving, no latency, no faults, and
    // replies held back stay held.
    if (! job.received)
    {
        transmit (job.bytes);
        return;
    }

    // The message is complete only once its last byte has crossed the wire.
    wireFreeAt = std::max (wireFreeAt, job.arrival) + byteTime() * (long) job.bytes.size();

    // Messages share one wire, so a second one starts when the first has ended: two of 100 bytes
    // arriving together at 320 µs a byte are complete after 32 ms and 64 ms. After a pause the
    // arrival time counts instead.
    if (! sleepUntil (wireFreeAt))
        return;

    // A loop sends the message straight back, before the synthesizer thinks.
    if (takeEcho (job.bytes))
        transmit (job.bytes);

    const auto latency = std::chrono::milliseconds (getLatency());

    // The latency runs from here, after the echo has been sent, and a stop during the wait drops
    // the answer.
    if (latency.count() > 0 && ! sleepUntil (Clock::now() + latency))
        return;

    // Answers held back by a late fault come out before this message's answer.
    for (const auto& reply : std::exchange (heldBack, {}))
        transmit (reply);

    // heldBack was emptied above, before this call can add to it, so a reply made late now waits
    // for the next received message.
    for (const auto& reply : answer (job.bytes))
        transmit (reply);
}

int VirtualSynthesizer::getLatency() const
{
    const std::scoped_lock scoped (lock);
    return settings.latencyMs;
}

void VirtualSynthesizer::transmit (const std::vector<uint8_t>& bytes)
{
    // Logged whole and before sending, so the log shows the full message even if a stop cuts the
    // transmission short.
    log.add (true, bytes);
    const auto perByte = byteTime();
    size_t chunkSize;

    {
        const std::scoped_lock scoped (lock);
        // Copied once, so a change of the setting does not affect a message already on its way.
        chunkSize = settings.chunkSize;
    }

    // Without wire timing the service gets the whole message at once, with the chunk size passed
    // along.
    if (perByte == Clock::duration::zero())
    {
        service->deliver (inputPort, bytes, chunkSize);
        return;
    }

    // At wire speed the bytes come out in small pieces, each when its last
    // byte would have arrived.
    const auto start = Clock::now();
    const auto pieceSize = chunkSize == 0 ? wirePieceBytes : chunkSize;

    for (size_t sent = 0; sent < bytes.size();)
    {
        const auto count = std::min (pieceSize, bytes.size() - sent);

        // Times are counted from the start and not from the last piece, so small delays do not add
        // up. 20 bytes at 320 µs in pieces of 8 come out after 2.56, 5.12 and 6.4 ms.
        if (! sleepUntil (start + perByte * (long) (sent + count)))
            return;

        service->deliver (inputPort, std::span (bytes).subspan (sent, count));
        sent += count;
    }
}

//==============================================================================
std::optional<Kind> VirtualSynthesizer::takeFault (Target target, int slot)
{
    const std::scoped_lock scoped (lock);
    // Only these three targets have slots; for the others the slot is ignored.
    const auto isRecord = target == Target::program || target == Target::scale || target == Target::octave;

    for (auto& fault : faults)
    {
        // A fault for all covers any program, scale or octave whatever its slot, but not identity,
        // search or the edit buffers. A fault for a named target must also match the slot if the
        // target has one.
        const auto applies = fault.target == Target::all ? isRecord : fault.target == target && (! isRecord || fault.slot == slot);

        // Echo faults belong to takeEcho, which runs earlier; skipping them here lets one message
        // meet an echo and a second fault. A count of 0 is used up, though the entry stays in the
        // list.
        if (fault.kind == Kind::echo || fault.count == 0)
            continue;

        if (fault.target != Target::any && ! applies)
            continue;

        // A negative count is left as it is, so such a fault goes on applying until the faults are
        // cleared.
        if (fault.count > 0)
            --fault.count;

        return fault.kind;
    }

    return std::nullopt;
}

bool VirtualSynthesizer::takeEcho (const Message& message)
{
    // Worked out before locking, because getChannel takes the same lock.
    const auto target = targetOf (message, getChannel(), productId);
    const std::scoped_lock scoped (lock);

    for (auto& fault : faults)
    {
        if (fault.kind != Kind::echo || fault.count == 0)
            continue;

        const auto slotMatters = fault.target == Target::program || fault.target == Target::scale || fault.target == Target::octave;

        // A fault for any fits even a message without a target. Otherwise the targets must be
        // equal, and for program, scale and octave the slots too: an echo for program 5 ignores a
        // dump of program 6.
        if (fault.target != Target::any
            && (! target.has_value() || target->first != fault.target || (slotMatters && target->second != fault.slot)))
            continue;

        if (fault.count > 0)
            --fault.count;

        return true;
    }

    return false;
}

// Turns the normal reply into what is really sent. cutForm is the message a broken fault halves:
// the reply itself for a request, but the received dump where the reply is just an
// acknowledgement. unrequested is a function, so its dump is built only when that fault strikes.
std::vector<Message> VirtualSynthesizer::withFault (std::optional<Kind> fault, Message reply, const Message& cutForm,
                                                    const Message& nak, const std::function<Message()>& unrequested)
{
    if (! fault.has_value())
        return { std::move (reply) };

    switch (*fault)
    {
        case Kind::nak:         return { nak };
        case Kind::broken:      return { cutShort (cutForm) };
        // The extra dump goes first, so the asker must pass over it to find its reply.
        case Kind::unrequested: return { unrequested(), std::move (reply) };
        // Nothing goes out now; handleJob sends the stored reply ahead of the answer to the next
        // received message.
        case Kind::late:        heldBack.push_back (std::move (reply)); break;
        case Kind::silent:
        case Kind::echo:        break;
    }

    return {};
}

std::vector<Message> VirtualSynthesizer::answer (const Message& message)
{
    const auto channel = getChannel();
    // Made afresh for each message, so one channel value serves the checks and the replies even if
    // setChannel is called meanwhile. The generator must live until withFault returns, as replies
    // and the dump functions refer to it.
    const SysExGenerator generator (channel, productId, -1);
    const SynthReplyGenerator replies (generator);
    const auto firstProgram = [this, &generator] { return generator.createProgramDataDump (0, getMemory()->getProgram (0)); };

    // The two general requests have 6 bytes and must be answered before the test for at least 8
    // bytes below, which would drop them.
    if (isIdentityRequest (message, channel))
    {
        const auto reply = replies.createIdentityReply (version);
        // The reply is passed twice, as the normal answer and as the form to cut. Program 0 serves
        // as the unrequested dump, since these requests name no slot.
        return withFault (takeFault (Target::identity, 0), reply, reply, replies.createNak(), firstProgram);
    }

    if (isSearchRequest (message))
    {
        const auto reply = replies.createDeviceSearchReply (message[4]);
        return withFault (takeFault (Target::search, 0), reply, reply, replies.createNak(), firstProgram);
    }

    // The instrument's own messages count only on its global channel.
    if (message.size() < 8 || message[1] != SysExGenerator::manufacturerId || message[2] != (0x30 | channel))
        return {};

    return answerSynthMessage (message, generator, replies);
}

std::vector<Message> VirtualSynthesizer::answerSynthMessage (const Message& message, const SysExGenerator& generator,
                                                             const SynthReplyGenerator& replies)
{
    const auto info = MidiMessageAnalyzer (productId).analyze (message);
    const auto nak = replies.createNak();
    const auto ack = replies.createAck();
    const auto isCurrent = info.number == SysExGenerator::currentTuningNumber;
    // What an unrequested-dump fault sends first: the next slot of the same
    // kind (the first one after the last, and for the edit buffer, slot -1).
    const auto nextDump = [this, &generator] (int kind, int slot) -> std::function<Message()>
    {
        // kind and slot are copied into the function, which withFault may call later; the
        // generator is only referred to and outlives that call.
        return [this, &generator, kind, slot]
        {
            // Reads the memory when the fault strikes. For a received dump that is after the dump
            // was stored, so the copy includes it.
            const auto memoryNow = getMemory();
            const auto next = [slot] (int count) { return (slot + 1) % count; };

            if (kind == AnalyzedInformation::TuneScaleDataDump)
                return generator.createTuneScaleDataDump (next (x48061_data::LibraryData::numTuneScales),
                                                          memoryNow->getTuneScale (next (x48061_data::LibraryData::numTuneScales)));

            if (kind == AnalyzedInformation::TuneOctDataDump)
                return generator.createTuneOctDataDump (next (x48061_data::LibraryData::numTuneOcts),
                                                        memoryNow->getTuneOct (next (x48061_data::LibraryData::numTuneOcts)));

            const auto program = next (x48061_data::LibraryData::numPrograms);
            return generator.createProgramDataDump (program, memoryNow->getProgram (program));
        };
    };

    switch (info.kind)
    {
        case AnalyzedInformation::ProgramDataDumpRequest:
        {
            // Refused before takeFault is asked, so a request beyond the last program uses up no
            // fault.
            if (info.number >= x48061_data::LibraryData::numPrograms)
                return { nak };

            // The memory copy lives until the end of this statement, long enough for the dump to
            // be built from it.
            const auto reply = generator.createProgramDataDump (info.number, getMemory()->getProgram (info.number));
            return withFault (takeFault (Target::program, info.number), reply, reply, nak, nextDump (AnalyzedInformation::ProgramDataDump, info.number));
        }

        case AnalyzedInformation::TuneScaleDataDumpRequest:
        {
            const int slot = message[7];
            const auto reply = generator.createTuneScaleDataDump (slot, getMemory()->getTuneScale (slot));
            return withFault (takeFault (Target::scale, slot), reply, reply, nak, nextDump (AnalyzedInformation::TuneScaleDataDump, slot));
        }

        case AnalyzedInformation::TuneOctDataDumpRequest:
        {
            const int slot = message[7];
            const auto reply = generator.createTuneOctDataDump (slot, getMemory()->getTuneOct (slot));
            return withFault (takeFault (Target::octave, slot), reply, reply, nak, nextDump (AnalyzedInformation::TuneOctDataDump, slot));
        }

        case AnalyzedInformation::CurrentProgramDataDumpRequest:
        {
            const auto reply = generator.createCurrentProgramDataDump (getCurrentProgram());
            // Slot -1 makes an unrequested dump start at program 0, as (-1 + 1) % count is 0.
            return withFault (takeFault (Target::current, 0), reply, reply, nak, nextDump (AnalyzedInformation::ProgramDataDump, -1));
        }

        case AnalyzedInformation::GlobalDataDumpRequest:
            // takeFault is not asked here, so this reply goes out unaltered and uses up no fault.
            return { replies.createGlobalDataDump() };

        case AnalyzedInformation::ProgramDataDump:
        case AnalyzedInformation::CurrentProgramDataDump:
        {
            const auto toCurrent = info.kind == AnalyzedInformation::CurrentProgramDataDump;

            if (! toCurrent && info.number >= x48061_data::LibraryData::numPrograms)
                return { nak };

            const auto target = toCurrent ? Target::current : Target::program;
            // Taken before anything is stored, because the fault decides whether the dump may
            // change the memory. For the edit buffer the number passed has no effect.
            const auto fault = takeFault (target, info.number);

            if (! refusesDump (fault))
            {
                // The lock covers the choice of the record and the write, so getMemory and
                // getCurrentProgram cannot copy a half-written program.
                const std::scoped_lock scoped (lock);
                auto& program = toCurrent ? currentProgram : memory->getProgram (info.number);
                program.setBlock (info.data.data(), info.data.size());
            }

            // The normal reply is the acknowledgement, but the cut form is the received dump, so a
            // broken fault sends back half of what came in.
            return withFault (fault, ack, message, nak, nextDump (AnalyzedInformation::ProgramDataDump, toCurrent ? -1 : info.number));
        }

        case AnalyzedInformation::TuneScaleDataDump:
        case AnalyzedInformation::TuneOctDataDump:
        {
            const auto isScale = info.kind == AnalyzedInformation::TuneScaleDataDump;

            if (! isCurrent && info.number >= x48061_data::LibraryData::numTuneScales)
                return { nak };

            const auto target = isCurrent ? Target::current : (isScale ? Target::scale : Target::octave);
            // With tuning number 7F the target is current and the slot plays no part; otherwise
            // the number must match the fault's slot.
            const auto fault = takeFault (target, info.number);

            if (! refusesDump (fault))
            {
                const std::scoped_lock scoped (lock);

                if (isScale)
                    (isCurrent ? currentTuneScale : memory->getTuneScale (info.number)).setBlock (info.data.data(), info.data.size());
                else
                    (isCurrent ? currentTuneOct : memory->getTuneOct (info.number)).setBlock (info.data.data(), info.data.size());
            }

            // The kind is passed on, so an unrequested scale dump follows a scale and an octave
            // dump an octave; for the edit buffer it is slot 0.
            return withFault (fault, ack, message, nak, nextDump (info.kind, isCurrent ? -1 : info.number));
        }

        // A damaged message is refused only if its manufacturer and channel bytes were right,
        // since answer has let it through to here; others get no reply.
        case AnalyzedInformation::Broken:
            return { nak };

        // Messages of other kinds are met with silence, not with a refusal.
        default:
            return {};
    }
}
} // namespace x48061_midi
