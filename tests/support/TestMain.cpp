#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** One JUCE initialisation for the whole test binary, so that the message
    manager, timers and asynchronous updates work as in the application. */
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }

    void TearDown() override
    {
        juce::DeletedAtShutdown::deleteAll();
        juce.reset();
    }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}
