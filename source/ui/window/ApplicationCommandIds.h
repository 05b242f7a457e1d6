#pragma once

namespace x48061_menu
{
/** The ids of the application's commands. They are part of the interface:
    the header's and the tuning page's buttons, the Scala import dialog and
    the end of start-up invoke commands by id. */
namespace CommandIds
{
inline constexpr int newLibrary = 1;
inline constexpr int openLibrary = 2;
inline constexpr int saveLibrary = 3;
inline constexpr int saveLibraryAs = 4;
inline constexpr int loadSingleProgram = 5;
inline constexpr int saveSingleProgram = 6;
inline constexpr int loadSingleScale = 7;
inline constexpr int saveSingleScale = 8;
inline constexpr int openImportScalaDialog = 9;
inline constexpr int importScala = 10;
inline constexpr int importMap = 11;
inline constexpr int exportScala = 12;
inline constexpr int importPresetFile = 13;
inline constexpr int importToneDrafterFile = 14;
inline constexpr int makePresetFile = 15;
inline constexpr int quit = 16;
inline constexpr int loadTuningTemplate = 17;
inline constexpr int undo = 18;
inline constexpr int redo = 19;
inline constexpr int cut = 20;
inline constexpr int copy = 21;
inline constexpr int paste = 22;
inline constexpr int clear = 23;
inline constexpr int renameProgram = 24;
inline constexpr int editProgramTuning = 25;
inline constexpr int receiveAll = 26;
inline constexpr int writeAll = 27;
inline constexpr int receiveSelectedPrograms = 28;
inline constexpr int writeSelectedPrograms = 29;
inline constexpr int receiveTuning = 30;
inline constexpr int writeTuning = 31;
inline constexpr int transmitCurrentTuning = 32;
inline constexpr int preferences = 33;
inline constexpr int openPresetWindow = 34;
inline constexpr int about = 35;
inline constexpr int uninstallPresetsAndQuit = 36;
inline constexpr int openDebugWindow = 37;
inline constexpr int checkConnection = 38;

inline constexpr int first = newLibrary;
inline constexpr int last = checkConnection;
} // namespace CommandIds
} // namespace x48061_menu
