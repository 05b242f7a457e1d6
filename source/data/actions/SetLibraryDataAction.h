#pragma once

#include "data/actions/LibraryAction.h"

#include <memory>

namespace x48061_action
{
/** Replaces the whole library (100 programs, 6 scales, 6 octaves) with a
    given one, as after receiving everything from the synthesizer. */
class SetLibraryDataAction : public LibraryAction
{
public:
    explicit SetLibraryDataAction (const x48061_data::LibraryData& newLibrary)
        : newLibrary (std::make_unique<x48061_data::LibraryData> (newLibrary))
    {
    }

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 107504; }

private:
    const std::unique_ptr<x48061_data::LibraryData> newLibrary;
    std::unique_ptr<x48061_data::LibraryData> backup;
};
} // namespace x48061_action
