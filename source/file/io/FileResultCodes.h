#pragma once

namespace x48061_file
{
/** Results of reading a file; 0 is success. The values are stable: they are
    mapped to message keys and shown to the user. */
enum ReadResultCode : int
{
    readNoError = 0,
    readErrorOpenFile = 1,
    readErrorInvalidType = 2,
    readErrorInvalidType1 = 3,
    readErrorInvalidType2 = 4,
    readErrorInvalidType3 = 5,
    readErrorInvalidType4 = 6,
    readErrorInvalidType5 = 7,
    readErrorInvalidType6 = 8,
    readErrorInvalidType7 = 9,
    readErrorInvalidType8 = 10,
    readErrorReadData = 11,
    readErrorInvalidProgramNumber = 12,
    readErrorDifferentTargetDevice = 13,
    readErrorFailedToUncompressZipFile = 14,
    readErrorFailedToParseXmlDocument = 15,
    readErrorInvalidXmlDocument = 16,
    readErrorProgramDataMissing = 17,
    readErrorTuneScaleDataMissing = 18,
    readErrorTuneOctDataMissing = 19,
    readErrorScalaDataMissing = 20,
    readErrorPresetInformationMissing = 21,
    readErrorFailedToReadProgramBinary = 22,
    readErrorFailedToReadTuneScaleBinary = 23,
    readErrorFailedToReadTuneOctBinary = 24,
    readErrorFailedToReadProgramInformation = 25,
    readErrorFailedToReadTuneScaleInformation = 26,
    readErrorFailedToReadTuneOctInformation = 27,
    readErrorFailedToReadPresetInformation = 28,
    readErrorFailedToImportPresetData = 29,
    readErrorFailedToImportScalaData = 30,
    readErrorFailedToImportMapData = 31,
    numReadResultCodes
};

/** Results of writing a file; 0 is success. */
enum WriteResultCode : int
{
    writeNoError = 0,
    writeErrorDeleteFile = 1,
    writeErrorOpenFile = 2,
    writeErrorWriteData = 3,
    numWriteResultCodes
};
} // namespace x48061_file
