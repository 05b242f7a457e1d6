/*
 * Checks that simultaneous first calls to getInstance build one object and hand the same one to
 * all threads. The threads wait for a common start flag, announce themselves and then call; the
 * constructor lingers until all have announced themselves, which makes the calls overlap. Deleting
 * the instance at the end must leave none behind.
 */
#include "data/library/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
constexpr int numThreads = 8;

/** Its constructor stays open until every thread has asked for the instance
    (or a generous time has passed), so that all of them ask while none exists. */
class SlowlyBuiltSingleton : public Singleton<SlowlyBuiltSingleton>
{
public:
    static inline std::atomic<int> numAsking { 0 };
    static inline std::atomic<int> numConstructed { 0 };

private:
    // The constructor is private, so the base class needs friendship to create the object.
    friend class Singleton<SlowlyBuiltSingleton>;

    SlowlyBuiltSingleton()
    {
        ++numConstructed;
        // The limit keeps the test from hanging if some thread is not scheduled in time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (2);

        while (numAsking.load() < numThreads && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    }
};

TEST (SingletonTest, ThreadsAskingAtTheSameTimeGetOneInstance)
{
    std::atomic<bool> go { false };
    std::vector<SlowlyBuiltSingleton*> seen (numThreads, nullptr);
    std::vector<std::thread> threads;

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back ([&, i]
        {
            while (! go.load())
                std::this_thread::yield();

            // Must come before the call: the constructing thread would otherwise never be counted,
            // and the constructor would wait out its full two seconds.
            ++SlowlyBuiltSingleton::numAsking;
            // Each thread writes its own element of a vector sized beforehand, so no lock is
            // needed.
            seen[(size_t) i] = &SlowlyBuiltSingleton::getInstance();
        });

    go = true;

    // Joining makes the writes to seen visible here before they are read.
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (SlowlyBuiltSingleton::numConstructed.load(), 1);

    for (auto* instance : seen)
        EXPECT_EQ (instance, SlowlyBuiltSingleton::getInstanceWithoutCreating());

    SlowlyBuiltSingleton::deleteInstance();
    EXPECT_EQ (SlowlyBuiltSingleton::getInstanceWithoutCreating(), nullptr);
}
} // namespace
