#pragma once

#include "data/library/LibraryData.h"
#include "data/records/TuneScaleData.h"

namespace x48061_data
{
class CurrentTuneScaleData;

/** What sets the tune scale apart from the tune octave in the data model: its
    container tags, its information document, its library slots, its edit
    buffer and the sizes of its undo actions. */
struct TuneScaleTraits
{
    using Record = TuneScaleData;
    using Current = CurrentTuneScaleData;

    static constexpr const char* containerTag = "tsrnTunS";
    static constexpr const char* dataTag = "tsrnTunSD";
    static constexpr const char* informationTag = "tsrnTunSI";

    static constexpr const char* informationRootName = "tessarine_TuneScaleInformation";
    static constexpr const char* cantrelleVxRootName = "cantrellevx_TuneScaleInformation";
    static constexpr const char* cantrelleRootName = "cantrelle_TuneScaleInformation";

    static constexpr int dataActionSize = 868;
    static constexpr int editActionSize = 820;

    static Record& getLibrarySlot (LibraryData& library, int slot) { return library.getTuneScale (slot); }
};
} // namespace x48061_data
