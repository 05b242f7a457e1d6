#pragma once

#include <atomic>

namespace x48061_midi
{
/** How long each exchange waits for the synthesizer's reply, in milliseconds.
    Only tests shorten them, through ScopedShorteningForTesting, so that failure
    scenarios that take half a minute on the wire run in a moment. */
class ExchangeTimeouts
{
public:
    static constexpr int defaultInquiryMs = 3000;
    static constexpr int defaultReceiveMs = 5000;
    static constexpr int defaultTransmitMs = 3000;
    static constexpr int defaultCurrentTransmitMs = 5000;

    static int getInquiryMs() noexcept { return scaled (defaultInquiryMs); }
    static int getReceiveMs() noexcept { return scaled (defaultReceiveMs); }
    static int getTransmitMs() noexcept { return scaled (defaultTransmitMs); }
    static int getCurrentTransmitMs() noexcept { return scaled (defaultCurrentTransmitMs); }

    /** Test hook: while it lives, every timeout is divided by the divisor. */
    class ScopedShorteningForTesting
    {
    public:
        explicit ScopedShorteningForTesting (int divisor) noexcept : previous (timeoutDivisor.exchange (divisor)) {}
        ~ScopedShorteningForTesting() { timeoutDivisor.store (previous); }

        ScopedShorteningForTesting (const ScopedShorteningForTesting&) = delete;
        ScopedShorteningForTesting& operator= (const ScopedShorteningForTesting&) = delete;

    private:
        int previous;
    };

private:
    ExchangeTimeouts() = delete;

    static int scaled (int milliseconds) noexcept
    {
        const auto divisor = timeoutDivisor.load();
        return divisor > 1 ? milliseconds / divisor : milliseconds;
    }

    static inline std::atomic<int> timeoutDivisor { 1 };
};
} // namespace x48061_midi
