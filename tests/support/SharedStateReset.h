#pragma once

#include <gtest/gtest.h>

namespace test
{
/** Puts back what our code keeps for the whole process, as a fresh start has
    it: every singleton, deleted from the top layer down (the reverse of the
    order in which they are made), the active MIDI service and the device
    identifiers, the note states, the application-data folder, the factory
    pack, the translations (the preferences folder is PreferencesTestFolder's
    to put back). The test main installs it to reset before and after
    every test, so that no test sees what an earlier one left, whatever order
    the tests run in; a fixture whose own parts must go after the shared
    state (a virtual synthesizer behind open ports) calls resetAll itself at
    that point of its tear-down.

    A test executable that links the window side also resets that side's
    state (its singletons and the font state), before the rest: see
    WindowStateReset. */
class SharedStateReset : public ::testing::EmptyTestEventListener
{
public:
    static void resetAll();

    using LayerReset = void (*)();

    /** Makes the reset of a layer above the headless core part of every
        reset, run first. Returns true, for a static initialiser. */
    static bool addLayerAbove (LayerReset reset);

    void OnTestStart (const ::testing::TestInfo&) override { resetAll(); }
    void OnTestEnd (const ::testing::TestInfo&) override { resetAll(); }
};
} // namespace test
