#include "ColourContrast.h"
#include "GuiTestSupport.h"
#include "ProgramListFixture.h"

#include "support/MessageLoop.h"
#include "ui/gui/programlist/ProgramListColours.h"

#include <gtest/gtest.h>

namespace
{
using juce::ModifierKeys;
using x48061_ui::ProgramListView;

class ProgramListDragFeedbackTest : public test::ProgramListFixture
{
protected:
    /** The picture that follows the mouse: the one child of the list that
        is neither the list box nor the marks. */
    juce::Component* findDragPicture()
    {
        for (auto* child : list->getChildren())
            if (child != &getListBox() && child != &list->getDragMarks() && child->isVisible())
                return child;

        return nullptr;
    }

    /** Presses on a cell and drags, without releasing, to a point of the list
        box. */
    void dragAndHold (int row, int columnId, juce::Point<int> to, ModifierKeys keys)
    {
        auto& listBox = getListBox();
        const auto held = keys.withFlags (ModifierKeys::leftButtonModifier);
        const auto start = cellPoint (row, columnId);
        test::sendMouse (listBox, start, keys);
        test::sendMouse (listBox, start, held);

        for (int step = 1; step <= 6; ++step)
            test::sendMouse (listBox, start + (to - start) * step / 6, held);
    }

    void releaseOutside()
    {
        test::sendMouse (getListBox(), { 100, -200 }, ModifierKeys (ModifierKeys::leftButtonModifier));
        test::sendMouse (getListBox(), { 100, -200 }, {});
        ModifierKeys::currentModifiers = {};

        // The picture of a drag lives a moment longer; the next drag can
        // start only then.
        ASSERT_TRUE (test::runMessageLoopUntil ([this] { return ! list->isDragAndDropActive(); }));
    }
};

TEST_F (ProgramListDragFeedbackTest, TheMarksLieAboveAPictureOfEveryDraggedRow)
{
    struct Case
    {
        const char* what;
        int columnId; // where the drag starts: a cell with or without a component
        bool ctrl;
    };

    const Case cases[] = {
        { "move from a name", ProgramListView::nameColumn, false },
        { "move from a wave", ProgramListView::vco1WaveColumn, false },
        { "move from a tuning", ProgramListView::microtuningColumn, false },
        { "copy from a name", ProgramListView::nameColumn, true },
    };

    openList();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        click (3, ProgramListView::numberColumn);
        click (5, ProgramListView::numberColumn, ModifierKeys::shiftModifier);
        ASSERT_EQ (test::selection(), (std::vector<int> { 3, 4, 5 }));

        // From the middle row to the middle of row 8, a little above it.
        auto target = cellPoint (8, c.columnId);
        target.y -= 4;
        dragAndHold (4, c.columnId, target, c.ctrl ? ModifierKeys (ModifierKeys::ctrlModifier) : ModifierKeys());
        ASSERT_TRUE (list->isDragAndDropActive());
        test::deliverPendingMessages();
        ASSERT_TRUE (getListBox().isDragging());

        auto* picture = findDragPicture();
        ASSERT_NE (picture, nullptr);
        EXPECT_EQ (picture->getHeight(), 3 * rowHeight) << "all three rows";
        EXPECT_GE (picture->getWidth(), getListBox().getHeader().getColumnPosition (ProgramListView::microtuningColumn - 1).getRight() - 1);

        // The picture lies where the mark is; the mark is still seen.
        const auto mark = list->getDragMarks().getMarkArea();
        ASSERT_FALSE (mark.isEmpty());
        EXPECT_EQ (mark.getY(), getListBox().getRowPosition (8, true).getY());
        const auto covered = mark.getIntersection (picture->getBounds());
        ASSERT_FALSE (covered.isEmpty());

        const auto shown = window->createComponentSnapshot (window->getLocalBounds());
        const auto inWindow = window->getLocalArea (list, covered);
        const auto expected = c.ctrl ? ProgramListColours::copyTarget : ProgramListColours::insertMarker;

        for (int x = inWindow.getX(); x < inWindow.getRight(); x += 7)
            ASSERT_EQ (shown.getPixelAt (x, inWindow.getY()).getARGB(), expected) << x;

        test::writeSnapshot (*window, juce::String ("ProgramListDrag ") + c.what);
        releaseOutside();
        EXPECT_FALSE (getListBox().isDragging());
        EXPECT_TRUE (list->getDragMarks().getMarkArea().isEmpty());
    }
}

TEST_F (ProgramListDragFeedbackTest, TheMarksStandOutOnEveryRowColour)
{
    const auto black = juce::Colour (ProgramListColours::listBackground);
    const auto selectedRow = black.overlaidWith (juce::Colour (ProgramListColours::rowHighlight));

    for (const auto mark : { ProgramListColours::copyTarget, ProgramListColours::insertMarker })
    {
        EXPECT_GE (test::contrastRatio (juce::Colour (mark), black), 4.5);
        EXPECT_GE (test::contrastRatio (juce::Colour (mark), selectedRow), 4.5);
    }
}
} // namespace
