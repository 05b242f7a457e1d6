#include "GuiTestSupport.h"

#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AboutComponent.h"
#include "ui/gui/dialogs/AboutDialog.h"

#include <gtest/gtest.h>

namespace
{
/** A stand-in for the splash picture: a dark panel with a bright band, and
    a light strip along the bottom where the black texts go. */
juce::Image makeStandInSplash()
{
    // Half the size of the box. The band at rows 80 to 119 lands on rows 160 to 239 once scaled,
    // so the pixel at (300, 200) has its colour only if the picture was enlarged.
    juce::Image image (juce::Image::RGB, 300, 200, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff202830));
    g.setColour (juce::Colour (0xffe0a040));
    g.fillRect (0, 80, 300, 40);
    g.setColour (juce::Colour (0xffe8e8e8));
    g.fillRect (0, 180, 300, 20);
    return image;
}

class AboutDialogTest : public ::testing::Test
{
protected:
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
};

TEST_F (AboutDialogTest, ShowsTheSplashWithVersionAndRightsNotice)
{
    AboutComponent about (makeStandInSplash());

    EXPECT_EQ (about.getBounds(), juce::Rectangle<int> (0, 0, 600, 400));
    EXPECT_EQ (about.getVersionLabel().getText(), "version: 1.2.0");
    // Ends 10 pixels from the right edge (344 + 246 = 590). The rights notice ends at 296, so the
    // two labels do not overlap.
    EXPECT_EQ (about.getVersionLabel().getBounds(), juce::Rectangle<int> (344, 368, 246, 24));
    EXPECT_EQ (about.getVersionLabel().getJustificationType(), juce::Justification::centredRight);
    EXPECT_FLOAT_EQ (about.getVersionLabel().getFont().getHeight(), 15.0f);
    EXPECT_EQ (about.getRightsLabel().getBounds(), juce::Rectangle<int> (16, 368, 280, 24));
    EXPECT_TRUE (about.getRightsLabel().getText().contains ("VELM"));

    const auto picture = about.createComponentSnapshot (about.getLocalBounds());
    EXPECT_EQ (picture.getPixelAt (300, 10), juce::Colour (0xff202830)) << "the splash fills the box";
    EXPECT_EQ (picture.getPixelAt (300, 200), juce::Colour (0xffe0a040)) << "scaled to 600 x 400";
}

TEST_F (AboutDialogTest, WithoutASplashTheBoxIsWhite)
{
    // An empty image stands for a splash that could not be loaded.
    AboutComponent about ({});
    const auto picture = about.createComponentSnapshot (about.getLocalBounds());

    EXPECT_EQ (picture.getPixelAt (300, 200), juce::Colour (juce::Colours::white));
    EXPECT_EQ (picture.getPixelAt (5, 5), juce::Colour (juce::Colours::white));
}

TEST_F (AboutDialogTest, ClosesOnEscapeAndOnAClickAnywhere)
{
    // The last point lies inside the version label, so a click on a child component has to close
    // the box as well.
    const std::pair<const char*, std::function<void (AboutComponent&)>> closers[] = {
        { "Escape", [] (AboutComponent& about) { test::pressKey (about, juce::KeyPress (juce::KeyPress::escapeKey)); } },
        { "click on the picture", [] (AboutComponent& about) { test::click (about, { 300, 150 }); } },
        { "click on the version", [] (AboutComponent& about) { test::click (about, { 500, 380 }); } },
    };

    for (const auto& [what, close] : closers)
    {
        // The name is captured with an initialiser because C++17 lambdas can't capture structured
        // bindings directly.
        const test::ModalDialogDriver driver ([&, close = close] (juce::ResizableWindow& window)
        {
            EXPECT_EQ (window.getName(), "About");
            EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 600);
            test::writeSnapshot (window, "about-box");
            close (test::contentOf<AboutComponent> (window));
        });

        ui::AboutDialog::show (makeStandInSplash());

        EXPECT_TRUE (driver.hasActed()) << what;
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen()) << what;
    }
}

TEST_F (AboutDialogTest, NothingHappensWhileAnotherDialogIsOpen)
{
    const ui::ModalDialogScope otherDialog;
    // Closes the window if one opens after all, so a failure ends in the check below and not in a
    // test that waits forever.
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window) { window.exitModalState (0); });

    ui::AboutDialog::show ({});

    EXPECT_FALSE (driver.hasActed());
}
} // namespace
