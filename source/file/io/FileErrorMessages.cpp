/*
 * Turns a numeric result code into text in two steps: the code is an index into a fixed table of
 * keys, and the key is then looked up in the text resource. The overloads that take a file build
 * on the plain ones and append its path. Both tables are positional, so their order has to match
 * the numbering of the result codes.
 */
#include "file/io/FileErrorMessages.h"

#include "data/text/CBWXResource.h"
#include "file/io/FileResultCodes.h"

namespace x48061_file
{
namespace
{
// Function-local statics: built once, on first use, safely across threads.
const juce::StringArray& readKeys()
{
    // The position is the code: "ReadErrorNoError" is 0, "ReadErrorOpenFile" 1 and
    // "ReadErrorReadData" 11. A key inserted midway shifts the text of every later code.
    static const juce::StringArray keys {
        "ReadErrorNoError",
        "ReadErrorOpenFile",
        "ReadErrorInvalidType",
        "ReadErrorInvalidType1",
        "ReadErrorInvalidType2",
        "ReadErrorInvalidType3",
        "ReadErrorInvalidType4",
        "ReadErrorInvalidType5",
        "ReadErrorInvalidType6",
        "ReadErrorInvalidType7",
        "ReadErrorInvalidType8",
        "ReadErrorReadData",
        "ReadErrorInvalidProgramNumber",
        "ReadErrorDifferentTargetDevice",
        "ReadErrorFailedToUncompressZipFile",
        "ReadErrorFailedToParseXmlDocument",
        "ReadErrorInvalidXmlDocument",
        "ReadErrorProgramDataMissing",
        "ReadErrorTuneScaleDataMissing",
        "ReadErrorTuneOctDataMissing",
        "ReadErrorScalaDataMissing",
        "ReadErrorPresetInformationMissing",
        "ReadErrorFailedToReadProgramBinary",
        "ReadErrorFailedToReadTuneScaleBinary",
        "ReadErrorFailedToReadTuneOctBinary",
        "ReadErrorFailedToReadProgramInformation",
        "ReadErrorFailedToReadTuneScaleInformation",
        "ReadErrorFailedToReadTuneOctInformation",
        "ReadErrorFailedToReadPresetInformation",
        "ReadErrorFailedToImportPresetData",
        "ReadErrorFailedToImportScalaData",
        "ReadErrorFailedToImportMapData",
    };
    // Catches a missing or surplus key in debug builds only; two swapped keys pass unnoticed.
    jassert (keys.size() == numReadResultCodes);
    return keys;
}

const juce::StringArray& writeKeys()
{
    // Indexed the same way: FileReplacer's result 1, a read-only target, gives
    // "WriteErrorDeleteFile".
    static const juce::StringArray keys {
        "WriteErrorNoError",
        "WriteErrorDeleteFile",
        "WriteErrorOpenFile",
        "WriteErrorWriteData",
    };
    jassert (keys.size() == numWriteResultCodes);
    return keys;
}

juce::String textOf (const juce::String& key)
{
    return CBWXResource::getInstance().getText (key);
}

juce::String naming (const juce::String& message, const juce::File& file)
{
    return message + "\n\"" + file.getFullPathName() + "\"";
}
} // namespace

juce::String FileErrorMessages::getReadErrorKey (int code)
{
    // No range check is needed, as StringArray's operator[] returns an empty string for a negative
    // or too large index.
    return readKeys()[code];
}

juce::String FileErrorMessages::getWriteErrorKey (int code)
{
    return writeKeys()[code];
}

juce::String FileErrorMessages::getReadErrorMessage (int code)
{
    return textOf (getReadErrorKey (code));
}

juce::String FileErrorMessages::getWriteErrorMessage (int code)
{
    return textOf (getWriteErrorKey (code));
}

juce::String FileErrorMessages::getReadErrorMessage (int code, const juce::File& file)
{
    return naming (getReadErrorMessage (code), file);
}

juce::String FileErrorMessages::getWriteErrorMessage (int code, const juce::File& file)
{
    return naming (getWriteErrorMessage (code), file);
}
} // namespace x48061_file
