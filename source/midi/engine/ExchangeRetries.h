#pragma once

#include <functional>

namespace x48061_midi
{
/** Repeats one record's exchange while its answer is refused, lost or broken,
    up to a retry budget: asking for a record again and sending it again are
    both safe. A port failure is not retried. A cancel is honoured between
    attempts, never inside one. */
class ExchangeRetries
{
public:
    static constexpr int programRetries = 5;
    static constexpr int tuningRetries = 3;

    /** Told before an attempt that follows a failed one: the failed attempt's
        code, the number of the attempt about to start (from 2) and of all
        attempts the budget allows. */
    using RetryNotice = std::function<void (int code, int attempt, int attempts)>;

    /** The code of the last attempt (0 on success), or the cancel code when
        the process was canceled before an attempt that would have followed. */
    static int run (int retries, const std::function<bool()>& isCanceled, const std::function<int()>& attempt,
                    const RetryNotice& onRetry);

private:
    ExchangeRetries() = delete;
};
} // namespace x48061_midi
