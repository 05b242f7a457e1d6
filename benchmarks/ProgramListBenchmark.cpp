#include "ui/gui/fonts/FontLibrary.h"
#include "data/library/DataCenter.h"
#include "ui/programlist/ProgramListController.h"
#include "ui/gui/programlist/ProgramListComponent.h"
#include "ui/gui/programlist/ProgramListLookAndFeel.h"
#include "ui/gui/programlist/ProgramListView.h"

#include <benchmark/benchmark.h>

namespace
{
/** The named fonts, registered before the list's parts look theirs up as
    they are made. */
struct NamedFontsRegistered
{
    NamedFontsRegistered() { ui::FontLibrary::getInstance().registerNamedFonts(); }
};

/** The program list as the PROGRAM tab shows it (840 x 330, rows 25 high),
    drawn into an image instead of a window. */
struct ProgramListBench
{
    ProgramListBench()
    {
        list.setLookAndFeel (&lookAndFeel);
        list.setHeaderHeight (28);
        list.setRowHeight (25);
        list.setSize (840, 330);
        fillLibrary (0);
        list.dataChanged();
    }

    ~ProgramListBench() { list.setLookAndFeel (nullptr); }

    static void fillLibrary (int variant)
    {
        auto& library = x48061_data::DataCenter::getInstance().getLibrary();

        for (int i = 0; i < 100; ++i)
        {
            auto& program = library.getProgram (i);
            auto block = program.getBlock();
            block[30] = (uint8_t) (((i + variant) % 3) << 6);
            block[31] = (uint8_t) (((i + variant + 1) % 3) << 6);
            block[42] = (uint8_t) ((i + variant) % 79);
            block[38] = (uint8_t) ((i + variant) % 23);
            program.setBlock (block.data(), block.size());
            program.setName ("Program " + juce::String (i + variant));
        }
    }

    void paintVisibleRows()
    {
        juce::Graphics g (image);
        list.paintEntireComponent (g, true);
    }

    NamedFontsRegistered fonts;
    x48061_ui::ProgramListView view;
    x48061_ui::ProgramListController controller;
    x48061_ui::ProgramListLookAndFeel lookAndFeel;
    ProgramListComponent list { view, controller };
    juce::Image image { juce::Image::ARGB, 840, 330, true };
};
} // namespace

// Scrolling repaints the visible rows with their cell components.
static void programListPaintVisibleRows (benchmark::State& state)
{
    ProgramListBench bench;

    for (auto _ : state)
        bench.paintVisibleRows();
}
BENCHMARK (programListPaintVisibleRows)->Unit (benchmark::kMillisecond);

// After "Receive all" every row changes: the list refreshes its content (the
// cells of the rows on screen) and repaints what is visible.
static void programListRefreshAfterReceiveAll (benchmark::State& state)
{
    ProgramListBench bench;
    int variant = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        ProgramListBench::fillLibrary (++variant);
        state.ResumeTiming();

        bench.list.dataChanged();
        bench.paintVisibleRows();
    }
}
BENCHMARK (programListRefreshAfterReceiveAll)->Unit (benchmark::kMillisecond);

// The same, then scrolling page by page to the end so that every one of the
// 100 rows is refreshed and drawn.
static void programListRefreshAndDrawEveryRow (benchmark::State& state)
{
    ProgramListBench bench;
    auto& listBox = bench.list.getListBox();
    int variant = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        ProgramListBench::fillLibrary (++variant);
        listBox.scrollToEnsureRowIsOnscreen (0);
        state.ResumeTiming();

        bench.list.dataChanged();

        for (int row = 0; row < 100; row += listBox.getNumRowsOnScreen())
        {
            listBox.getViewport()->setViewPosition (0, row * listBox.getRowHeight());
            bench.paintVisibleRows();
        }
    }
}
BENCHMARK (programListRefreshAndDrawEveryRow)->Unit (benchmark::kMillisecond);
