/*
 * Checks that ViewPreferences holds values in memory, falls back to the caller's default for names
 * never set, and can be swapped as the current object through setCurrent().
 */
#include "ui/preferences/ViewPreferences.h"

#include <gtest/gtest.h>

namespace
{
using x48061_preferences::ViewPreferences;

TEST (ViewPreferencesTest, ValuesInMemoryReadBackUnderAnyCaseAndMissingOnesGiveTheDefault)
{
    ViewPreferences preferences;

    EXPECT_TRUE (preferences.getBool ("AutoReceive", true));
    EXPECT_EQ (preferences.getInt ("ProgramListHeight", 7), 7);
    EXPECT_EQ (preferences.getString ("MidiInPort", "none"), "none");

    preferences.setBool ("AutoReceive", false);
    preferences.setInt ("ProgramListHeight", 35);
    preferences.setString ("MidiInPort", "tessarine MIDI 1");
    preferences.save();

    // Each default differs from the stored value, so a lookup that missed because of its case
    // would return true, 7 or "none" and fail here.
    EXPECT_FALSE (preferences.getBool ("autoreceive", true));
    EXPECT_EQ (preferences.getInt ("PROGRAMLISTHEIGHT", 7), 35);
    EXPECT_EQ (preferences.getString ("midiInPort", "none"), "tessarine MIDI 1");

    preferences.setBool ("AutoReceive", true);
    preferences.setString ("MidiInPort", {});
    EXPECT_TRUE (preferences.getBool ("AutoReceive", false));
    EXPECT_EQ (preferences.getString ("MidiInPort", "none"), "") << "an empty value is a value";
}

TEST (ViewPreferencesTest, TheViewsUseTheValuesHandedInUntilTheyAreTakenBack)
{
    ViewPreferences handedIn;
    handedIn.setInt ("ProgramListHeight", 40);

    // Taken before the swap, so that its address can show that nullptr brings back this same
    // object.
    auto& inMemory = ViewPreferences::getCurrent();
    ViewPreferences::setCurrent (&handedIn);
    EXPECT_EQ (&ViewPreferences::getCurrent(), &handedIn);
    EXPECT_EQ (ViewPreferences::getCurrent().getInt ("ProgramListHeight", 0), 40);

    // handedIn lives on the stack, so its pointer has to be withdrawn before the test ends.
    ViewPreferences::setCurrent (nullptr);
    EXPECT_EQ (&ViewPreferences::getCurrent(), &inMemory);
}
} // namespace
