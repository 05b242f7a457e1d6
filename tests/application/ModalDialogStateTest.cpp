/*
 * Checks that nested modal scopes share one open state, which only the outermost scope sets and
 * clears, and that observers hear of a change later, through the message loop. The state is a
 * singleton, so the fixture registers its observer before each test and resets the shared state
 * after it. The observer stores what isOpen() says at the moment of the call, and the tests
 * compare that list once pending messages have been delivered.
 */
#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"

#include <gtest/gtest.h>

namespace
{
class CountingObserver : public ui::ModalDialogStateObserver
{
public:
    void modalDialogStateChanged() override { states.push_back (ui::ModalDialogState::getInstance().isOpen()); }

    std::vector<bool> states;
};

class ModalDialogStateTest : public ::testing::Test
{
protected:
    void SetUp() override { ui::ModalDialogState::getInstance().addListener (&observer); }
    // The observer goes with the fixture.
    void TearDown() override { test::SharedStateReset::resetAll(); }

    CountingObserver observer;
};

TEST_F (ModalDialogStateTest, OnlyTheOutermostScopeOwnsTheDialogState)
{
    auto& state = ui::ModalDialogState::getInstance();
    EXPECT_FALSE (state.isOpen());

    {
        ui::ModalDialogScope outer;
        EXPECT_TRUE (outer.ownsDialogState());
        EXPECT_TRUE (state.isOpen());

        {
            ui::ModalDialogScope inner;
            EXPECT_FALSE (inner.ownsDialogState()) << "a second dialog must not open";
        }

        EXPECT_TRUE (state.isOpen()) << "a scope that does not own the state leaves it alone";
    }

    EXPECT_FALSE (state.isOpen());
}

TEST_F (ModalDialogStateTest, ObserversHearOfEachChangeAsynchronously)
{
    auto& state = ui::ModalDialogState::getInstance();

    state.setOpen (true);
    EXPECT_TRUE (observer.states.empty());
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (observer.states, (std::vector<bool> { true }));

    state.setOpen (true);
    // Delivering here gives a wrongly sent message the chance to arrive; it would add a second
    // true to the list.
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (observer.states.size(), 1u) << "setting the same state is no change";

    state.setOpen (false);
    ASSERT_TRUE (test::deliverPendingMessages());
    EXPECT_EQ (observer.states, (std::vector<bool> { true, false }));
}
} // namespace
