#pragma once

#include "data/library/ListenerHolder.h"
#include "ui/gui/programlist/ProgramListItemComboBox.h"
#include "ui/gui/programlist/ProgramListItemLabel.h"
#include "ui/gui/programlist/ProgramListItemMouseListener.h"

/** The cell component of the NAME and MICROTUNING columns: shows either the
    name label or the microtuning drop-down, and hands mouse presses, drags
    and releases on either to its mouse listeners with its row. */
class ProgramListItemComponentWrapper : public juce::Component
{
public:
    enum class Shows
    {
        name,
        microtuning
    };

    ProgramListItemComponentWrapper();

    void setRow (int newRow, bool isSelected);
    int getRow() const noexcept { return row; }
    void show (Shows what);

    ProgramListItemLabel& getLabel() noexcept { return label; }
    ProgramListItemComboBox& getComboBox() noexcept { return comboBox; }

    /** Adds a listener once; adding it again does nothing. */
    void addItemMouseListener (ProgramListItemMouseListener* listener) { itemListeners.addListener (listener); }
    void removeItemMouseListener (ProgramListItemMouseListener* listener) { itemListeners.removeListener (listener); }

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

private:
    static constexpr int comboBoxWidth = 160;

    ProgramListItemLabel label;
    ProgramListItemComboBox comboBox;
    ListenerHolder<ProgramListItemMouseListener> itemListeners;
    int row = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListItemComponentWrapper)
};
