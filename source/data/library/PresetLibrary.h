#pragma once

#include "data/library/Data.h"
#include "data/library/PresetData.h"

#include <memory>
#include <vector>

namespace x48061_data
{
/** The installed preset packs in the order they were added. */
class PresetLibrary : public data::Data
{
public:
    int getNumPresets() const noexcept { return (int) presets.size(); }

    /** The pack for 0 to count - 1, the fallback pack otherwise. */
    PresetData& getPreset (int index);
    const PresetData& getPreset (int index) const;

    void addPreset (const PresetData& preset);
    void clear();

private:
    std::vector<std::unique_ptr<PresetData>> presets;
    PresetData fallbackPreset;
};
} // namespace x48061_data
