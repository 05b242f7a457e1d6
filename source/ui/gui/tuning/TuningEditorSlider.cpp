#include "ui/gui/tuning/TuningEditorSlider.h"

#include "ui/tuning/NoteTextConverter.h"
#include "ui/tuning/TuningTextInputFilter.h"

namespace TuningEditor
{
using x48061_ui::NoteTextConverter;
using x48061_ui::TuningTextInputFilter;

Slider::Slider() = default;

void Slider::setRelativeNotes (bool relative)
{
    if (relativeNotes == relative)
        return;

    relativeNotes = relative;
    updateText();
}

double Slider::getValueFromText (const juce::String& text)
{
    const auto kind = ! showsNotes() ? TuningTextInputFilter::Kind::number
                      : relativeNotes ? TuningTextInputFilter::Kind::relativeNote
                                      : TuningTextInputFilter::Kind::absoluteNote;

    // A refused text leaves the value as it is; the text box then shows it again.
    if (text.isEmpty() || ! TuningTextInputFilter::accepts (text, kind))
        return getValue();

    return showsNotes() ? getNoteValueFromText (text) : juce::Slider::getValueFromText (text);
}

double Slider::getNoteValueFromText (const juce::String& text) const
{
    return NoteTextConverter::getValueFromText (text, relativeNotes ? NoteTextConverter::Mode::relative
                                                                    : NoteTextConverter::Mode::absolute);
}

juce::String Slider::getTextFromValue (double value)
{
    return showsNotes() ? getNoteTextFromValue (value) : juce::Slider::getTextFromValue (value);
}

juce::String Slider::getNoteTextFromValue (double value) const
{
    return NoteTextConverter::getTextFromValue (value, relativeNotes ? NoteTextConverter::Mode::relative
                                                                     : NoteTextConverter::Mode::absolute);
}

void Slider::mouseDown (const juce::MouseEvent& e)
{
    pressed = interactive;

    if (interactive)
        juce::Slider::mouseDown (e);
}

void Slider::mouseDrag (const juce::MouseEvent& e)
{
    if (! pressed)
        return;

    // The framework lets a plain click open the text box of the bar styles
    // only; the linear vertical style, whose text box covers it too, does the
    // same here.
    if (getSliderStyle() == LinearVertical && e.mouseWasClicked() && isTextBoxEditable())
        return;

    juce::Slider::mouseDrag (e);
}

void Slider::mouseUp (const juce::MouseEvent& e)
{
    if (std::exchange (pressed, false))
        juce::Slider::mouseUp (e);
}

void Slider::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (interactive)
        juce::Slider::mouseDoubleClick (e);
}

void Slider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (interactive)
        juce::Slider::mouseWheelMove (e, wheel);
}

void Slider::lookAndFeelChanged()
{
    juce::Slider::lookAndFeelChanged();

    // The framework hands the mouse from the text box to the slider for the
    // bar styles; the linear vertical style's text box covers the slider as
    // well, so it does the same.
    if (getSliderStyle() == LinearVertical)
    {
        if (auto* textBox = findTextBox())
        {
            textBox->addMouseListener (this, false);
            textBox->setMouseCursor (juce::MouseCursor::ParentCursor);
        }
    }
}

juce::Label* Slider::findTextBox() const
{
    for (auto* child : getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}

void Slider::valueChanged()
{
    listeners.callListeners ([this] (Listener& l) { l.sliderValueChanged (this); });
}

void Slider::startedDragging()
{
    listeners.callListeners ([this] (Listener& l) { l.sliderDragStarted (this); });
}

void Slider::stoppedDragging()
{
    listeners.callListeners ([this] (Listener& l) { l.sliderDragEnded (this); });
}
} // namespace TuningEditor
