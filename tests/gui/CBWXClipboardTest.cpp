#include "GuiTestSupport.h"

#include "data/clipboard/ProgramClipboardText.h"
#include "support/MessageLoop.h"
#include "ui/gui/programlist/CBWXClipboard.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>

namespace
{
/** The selections as other programs of the desktop set them: xclip owns
    one with a text, or nobody owns it. */
class Selections
{
public:
    Selections() : display (XOpenDisplay (nullptr)) {}
    ~Selections()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    bool isOpen() const noexcept { return display != nullptr; }

    /** xclip, another process, owns the selection ("clipboard" or
        "primary") with the text. */
    bool putWithXclip (const char* selection, const juce::String& text) const
    {
        clear (selection);
        // xclip stays behind to serve the selection; with the test's output
        // it would keep the test runner waiting after the test has ended.
        auto* xclip = ::popen (("xclip -selection " + juce::String (selection) + " -i > /dev/null 2>&1").toRawUTF8(), "w");

        if (xclip == nullptr)
            return false;

        const auto written = std::fwrite (text.toRawUTF8(), 1, text.getNumBytesAsUTF8(), xclip) == text.getNumBytesAsUTF8();
        const auto ended = ::pclose (xclip) == 0;
        return written && ended && test::runMessageLoopUntil ([this, selection] { return ownerOf (selection) != None; });
    }

    /** Nobody owns the selection, as when its owner has ended. */
    void clear (const char* selection) const
    {
        XSetSelectionOwner (display, atom (selection), None, CurrentTime);
        XSync (display, False);
    }

private:
    Atom atom (const char* selection) const
    {
        return XInternAtom (display, juce::String (selection).toUpperCase().toRawUTF8(), False);
    }

    ::Window ownerOf (const char* selection) const { return XGetSelectionOwner (display, atom (selection)); }

    Display* display;
};

juce::MemoryBlock container (const char* text)
{
    return { text, std::strlen (text) };
}

class CBWXClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (selections.isOpen()) << "the tests need a display"; }

    void TearDown() override
    {
        selections.clear ("clipboard");
        selections.clear ("primary");
    }

    Selections selections;
    CBWXClipboard clipboard;
};

TEST_F (CBWXClipboardTest, PasteReadsTheClipboardAndNeverThePrimarySelection)
{
    const auto program = container ("tsrnProg in the primary selection");
    ASSERT_TRUE (selections.putWithXclip ("primary", x48061_data::ProgramClipboardText::encode (program)));

    // A clipboard without an owner, and one with more text than any program.
    selections.clear ("clipboard");
    EXPECT_TRUE (clipboard.getData().isEmpty()) << "no owner";

    ASSERT_TRUE (selections.putWithXclip ("clipboard", juce::String::repeatedString ("a", 1024 * 1024)));
    EXPECT_TRUE (clipboard.getData().isEmpty()) << "a megabyte of text";

    // A program another program put on the clipboard is read.
    const auto copied = container ("tsrnProg on the clipboard");
    ASSERT_TRUE (selections.putWithXclip ("clipboard", x48061_data::ProgramClipboardText::encode (copied)));
    EXPECT_EQ (clipboard.getData(), copied);
}

TEST_F (CBWXClipboardTest, AProgramCopiedHereIsPastedHere)
{
    const auto copied = container ("tsrnProg copied by this program");
    clipboard.putData (copied);
    EXPECT_EQ (clipboard.getData(), copied);
    EXPECT_TRUE (clipboard.isDataAvailable());
}
} // namespace
