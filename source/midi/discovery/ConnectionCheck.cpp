/*
 * Checks the connection to the synthesizer in stages and records a step with a verdict and advice
 * for each. start() judges the port lists and begins a device scan, deviceScanCompleted judges its
 * result, and runExchanges starts a session whose end arrives in exchangesFinished. Every path
 * ends in finishWithRestSkipped, which fills in the steps not reached. Steps are appended in the
 * order of their ids, and the skipping and the getters rely on that. A warning lets the check go
 * on; a failed step of the first two ends it.
 */
#include "midi/discovery/ConnectionCheck.h"

#include "midi/engine/BlockingMessageLoop.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/discovery/MidiDeviceScanner.h"
#include "midi/port/MidiServiceRegistry.h"

#include <algorithm>
#include <tuple>

namespace x48061_midi
{
namespace
{
using Step = ConnectionCheckStep;
using Id = ConnectionCheckStep::Id;
using Verdict = ConnectionCheckStep::Verdict;
using Result = midi::MidiCommunicationResult;

juce::StringArray namesOf (const std::vector<midi::MidiPortInfo>& ports)
{
    juce::StringArray names;

    for (const auto& port : ports)
        names.add (port.name);

    return names;
}

juce::String listText (const juce::StringArray& names)
{
    // The separator carries the inner quotes and the ends add the outer ones: A and B become "A",
    // "B".
    return names.isEmpty() ? Step::getText ("ConnectionCheckPortsNone") : "\"" + names.joinIntoString ("\", \"") + "\"";
}

juce::var arrayOf (const juce::StringArray& names)
{
    juce::Array<juce::var> items;

    for (const auto& name : names)
        items.add (name);

    return items;
}

/** Only the sequencer's own loop-back ports ("Midi Through"): nothing is connected. */
bool onlyThroughPorts (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    // all_of is also true for an empty list, so this test means something only after checkPorts
    // has ruled out missing inputs or outputs.
    const auto isThrough = [] (const juce::String& name) { return name.containsIgnoreCase ("Midi Through"); };
    return std::all_of (inputs.begin(), inputs.end(), isThrough) && std::all_of (outputs.begin(), outputs.end(), isThrough);
}

juce::String nameAt (const juce::StringArray& names, int index)
{
    // The ports may have changed since the scan, so an index may no longer fit the list. It is
    // then shown as a number: index 3 with two names gives 3.
    return juce::isPositiveAndBelow (index, names.size()) ? names[index] : juce::String (index);
}
} // namespace

ConnectionCheck::ConnectionCheck() = default;

ConnectionCheck::~ConnectionCheck()
{
    // The object is registered as a listener just while searching is set. Asking without creating
    // keeps the destructor from bringing a new manager to life.
    if (searching)
        if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
            manager->removeListener (this);
}

void ConnectionCheck::start()
{
    // One object makes one check: a second call, even after the end, does nothing.
    if (started)
        return;

    started = true;
    ownSteps.push_back (checkPorts());

    if (ownSteps.back().verdict == Verdict::failed)
    {
        finishWithRestSkipped (Result::failedToOpenDialog);
        return;
    }

    // A scan already under way is left to end; its end is ours too.
    searching = true;
    // The flag is set and the listener added before the scan starts, so its end cannot be missed:
    // deviceScanCompleted ignores calls while searching is false.
    auto& manager = midi::MidiDeviceManager::getInstance();
    manager.addListener (this);
    manager.startScan();
    changed();
}

// During the search there is no session yet, so only the flag is set. The scan runs to its end,
// and deviceScanCompleted acts on the flag then.
void ConnectionCheck::cancel()
{
    cancelRequested = true;

    if (session != nullptr)
        session->cancel();
}

void ConnectionCheck::runToCompletion()
{
    // With failed ports the check is finished when start returns, and the condition below already
    // holds.
    start();
    // Every step ends with a message (the scan's end, the thread's end), which wakes the loop.
    midi::BlockingMessageLoop::runUntil ([this] { return finished; });
}

ConnectionCheckStep ConnectionCheck::checkPorts() const
{
    const auto service = midi::MidiServiceRegistry::getActiveService();
    const auto inputs = namesOf (service->getInputPorts());
    const auto outputs = namesOf (service->getOutputPorts());
    const auto detail = Step::getText ("ConnectionCheckPortsList", { listText (inputs), listText (outputs) });
    const auto values = [&]
    {
        // The object is reference-counted, and the var returned here keeps it alive.
        auto* object = new juce::DynamicObject();
        object->setProperty ("inputs", arrayOf (inputs));
        object->setProperty ("outputs", arrayOf (outputs));
        return juce::var (object);
    }();

    if (inputs.isEmpty() || outputs.isEmpty())
        return Step::make (Id::ports, Verdict::failed, detail, Step::getText ("ConnectionCheckPortsMissingAdvice"), values);

    // Fixed port names are compared only when automatic scanning is off. The input is tested
    // first, so if both names are absent, just the input is reported. The match is exact,
    // including letter case.
    if (const auto& manager = midi::MidiDeviceManager::getInstance(); ! manager.isAutoScan())
    {
        for (const auto& [name, names, key] : { std::tuple { manager.getInputPortName(), inputs, "ConnectionCheckPortsNoInputNamed" },
                                                std::tuple { manager.getOutputPortName(), outputs, "ConnectionCheckPortsNoOutputNamed" } })
            if (! names.contains (name))
                return Step::make (Id::ports, Verdict::failed, Step::getText (key, { name }) + " " + detail,
                                   Step::getText ("ConnectionCheckPortsNamedAdvice"), values);
    }

    if (onlyThroughPorts (inputs, outputs))
        return Step::make (Id::ports, Verdict::warning, detail, Step::getText ("ConnectionCheckPortsOnlyThroughAdvice"), values);

    return Step::make (Id::ports, Verdict::ok, detail, Step::getText ("ConnectionCheckNothingToDo"), values);
}

void ConnectionCheck::deviceScanCompleted()
{
    // The manager may report scans this check did not wait for; those must not add a second search
    // step.
    if (! searching)
        return;

    searching = false;
    midi::MidiDeviceManager::getInstance().removeListener (this);
    ownSteps.push_back (judgeSearch());

    // Judged before the cancel flag, so a failed search ends with the timeout code even if the
    // user has cancelled meanwhile.
    if (ownSteps.back().verdict == Verdict::failed)
    {
        finishWithRestSkipped (Result::timeout);
        return;
    }

    if (cancelRequested)
    {
        finishWithRestSkipped (Result::canceled);
        return;
    }

    runExchanges();
}

ConnectionCheckStep ConnectionCheck::judgeSearch() const
{
    const auto& manager = midi::MidiDeviceManager::getInstance();
    auto& scanner = midi::MidiDeviceManager::getInstance().getScanner();
    const auto service = midi::MidiServiceRegistry::getActiveService();
    const auto timeoutText = juce::String (midi::MidiDeviceScanner::defaultTimeoutMs / 1000.0, 1);
    auto* values = new juce::DynamicObject();
    // The var shares the object with the raw pointer, so it keeps the pointer valid through each
    // return, and properties set later show up in it as well.
    const juce::var valuesVar (values);
    values->setProperty ("answered", scanner.isFound());

    if (! scanner.isFound())
    {
        // Silence fails the check only with automatic scanning. With named ports it is a warning,
        // and the exchanges still try those ports.
        if (manager.isAutoScan())
            return Step::make (Id::search, Verdict::failed, Step::getText ("ConnectionCheckSearchNone", { timeoutText }),
                               Step::getText ("ConnectionCheckSearchNoneAdvice"), valuesVar);

        return Step::make (Id::search, Verdict::warning, Step::getText ("ConnectionCheckSearchNoneNamed", { timeoutText }),
                           Step::getText ("ConnectionCheckSearchNoneNamedAdvice"), valuesVar);
    }

    const auto input = nameAt (namesOf (service->getInputPorts()), scanner.getFoundInput());
    const auto output = nameAt (namesOf (service->getOutputPorts()), scanner.getFoundOutput());
    const auto milliseconds = scanner.getReplyMs();
    values->setProperty ("input", input);
    values->setProperty ("output", output);
    values->setProperty ("ms", juce::roundToInt (milliseconds));

    // One differing index is enough: an answer on input 2 and output 1 with 2 and 0 chosen is a
    // warning, because the exchanges use the chosen ports.
    if (! manager.isAutoScan()
        && (scanner.getFoundInput() != manager.getInputPortIndex() || scanner.getFoundOutput() != manager.getOutputPortIndex()))
        return Step::make (Id::search, Verdict::warning, Step::getText ("ConnectionCheckSearchElsewhere", { input, output }),
                           Step::getText ("ConnectionCheckSearchElsewhereAdvice"), valuesVar);

    // Compared before rounding, and a time exactly at the limit is not slow.
    const auto slow = milliseconds > slowSearchMs;
    return Step::make (Id::search, slow ? Verdict::warning : Verdict::ok,
                       Step::getText ("ConnectionCheckSearchFound", { input, output, juce::String (juce::roundToInt (milliseconds)) }),
                       Step::getText (slow ? "ConnectionCheckSearchSlowAdvice" : "ConnectionCheckNothingToDo"), valuesVar);
}

void ConnectionCheck::runExchanges()
{
    // The check tries the ports as they are chosen now: ports opened earlier
    // (by another choice or scan) are opened again.
    midi::MidiDeviceManager::getInstance().closePorts();
    // The session works on this process by reference, so the process is made first. The callbacks
    // are set before start, so no early report is lost.
    process = std::make_unique<ConnectionCheckProcess>();
    session = std::make_unique<midi::MidiCommunicationSession> (*process);
    session->onStateChanged = [this] { changed(); };
    session->onFinished = [this] { exchangesFinished(); };
    session->start();
    changed();
}

void ConnectionCheck::exchangesFinished()
{
    if (session->hasPortFailure())
    {
        // No exchange took place, so the port failure is recorded under the identity step, the
        // first one after the search.
        ownSteps.push_back (Step::make (Id::identity, Verdict::failed, session->getPortFailureMessage(),
                                        Step::getText ("ConnectionCheckPortOpenAdvice")));
        finishWithRestSkipped (Result::failedToOpenDialog);
        return;
    }

    for (auto& step : process->getSteps())
        ownSteps.push_back (std::move (step));

    finishWithRestSkipped (session->getProcessResult());
}

// The number of steps so far is also the id of the next one. After failed ports the size is 1, so
// the ids from 1 on are added as skipped; with a full list nothing is added.
void ConnectionCheck::finishWithRestSkipped (int code)
{
    for (auto id = (int) ownSteps.size(); id < Step::numSteps; ++id)
        ownSteps.push_back (Step::makeSkipped ((Id) id));

    failureCode = code;
    // Set before changed(), because a listener may call getSteps there. While finished is false,
    // getSteps adds the process's steps, which ownSteps may already hold by now.
    finished = true;
    changed();

    if (onFinished != nullptr)
        onFinished();
}

void ConnectionCheck::changed()
{
    if (onChanged != nullptr)
        onChanged();
}

// The list covers every step at any time: own steps, then those of the running process, then
// placeholders with just their id set. Callers can show all rows from the start.
std::vector<ConnectionCheckStep> ConnectionCheck::getSteps() const
{
    auto steps = ownSteps;

    if (! finished && process != nullptr)
        for (auto& step : process->getSteps())
            steps.push_back (std::move (step));

    for (auto id = (int) steps.size(); id < Step::numSteps; ++id)
    {
        Step pending;
        pending.id = (Id) id;
        steps.push_back (pending);
    }

    return steps;
}

float ConnectionCheck::getProgress() const
{
    if (finished)
        return 1.0f;

    const auto firstSteps = 2.0f;
    const auto done = (float) ownSteps.size();

    // The port and search steps count as done once a session exists, and the process's progress is
    // spread over the rest. If numSteps were 6, a half-done process would give (2 + 0.5 * 4) / 6,
    // about 0.67. Before that, one judged step would give 1 / 6.
    if (session != nullptr && process != nullptr)
        return (firstSteps + process->getProgress() * (Step::numSteps - firstSteps)) / Step::numSteps;

    return done / Step::numSteps;
}

juce::String ConnectionCheck::getStatus() const
{
    // Decided by the result code and not by the verdicts, so a check that ended with warnings but
    // no error reads as finished.
    if (finished)
        return Step::getText (failureCode == Result::noError ? "ConnectionCheckFinished" : "ConnectionCheckFinishedFailed");

    if (searching)
        return Step::getText ("ConnectionCheckRunningSearch");

    // Before start, and after the search until the process exists, there is no process to ask, so
    // the text is empty.
    return process != nullptr ? process->getStatusMessage() : juce::String();
}
} // namespace x48061_midi
