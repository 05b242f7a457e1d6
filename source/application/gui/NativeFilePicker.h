#pragma once

#include "application/gui/FilePicker.h"

namespace application
{
/** Asks with the platform's own file dialog (zenity or kdialog on Linux where
    installed, JUCE's dialog otherwise), modally, without a starting folder:
    the platform decides where the dialog opens. */
class NativeFilePicker : public FilePicker
{
public:
    std::optional<juce::File> pick (const Request& request) override;
};
} // namespace application
