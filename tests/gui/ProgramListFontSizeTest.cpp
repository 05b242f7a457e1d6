#include "ProgramListFixture.h"

#include "application/PreferencesData.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/gui/preferences/PreferencesDataUpdater.h"
#include "support/MessageLoop.h"
#include "ui/gui/fonts/FontLibrary.h"

#include <gtest/gtest.h>

namespace
{
using x48061_ui::ProgramListView;

/** The height of the light pixels (the strokes of a text on the dark list)
    in the left part of a picture. */
int inkHeight (const juce::Image& picture)
{
    int top = picture.getHeight();
    int bottom = -1;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < juce::jmin (picture.getWidth(), 130); ++x)
            if (picture.getPixelAt (x, y).getBrightness() > 0.7f)
            {
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
            }

    return bottom - top + 1;
}

/** A text as a cell of the list shows it in a font: white on black. */
juce::Image pictureOfText (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area)
{
    juce::Image picture (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (picture);
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::white);
    g.setFont (font);
    g.drawText (text, area.withZeroOrigin(), juce::Justification::centredLeft, false);
    return picture;
}

class ProgramListFontSizeTest : public test::ProgramListFixture
{
protected:
    /** Sets the list size as the preferences dialog's OK does. */
    void applyRowHeight (int height)
    {
        x48061_preferences::PreferencesData::getInstance().setInt (x48061_preferences::PreferencesKeys::programListHeight, height);
        x48061_preferences::PreferencesDataUpdater().applyListSizes();
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return getListBox().getRowHeight() == height; }));
        test::deliverPendingMessages();
    }
};

TEST_F (ProgramListFontSizeTest, TheMicrotuningColumnTakesTheFontOfEachNewListSize)
{
    openList();

    // The largest size, then the smallest, then sizes between.
    for (const auto height : { 40, 20, 35, 25 })
    {
        applyRowHeight (height);
        const auto font = ui::FontLibrary::getInstance().getFont ("ProgramListScaleSet");
        ASSERT_FLOAT_EQ (font.getHeight(), (float) (int) (height * 0.6));

        for (int row = 0; row < 4; ++row)
        {
            auto& box = cell (row, ProgramListView::microtuningColumn).getComboBox();
            const auto shown = box.createComponentSnapshot (box.getLocalBounds());
            const auto expected = pictureOfText (box.getText(), font, box.getLocalBounds());
            EXPECT_NEAR (inkHeight (shown), inkHeight (expected), 1) << "row height " << height << ", row " << row;
        }
    }
}
} // namespace
