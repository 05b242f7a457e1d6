#pragma once

#include "ui/programlist/ProgramListControllerInterface.h"

namespace x48061_ui
{
/** Carries out what the program list asks for on the data center's library:
    the single selected program becomes the current program (which sends it to
    the synthesizer), and each drop is one undo transaction. */
class ProgramListController : public ui::ProgramListControllerInterface
{
public:
    void selectionChanged() override;
    void reselectCurrentProgram() override;
    void dragInsert (const std::vector<int>& newOrder) override;
    void dragCopy (const std::map<int, int>& map) override;
    void dragCopyPreset (const std::map<int, std::uint16_t>& map) override;
};
} // namespace x48061_ui
