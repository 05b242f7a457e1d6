/*
 * Imports Scala scale and keyboard map files. A scale goes from bounded bytes through
 * ScalaScaleParser and ScalaTuningConverter, with the map held in ScalaState, into the edit
 * buffer, the undo history and the library of the selected slot. A map is only parsed and kept in
 * ScalaState, so it has to be loaded before the scale it is meant for.
 */
#include "file/scala/ScalaDataImporter.h"

#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/text/CBWXResource.h"
#include "data/actions/SetTuneOctEditAction.h"
#include "data/actions/SetTuneScaleEditAction.h"
#include "data/actions/TransactionNames.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/FileResultCodes.h"
#include "file/scala/ScalaKeyboardMapParser.h"
#include "file/scala/ScalaScaleParser.h"
#include "file/scala/ScalaState.h"

namespace x48061_file
{
using x48061_data::SelectedTuningSlot;

int ScalaDataImporter::loadBytes (const juce::File& file, int tooLargeCode, std::vector<uint8_t>& bytes)
{
    juce::MemoryBlock block;

    switch (file::BoundedFileReader::read (file, maxFileBytes, block))
    {
        case file::BoundedFileReader::Outcome::read:
            bytes.assign (static_cast<const uint8_t*> (block.getData()), static_cast<const uint8_t*> (block.getData()) + block.getSize());
            return readNoError;
        case file::BoundedFileReader::Outcome::tooLarge:
            return tooLargeCode;
        // These outcomes all end as the open error below; only a file that is too large gets the
        // caller's code, since scale and map imports report different ones.
        case file::BoundedFileReader::Outcome::missing:
        case file::BoundedFileReader::Outcome::unreadable:
        case file::BoundedFileReader::Outcome::notRegularFile:
            break;
    }

    return readErrorOpenFile;
}

int ScalaDataImporter::read (const juce::File& file)
{
    // Cleared before anything can fail, so that a note about an earlier import does not outlive
    // this one.
    ScalaState::getInstance().setUnusedMap ({});
    std::vector<uint8_t> bytes;

    if (const auto loaded = loadBytes (file, readErrorFailedToImportScalaData, bytes); loaded != readNoError)
        return loaded;

    ScalaByteReader reader (std::move (bytes));
    const auto scale = ScalaScaleParser::parse (reader);

    if (! scale.has_value())
        return readErrorFailedToImportScalaData;

    // A map counts only for scales of its formal octave; any other scale
    // discards it. The linear map (size 0) fits every scale.
    auto& state = ScalaState::getInstance();
    const auto& map = state.getKeyboardMap();

    // A map with formal octave 7 is dropped for a scale of 12 notes, and both numbers are kept for
    // the note to the user.
    if (map.isInEffect() && ! map.isLinear() && scale->noteCount != map.formalOctave)
    {
        // Recorded before the reset, which would take the file name and the formal octave with it.
        state.setUnusedMap ({ map.mapFileName, map.formalOctave, scale->noteCount });
        state.resetMap();
    }

    // The map is a reference into the state, so a reset just above is seen here and the converter
    // gets a null map.
    const auto* mapInEffect = map.isInEffect() ? &map : nullptr;
    const auto slot = SelectedTuningSlot::getInstance().getSlot();

    if (slot < SelectedTuningSlot::numOctaveSlots)
    {
        // Converted in full before anything is applied, so a scale that does not convert leaves
        // the octave as it was.
        const auto entries = ScalaTuningConverter::toOctave (*scale, mapInEffect);

        if (! entries.has_value())
            return readErrorFailedToImportScalaData;

        applyToOctave (slot, *entries);
    }
    else
    {
        const auto entries = ScalaTuningConverter::toScale (*scale, mapInEffect);

        if (! entries.has_value())
            return readErrorFailedToImportScalaData;

        // User scales are counted from 0 here: with the scale slots starting at 6, selected slot 8
        // is user scale 2.
        applyToScale (slot - SelectedTuningSlot::firstScaleSlot, *entries);
    }

    return readNoError;
}

int ScalaDataImporter::readMap (const juce::File& file)
{
    std::vector<uint8_t> bytes;

    if (const auto loaded = loadBytes (file, readErrorFailedToImportMapData, bytes); loaded != readNoError)
        return loaded;

    ScalaByteReader reader (std::move (bytes));
    // Parsed into a copy, which replaces the map in effect only once the whole parse has
    // succeeded.
    auto map = ScalaState::getInstance().getKeyboardMap();

    if (! ScalaKeyboardMapParser::parse (reader, map))
        return readErrorFailedToImportMapData;

    map.mapFileName = file.getFileName();
    ScalaState::getInstance().getKeyboardMap() = map;
    return readNoError;
}

void ScalaDataImporter::resetMap()
{
    ScalaState::getInstance().resetMap();
}

juce::String ScalaDataImporter::getMapFileName()
{
    return ScalaState::getInstance().getMapFileName();
}

juce::String ScalaDataImporter::getUnusedMapNote()
{
    const auto& unused = ScalaState::getInstance().getUnusedMap();

    if (unused.fileName.isEmpty())
        return {};

    // The name last: a file name may hold the other placeholders.
    return CBWXResource::getInstance().getText ("ImportTuningMapNotUsed")
        .replace ("%d", juce::String (unused.formalOctave))
        .replace ("%n", juce::String (unused.scaleNotes))
        .replace ("%s", unused.fileName);
}

void ScalaDataImporter::applyToScale (int scaleSlot, const ScalaTuningConverter::ScaleEntries& entries)
{
    auto& current = x48061_data::CurrentTuneScaleData::getInstance();
    // The undo action is given only the slot number, so the imported entries have to be in the
    // edit buffer before it is performed.
    current.setEditBuffer (entries);

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneScale);
    undoManager.perform (new x48061_action::SetTuneScaleEditAction (scaleSlot));

    current.storeToLibrary (scaleSlot);
}

void ScalaDataImporter::applyToOctave (int octaveSlot, const ScalaTuningConverter::OctaveEntries& entries)
{
    auto& current = x48061_data::CurrentTuneOctData::getInstance();
    current.setEditBuffer (entries);

    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneOct);
    // The undo manager takes ownership of the action.
    undoManager.perform (new x48061_action::SetTuneOctEditAction (octaveSlot));

    current.storeToLibrary (octaveSlot);
}
} // namespace x48061_file
