#include "ui/gui/window/MainComponent.h"

#include "ui/gui/window/ProgramPaneComponent.h"

namespace
{
const juce::Colour backgroundColour { 0x80262626 };
const juce::Colour tabColour { 0xffd3d3d3 };
} // namespace

MainComponent::MainComponent (const x48061_ui::MainWindowConnections& connections)
    : x48061_ui::MainWindowTarget (connections),
      header (connections.commandManager)
{
    addAndMakeVisible (header);

    // Sized, and holding the tabs, before the pages arrive: the first page
    // is then laid out once at its real size instead of first at none, and
    // the rows the program list makes for that height are not rebuilt for
    // one more parent taking them in.
    setSize (840, 520);
    addAndMakeVisible (tabs);

    tabs.setTabBarDepth (tabBarDepth);
    programPane = new ProgramPaneComponent (connections);
    tabs.addTab (juce::translate ("PROGRAM"), tabColour, programPane, true);
    tuningPane = new TuningPaneComponent (connections.commandManager);
    tabs.addTab (juce::translate ("MICROTUNING"), tabColour, tuningPane, true);
    tabs.setCurrentTabIndex (programPage);

    for (int i = 0; i < tabs.getNumTabs(); ++i)
        tabs.getTabbedButtonBar().getTabButton (i)->setLookAndFeel (&lookAndFeel);

    // The tuning editor learns when its page becomes current.
    tuningPane->getEditor().watchTabs (tabs.getTabbedButtonBar());

    // The program list learns when its tab becomes current.
    tabs.getTabbedButtonBar().addChangeListener (&programPane->getLeftPane().getProgramList());
}

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void MainComponent::resized()
{
    header.setBounds (0, 0, getWidth(), headerHeight);

    // The pages reach below the window's bottom edge by the header's height;
    // the program pane leaves that part out, the tuning page places its
    // parts at fixed positions.
    tabs.setBounds (0, headerHeight, getWidth(), getHeight());
}

void MainComponent::focusProgramList()
{
    if (tabs.getCurrentTabIndex() == programPage)
        programPane->getLeftPane().getProgramList().getListBox().grabKeyboardFocus();
}

std::vector<juce::Component*> MainComponent::getFocusOrder()
{
    std::vector<juce::Component*> order { &header.getWriteAllButton(), &header.getReceiveAllButton() };
    auto& tabBar = tabs.getTabbedButtonBar();

    for (int i = 0; i < tabBar.getNumTabs(); ++i)
        order.push_back (tabBar.getTabButton (i));

    const auto page = tabs.getCurrentTabIndex() == programPage ? programPane->getFocusOrder()
                                                                : tuningPane->getEditor().getFocusOrder();
    order.insert (order.end(), page.begin(), page.end());
    return order;
}
