/*
 * Checks that installing the Japanese translation changes JUCE's own menu texts, while texts
 * without an entry come back unchanged.
 */
#include "application/JapaneseUiTranslation.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
TEST (JapaneseUiTranslationTest, TranslatesTheLibrarysOwnTextsAndLeavesOthers)
{
    x48061_application::JapaneseUiTranslation::install();

    EXPECT_EQ (TRANS ("Cut"), juce::String::fromUTF8 ("カット"));
    EXPECT_EQ (TRANS ("Delete"), juce::String::fromUTF8 ("クリア"));
    EXPECT_EQ (TRANS ("Select All"), juce::String::fromUTF8 ("すべてを選択"));
    EXPECT_EQ (TRANS ("OK"), "OK");
    EXPECT_EQ (TRANS ("PROGRAM"), "PROGRAM");

    // The mappings belong to the whole process, so they are removed for later tests.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
    EXPECT_EQ (TRANS ("Cut"), "Cut");
}
} // namespace
