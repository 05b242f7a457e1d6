#pragma once

#include "data/library/PresetData.h"
#include "data/library/Singleton.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace x48061_file
{
/** Owns the folder of installed preset packs and its index
    "PresetFileInformation.xml": installs packs from files and from memory,
    replaces an installed pack of the same DataID, and removes them all. */
class PresetFileManager : public Singleton<PresetFileManager>
{
public:
    using FactoryPresetProvider = std::function<juce::MemoryBlock()>;

    static constexpr const char* folderName = "Preset Data";
    static constexpr const char* indexFileName = "PresetFileInformation.xml";
    static constexpr const char* damagedIndexSuffix = ".damaged";

    /** What the manager found when it read the index. */
    enum class IndexState
    {
        read,    ///< the index was there and was read (entries without a pack file dropped)
        rebuilt, ///< no index, but pack files: the index was made from them
        damaged  ///< the index did not read: kept aside, and made from the pack files
    };

    /** The preset folder, created when missing. */
    juce::File getPresetFolder() const;

    int getNumPresets() const;
    /** The installed pack file of an index entry; an empty file when there is
        no such entry or its file name is empty or not a plain file name. */
    juce::File getPresetFile (int index) const;
    juce::String getDataID (int index) const;
    bool containsDataID (const juce::String& dataID) const;

    bool installPresetFile (const juce::File& file);
    bool installPresetData (const juce::MemoryBlock& bytes);

    /** The pack that the last install put into that file, as it was read to
        be installed; given once, so that the file is not read again right
        away. Nothing for any other file. */
    std::unique_ptr<x48061_data::PresetData> takeInstalledPack (const juce::File& file);

    /** Installs the factory pack when no pack is installed; false when that
        was needed and failed. */
    bool installFactoryPresetIfNoneInstalled();

    IndexState getIndexState() const noexcept { return indexState; }

    /** What happened to the index, for the user, once: empty when it was
        read, and empty the second time. */
    juce::String takeIndexRepairReport();

    /** Deletes the preset folder with everything in it. */
    void uninstallAll();

    /** The file name of a pack with that DataID: the DataID with characters
        that could leave the folder or that file systems refuse replaced. */
    static juce::String makeFileName (const juce::String& dataID);

    /** The application-data folder (file::ApplicationDataFolder), which holds
        the preset folder; tests put it in a temporary folder. Takes effect for
        managers created later. */
    static void setApplicationDataFolder (const juce::File& folder);
    static juce::File getApplicationDataFolder();

    /** Where the factory pack's bytes come from; set by the executables. */
    static void setFactoryPresetProvider (FactoryPresetProvider provider);

private:
    friend class Singleton<PresetFileManager>;
    PresetFileManager();

    /** The index of the entry with that DataID, ignoring case; -1 when none. */
    int findEntry (const juce::String& dataID) const;
    void readIndex();
    /** The entries that name a pack file, each DataID and file once. */
    void dropDeadEntries();
    /** An index of the pack files in the folder, oldest first. */
    void rebuildIndex();
    void addEntry (const juce::String& dataID, const juce::String& fileName);
    juce::File chooseNewPackFile (const juce::String& dataID) const;
    bool writeIndex() const;
    bool installPack (const juce::File& file, x48061_data::PresetData& pack);
    static bool copyOver (const juce::File& source, const juce::File& target);
    void keepInstalledPack (const juce::File& target, x48061_data::PresetData& pack);

    std::unique_ptr<juce::XmlElement> index;
    IndexState indexState = IndexState::read;
    bool indexRepairReported = false;
    std::unique_ptr<x48061_data::PresetData> installedPack;
    juce::File installedPackFile;
};
} // namespace x48061_file
