#include "application/gui/NativeFilePicker.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace application
{
std::optional<juce::File> NativeFilePicker::pick (const Request& request)
{
    // JUCE moves the process into the dialog's starting folder before it runs
    // zenity; relative paths the program still meets (a later command line)
    // keep meaning what they meant before.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();

    juce::FileChooser chooser (request.title, {}, request.filter, true);
    const auto chosen = request.mode == Mode::save ? chooser.browseForFileToSave (true)
                                                   : chooser.browseForFileToOpen();
    workingFolder.setAsCurrentWorkingDirectory();

    if (! chosen || chooser.getResult() == juce::File())
        return std::nullopt;

    return chooser.getResult();
}
} // namespace application
