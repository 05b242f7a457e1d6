#pragma once

#include "data/library/LibraryData.h"
#include "data/library/PresetLibrary.h"
#include "data/library/Singleton.h"

namespace x48061_data
{
/** The one owner of all sound data: the user's library and the installed
    preset packs. */
class DataCenter : public Singleton<DataCenter>
{
public:
    LibraryData& getLibrary() noexcept { return library; }
    PresetLibrary& getPresetLibrary() noexcept { return presetLibrary; }

private:
    friend class Singleton<DataCenter>;
    DataCenter() = default;

    LibraryData library;
    PresetLibrary presetLibrary;
};
} // namespace x48061_data
