/*
 * Owns the packs and looks them up by position; a wrong index yields the fallback pack without a
 * diagnostic line.
 */
#include "data/library/PresetLibrary.h"

namespace x48061_data
{
PresetData& PresetLibrary::getPreset (int index)
{
    if (index >= 0 && index < getNumPresets())
        return *presets[(size_t) index];

    return fallbackPreset;
}

const PresetData& PresetLibrary::getPreset (int index) const
{
    return const_cast<PresetLibrary*> (this)->getPreset (index);
}

void PresetLibrary::addPreset (const PresetData& preset)
{
    // Each copy has its own heap allocation, so references from getPreset() survive growth of the
    // vector, but not clear().
    presets.push_back (std::make_unique<PresetData> (preset));
}

void PresetLibrary::clear()
{
    presets.clear();
}
} // namespace x48061_data
