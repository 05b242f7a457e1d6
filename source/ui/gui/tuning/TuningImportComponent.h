#pragma once

#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The Scala import dialog (470 x 144): imports a keyboard map and a Scala
    scale into the selected user tuning, shows the name of the map in effect
    and clears it, and says why a scale import left the map out. The imports are the application's commands "Import Map"
    and "Import Scala", run by id through the given function, so the dialog
    does what the menu does. */
class TuningImportComponent : public juce::Component,
                              public juce::Button::Listener
{
public:
    static constexpr int width = 470;
    static constexpr int height = 144;

    using CommandRunner = std::function<void (int commandId)>;

    /** Nothing while another dialog is open. */
    static void showDialog (CommandRunner runCommand);

    explicit TuningImportComponent (CommandRunner runCommand);
    ~TuningImportComponent() override;

    juce::TextButton& getImportMapButton() noexcept { return importMapButton; }
    juce::TextButton& getClearMapButton() noexcept { return clearMapButton; }
    juce::TextButton& getImportScalaButton() noexcept { return importScalaButton; }
    juce::TextButton& getOkButton() noexcept { return okButton; }
    juce::Label& getMapFileLabel() noexcept { return mapFileLabel; }
    juce::Label& getMapNoteLabel() noexcept { return mapNoteLabel; }

    void paint (juce::Graphics& g) override;
    void buttonClicked (juce::Button* button) override;

private:
    void updateMapLabels (bool afterScalaImport);

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    CommandRunner runCommand;
    juce::Label mapTitle { {}, "Map File" };
    juce::TextButton importMapButton;
    juce::Label mapFileLabel;
    juce::TextButton clearMapButton;
    juce::Label scalaTitle { {}, "Scala File" };
    juce::TextButton importScalaButton;
    juce::Label mapNoteLabel;
    juce::TextButton okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TuningImportComponent)
};
