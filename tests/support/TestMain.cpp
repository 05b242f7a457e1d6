#include "support/SharedStateReset.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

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

/** Points HOME at an empty temporary folder, and drops the XDG folders that
    would take precedence, before anything asks where the application data,
    the preferences or the preset packs are: no test can reach the user's own
    files, even one that forgets to redirect them. The runtime folder (port
    locks, the instance socket) is one of the test binary's own too, so test
    binaries running side by side never hold each other's ports. */
void useTemporaryHome (const juce::File& home)
{
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    for (const auto* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" })
        unsetenv (name);

    const auto runtime = home.getChildFile ("runtime");
    runtime.createDirectory();
    setenv ("XDG_RUNTIME_DIR", runtime.getFullPathName().toRawUTF8(), 1);
}
} // namespace

int main (int argc, char** argv)
{
    const test::TemporaryFolder home;
    useTemporaryHome (home.getFolder());

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    ::testing::UnitTest::GetInstance()->listeners().Append (new test::SharedStateReset());
    return RUN_ALL_TESTS();
}
