#include "midi/engine/ExchangeRetries.h"

#include "midi/engine/MidiCommunicationResult.h"

namespace x48061_midi
{
int ExchangeRetries::run (int retries, const std::function<bool()>& isCanceled, const std::function<int()>& attempt,
                          const RetryNotice& onRetry)
{
    for (auto budget = retries;; --budget)
    {
        const auto result = attempt();

        // A port that is gone or refuses to send stays so: trying again only
        // delays the message that says so.
        if (result == midi::MidiCommunicationResult::noError || result == midi::MidiCommunicationResult::canceled
            || midi::MidiCommunicationResult::isPortFailure (result) || budget == 0)
            return result;

        if (isCanceled())
            return midi::MidiCommunicationResult::canceled;

        if (onRetry != nullptr)
            onRetry (result, retries - budget + 2, retries + 1);
    }
}
} // namespace x48061_midi
