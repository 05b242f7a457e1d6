/*
 * The form is built in the constructor and its values travel one way: from the controls into
 * information, when OK or Return calls pressOk. Until then the collected flag stays unset, which
 * lets PresetInformationDialog tell OK from other ways of closing with the same result. Layout
 * follows one grid, with labels at labelX and controls at controlX.
 */
#include "ui/gui/presets/PresetInformationEditComponent.h"

#include "ui/gui/window/FocusMark.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

namespace ui
{
namespace
{
constexpr int labelX = 24;
constexpr int controlX = 152;
constexpr int rowHeight = 24;
constexpr int textLabelWidth = 120;
constexpr int textEditorWidth = 288;
constexpr int sliderLabelWidth = 96;
constexpr int sliderWidth = 150;
constexpr int sliderTextBoxWidth = 80;
constexpr int sliderTextBoxHeight = 20;
constexpr int buttonY = 320;
constexpr int buttonWidth = 78;

struct TextRow
{
    const char* label;
    int y;
};

// The order must match the field constants: the constructor uses one index for the row, its label
// and its editor, and collect reads the editors by those constants. Rows are 40 apart, and the
// version and program count rows go on from 184 to 224 and 264.
constexpr TextRow textRows[] = {
    { "data ID", 24 },
    { "preset name", 64 },
    { "author", 104 },
    { "date", 144 },
    { "copyright", 184 },
};

constexpr int versionY = 224;
constexpr int programCountY = 264;
constexpr double maximumVersion = 1000.0;
constexpr double maximumProgramCount = 100.0;

// A field is white on the white dialog: its outline shows where it is.
const juce::Colour textFieldOutline { 0xff808080 };
} // namespace

PresetInformationEditComponent::PresetInformationEditComponent()
{
    setLookAndFeel (&lookAndFeel);
    setSize (width, height);

    // The dialog window gives the form the keyboard focus, which passes it on
    // to the first field (focusGained).
    setWantsKeyboardFocus (true);

    for (int field = 0; field < numTextFields; ++field)
    {
        const auto& row = textRows[field];
        addLabel (textLabels[(size_t) field], row.label, row.y, textLabelWidth);

        auto& editor = textEditors[(size_t) field];
        editor.setBounds (controlX, row.y, textEditorWidth, rowHeight);
        editor.setColour (juce::TextEditor::outlineColourId, textFieldOutline);
        // The shared look's white focused outline would hide the field being typed in.
        editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (ui::FocusMark::colour));
        // Escape reaches the window, which closes; Return presses OK.
        editor.setEscapeAndReturnKeysConsumed (false);
        // Capturing this is sound because the editor is a member and cannot outlive the form.
        editor.onReturnKey = [this] { pressOk(); };
        addAndMakeVisible (editor);
    }

    addLabel (versionLabel, "version", versionY, textLabelWidth);
    addSlider (versionSlider, maximumVersion, versionY);
    addLabel (programCountLabel, "Program  1 ~", programCountY, sliderLabelWidth);
    addSlider (programCountSlider, maximumProgramCount, programCountY);

    okButton.setBounds (272, buttonY, buttonWidth, rowHeight);
    cancelButton.setBounds (360, buttonY, buttonWidth, rowHeight);

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

PresetInformationEditComponent::~PresetInformationEditComponent()
{
    // Detaches the look, a member that is destroyed before the Component base.
    setLookAndFeel (nullptr);
}

void PresetInformationEditComponent::addLabel (juce::Label& label, const juce::String& text, int y, int labelWidth)
{
    label.setText (text, juce::dontSendNotification);
    label.setBounds (labelX, y, labelWidth, rowHeight);
    addAndMakeVisible (label);
}

void PresetInformationEditComponent::addSlider (juce::Slider& slider, double maximum, int y)
{
    slider.setSliderStyle (juce::Slider::IncDecButtons);
    slider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, sliderTextBoxWidth, sliderTextBoxHeight);
    // Whole numbers from 1 up to the maximum; the program count thus runs from 1 to 100 and cannot
    // be 0.
    slider.setRange (1.0, maximum, 1.0);
    slider.setValue (1.0, juce::dontSendNotification);
    slider.setBounds (controlX, y, sliderWidth, rowHeight);
    addAndMakeVisible (slider);
}

void PresetInformationEditComponent::focusGained (FocusChangeType)
{
    // The form itself has no use for the focus, so typing can start in the data ID field at once.
    textEditors[dataIdField].grabKeyboardFocus();
}

void PresetInformationEditComponent::buttonClicked (juce::Button* button)
{
    // Cancel closes without calling collect, so information keeps its earlier content.
    if (button == &okButton)
        pressOk();
    else if (button == &cancelButton)
        ModalDialogWindow::closeDialogOf (*this, cancelResult);
}

// Collecting has to come first: after the close, the dialog's caller checks hasCollected and takes
// the information.
void PresetInformationEditComponent::pressOk()
{
    collect();
    ModalDialogWindow::closeDialogOf (*this, okResult);
}

// The slider's text box is a Label among its children. Passing false to hideEditor keeps the typed
// text instead of discarding it, so typing 12 and pressing OK at once gives 12, not the former
// value.
void PresetInformationEditComponent::commitTypedValue (juce::Slider& slider)
{
    // A number still being typed into a slider's box counts as entered, also
    // when OK comes before the box has heard that it lost the focus.
    for (auto* child : slider.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child); box != nullptr && box->isBeingEdited())
            box->hideEditor (false);
}

void PresetInformationEditComponent::collect()
{
    // Both sliders are committed before any getValue below, which would otherwise return the
    // number from before the typing.
    commitTypedValue (versionSlider);
    commitTypedValue (programCountSlider);

    information.DataID = textEditors[dataIdField].getText();
    information.Name = textEditors[nameField].getText();
    information.Author = textEditors[authorField].getText();
    information.Date = textEditors[dateField].getText();
    information.Copyright = textEditors[copyrightField].getText();
    information.Version = juce::roundToInt (versionSlider.getValue());
    information.NumOfProg = juce::roundToInt (programCountSlider.getValue());
    // Set last, once all the fields have been filled.
    collected = true;
}
} // namespace ui
