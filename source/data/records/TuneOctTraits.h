#pragma once

#include "data/library/LibraryData.h"
#include "data/records/TuneOctData.h"

namespace x48061_data
{
class CurrentTuneOctData;

/** What sets the tune octave apart from the tune scale in the data model: its
    container tags, its information document, its library slots, its edit
    buffer and the sizes of its undo actions. */
struct TuneOctTraits
{
    using Record = TuneOctData;
    using Current = CurrentTuneOctData;

    static constexpr const char* containerTag = "tsrnTunO";
    static constexpr const char* dataTag = "tsrnTunOD";
    static constexpr const char* informationTag = "tsrnTunOI";

    static constexpr const char* informationRootName = "tessarine_TuneOctInformation";
    static constexpr const char* cantrelleVxRootName = "cantrellevx_TuneOctInformation";
    static constexpr const char* cantrelleRootName = "cantrelle_TuneOctInformation";

    static constexpr int dataActionSize = 180;
    static constexpr int editActionSize = 128;

    static Record& getLibrarySlot (LibraryData& library, int slot) { return library.getTuneOct (slot); }
};
} // namespace x48061_data
