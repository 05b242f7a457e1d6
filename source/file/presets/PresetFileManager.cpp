/*
 * Manages the preset packs installed in a folder, listed by an XML index that pairs each pack's
 * DataID with its file name. Construction loads the index, drops entries that lead to no pack, or
 * rebuilds it from the pack files when it is missing or damaged. Installing goes from reading the
 * pack, to copying it into the folder, to recording it in the index. The last installed pack stays
 * in memory, so that a caller can take it without reading the file again.
 */
#include "file/presets/PresetFileManager.h"

#include "data/text/CBWXResource.h"
#include "data/library/PresetData.h"
#include "data/text/XmlDocumentText.h"
#include "file/io/ApplicationDataFolder.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/BoundedXmlParser.h"
#include "file/io/FileReplacer.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileNames.h"
#include "file/presets/PresetFileReader.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#if ! JUCE_WINDOWS
 #include <unistd.h>
#endif

namespace x48061_file
{
namespace
{
// The index has this root and one Preset element per pack, with the DataID and file name as text
// children. A document with another root is treated as damaged.
constexpr const char* rootElement = "tessarine_PresetInformation";
constexpr const char* presetElement = "Preset";
constexpr const char* dataIDElement = "DataID";
constexpr const char* fileElement = "File";
// Limits the name before the extension is added: 200 bytes plus the 12 of ".itsrnpreset" make 212,
// which leaves room for a number such as " (2)" under the usual limit of 255.
constexpr int maxFileNameBytes = 200;
constexpr juce::int64 maxPresetFileSize = 64 * 1024 * 1024;

// One provider shared by all managers, created on first use and empty until it is set.
PresetFileManager::FactoryPresetProvider& factoryPresetProvider()
{
    static PresetFileManager::FactoryPresetProvider provider;
    return provider;
}

// A missing child and an empty one give the same empty string.
juce::String childText (const juce::XmlElement& element, const char* name)
{
    const auto* child = element.getChildByName (name);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

/** The index is a file in the user's folder: a name in it that is not a
    plain file name must not lead anywhere outside the preset folder. */
bool isPlainFileName (const juce::String& name)
{
    // getChildFile would take a leading "/" or "~" as an absolute path, and "." or ".." as the
    // folder itself or its parent.
    return name.isNotEmpty() && ! name.containsAnyOf ("/\\") && ! name.startsWithChar ('~') && name != "." && name != "..";
}

/** A file for the pack held in memory, created under a fresh name that only
    this user can open, and deleted again when the object goes. */
class PrivateTemporaryFile
{
public:
    PrivateTemporaryFile()
    {
       #if JUCE_WINDOWS
        file = juce::TemporaryFile (LibraryFileNames::presetExtension).getFile();
        created = file.create().wasOk();
       #else
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("TempPresetData_XXXXXX" + juce::String (LibraryFileNames::presetExtension))
                           .getFullPathName();
        // mkstemps writes the chosen name over the six X characters, so it needs a writable copy,
        // with one more byte for the terminating zero. The suffix length tells it to leave the
        // extension alone.
        juce::HeapBlock<char> path ((size_t) pattern.getNumBytesAsUTF8() + 1);
        pattern.copyToUTF8 (path.get(), pattern.getNumBytesAsUTF8() + 1);
        const auto descriptor = mkstemps (path.get(), (int) strlen (LibraryFileNames::presetExtension));

        if (descriptor >= 0)
        {
            // Only the name is needed from here on; the empty file stays and is opened again for
            // writing.
            close (descriptor);
            file = juce::File (juce::String::fromUTF8 (path.get()));
            created = true;
        }
       #endif
    }

    ~PrivateTemporaryFile()
    {
        // A file that could not be created is not this object's to delete.
        if (created)
            file.deleteFile();
    }

    bool isValid() const noexcept { return created; }
    const juce::File& getFile() const noexcept { return file; }

private:
    juce::File file;
    bool created = false;
};

/** A private temporary file holding the bytes; nothing when they could not
    be written. */
std::unique_ptr<PrivateTemporaryFile> writeToTemporaryFile (const juce::MemoryBlock& bytes)
{
    // Each early return below destroys this object and with it the file. The stream is declared
    // later, so it is closed before the file is deleted.
    auto temporary = std::make_unique<PrivateTemporaryFile>();

    if (! temporary->isValid())
        return nullptr;

    juce::FileOutputStream stream (temporary->getFile());

    if (! stream.openedOk())
        return nullptr;

    const auto written = stream.write (bytes.getData(), bytes.getSize());
    // The stream buffers, so a full disk may show only at the flush; the status is checked after
    // it.
    stream.flush();

    if (! written || stream.getStatus().failed())
        return nullptr;

    return temporary;
}
} // namespace

// The index starts as an empty root element, so it can be asked for entries before anything is
// loaded.
PresetFileManager::PresetFileManager()
    : index (std::make_unique<juce::XmlElement> (rootElement))
{
    readIndex();
}

void PresetFileManager::readIndex()
{
    const auto indexFile = getPresetFolder().getChildFile (indexFileName);
    juce::MemoryBlock indexBytes;
    const auto outcome = file::BoundedFileReader::read (indexFile, file::BoundedXmlParser::maxTextLength, indexBytes);

    if (outcome == file::BoundedFileReader::Outcome::read)
    {
        // Text that was read but does not parse falls through to the damaged case below, because
        // the outcome is then not "missing".
        if (auto parsed = file::BoundedXmlParser::parse (indexBytes); parsed != nullptr && parsed->hasTagName (rootElement))
        {
            index = std::move (parsed);
            // Cleans the index in memory only; the file on disk changes with the next writeIndex.
            dropDeadEntries();
            return;
        }
    }

    if (outcome == file::BoundedFileReader::Outcome::missing)
    {
        // A first start, or the folder after "Uninstall all": nothing to tell.
        rebuildIndex();

        // An empty folder without an index is an ordinary first start: the state is left alone and
        // nothing is reported.
        if (getNumPresets() > 0)
            indexState = IndexState::rebuilt;
    }
    else
    {
        // Renamed, not copied: a link or a special file is moved aside as it is.
        const auto damaged = indexFile.getSiblingFile (indexFile.getFileName() + damagedIndexSuffix);
        ::rename (indexFile.getFullPathName().toRawUTF8(), damaged.getFullPathName().toRawUTF8());
        rebuildIndex();
        // Set even when no pack was found, unlike the rebuilt state, so that a new index is
        // written and the user is told.
        indexState = IndexState::damaged;
    }

    if (indexState != IndexState::read)
        writeIndex();
}

void PresetFileManager::dropDeadEntries()
{
    // One pass over the entries and one listing of the folder: an index of
    // any size is read in proportion to its length.
    const auto folder = getPresetFolder();
    // DataIDs and file names are compared in lower case, as findEntry and chooseNewPackFile ignore
    // case too; the first entry wins.
    std::set<juce::String> packFiles, seenDataIDs, seenFiles;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
        packFiles.insert (entry.getFile().getFileName());

    auto kept = std::make_unique<juce::XmlElement> (rootElement);

    for (auto* entry : index->getChildWithTagNameIterator (presetElement))
    {
        const auto fileName = childText (*entry, fileElement);
        const auto dataID = childText (*entry, dataIDElement);

        // The order of the tests matters: a DataID is remembered only once its file is known to
        // exist. If "abc" points to a missing file and a later "ABC" to a present one, the later
        // entry is kept.
        if (! isPlainFileName (fileName) || packFiles.count (fileName) == 0
            || ! seenDataIDs.insert (dataID.toLowerCase()).second || ! seenFiles.insert (fileName.toLowerCase()).second)
            continue;

        // Only the two known children are copied, and only Preset elements get here. The rest is
        // left behind, so child positions in the new index count packs and nothing else.
        auto* copy = kept->createNewChildElement (presetElement);
        data::XmlDocumentText::addTextChild (*copy, dataIDElement, dataID);
        data::XmlDocumentText::addTextChild (*copy, fileElement, fileName);
    }

    index = std::move (kept);
}

void PresetFileManager::rebuildIndex()
{
    // Each pack file carries its own DataID; the order of installation is
    // lost with the index, so the oldest file comes first.
    std::vector<juce::File> packFiles;

    for (const auto& entry : juce::RangedDirectoryIterator (getPresetFolder(), false,
                                                            juce::String ("*") + LibraryFileNames::installedPresetExtension,
                                                            juce::File::findFiles))
        packFiles.push_back (entry.getFile());

    std::sort (packFiles.begin(), packFiles.end(), [] (const juce::File& a, const juce::File& b)
    {
        // Equal times are settled by name, so the order does not depend on how the folder is
        // listed.
        const auto timeA = a.getLastModificationTime(), timeB = b.getLastModificationTime();
        return timeA != timeB ? timeA < timeB : a.getFileName() < b.getFileName();
    });

    // Emptied before the loop, because containsDataID looks for duplicates among the entries added
    // so far.
    index = std::make_unique<juce::XmlElement> (rootElement);

    for (const auto& packFile : packFiles)
    {
        x48061_data::PresetData pack;

        // Unreadable packs are skipped. Of several files with the same DataID the oldest gets the
        // entry; the others stay in the folder unlisted.
        if (PresetFileReader (&pack).read (packFile) == readNoError && ! containsDataID (pack.getInformation().DataID))
            addEntry (pack.getInformation().DataID, packFile.getFileName());
    }
}

// Changes the index in memory only; the caller has to write it.
void PresetFileManager::addEntry (const juce::String& dataID, const juce::String& fileName)
{
    auto* entry = index->createNewChildElement (presetElement);
    data::XmlDocumentText::addTextChild (*entry, dataIDElement, dataID);
    data::XmlDocumentText::addTextChild (*entry, fileElement, fileName);
}

juce::String PresetFileManager::takeIndexRepairReport()
{
    // The exchange runs only when there was a repair, and makes every later call return an empty
    // string.
    if (indexState == IndexState::read || std::exchange (indexRepairReported, true))
        return {};

    const auto& resource = ::CBWXResource::getInstance();

    if (indexState == IndexState::rebuilt)
        return resource.getText ("PresetIndexRebuiltMessage").replace ("%d", juce::String (getNumPresets()));

    return resource.getText ("PresetIndexDamagedMessage")
        .replace ("%d", juce::String (getNumPresets()))
        .replace ("%s", juce::String (indexFileName) + damagedIndexSuffix);
}

// Has to come before a manager is constructed, since the constructor reads the index from this
// folder at once.
void PresetFileManager::setApplicationDataFolder (const juce::File& folder)
{
    file::ApplicationDataFolder::setOverride (folder);
}

juce::File PresetFileManager::getApplicationDataFolder()
{
    return file::ApplicationDataFolder::get();
}

void PresetFileManager::setFactoryPresetProvider (FactoryPresetProvider provider)
{
    factoryPresetProvider() = std::move (provider);
}

// Creates the folder when it is missing, so even a mere query can bring it into being.
juce::File PresetFileManager::getPresetFolder() const
{
    auto folder = getApplicationDataFolder().getChildFile (folderName);

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

int PresetFileManager::getNumPresets() const
{
    return index->getNumChildElements();
}

juce::File PresetFileManager::getPresetFile (int indexOfPreset) const
{
    const auto* entry = index->getChildElement (indexOfPreset);

    // A position past the end gives an empty File, which callers compare against.
    if (entry == nullptr)
        return {};

    const auto name = childText (*entry, fileElement);

    if (! isPlainFileName (name))
        return {};

    return getPresetFolder().getChildFile (name);
}

juce::String PresetFileManager::getDataID (int indexOfPreset) const
{
    const auto* entry = index->getChildElement (indexOfPreset);
    return entry != nullptr ? childText (*entry, dataIDElement) : juce::String();
}

// Gives the position of the first entry whose DataID matches without regard to case, or -1.
int PresetFileManager::findEntry (const juce::String& dataID) const
{
    for (int i = 0; i < index->getNumChildElements(); ++i)
        if (childText (*index->getChildElement (i), dataIDElement).equalsIgnoreCase (dataID))
            return i;

    return -1;
}

bool PresetFileManager::containsDataID (const juce::String& dataID) const
{
    return findEntry (dataID) >= 0;
}

// Turns a DataID into a portable file name: "a/b:c" becomes "a_b_c.itsrnpreset". Different DataIDs
// can end in the same name, which chooseNewPackFile sorts out.
juce::String PresetFileManager::makeFileName (const juce::String& dataID)
{
    juce::String safe;

    for (auto c : dataID)
        safe += (c < 32 || c == 127 || juce::String ("/\\:*?\"<>|").containsChar (c)) ? (juce::juce_wchar) '_' : c;

    // JUCE reads a path that starts with "~" as the home folder (and "/",
    // replaced above, as the root): such a name starts with "_" instead.
    if (safe.startsWithChar ('~'))
        safe = "_" + safe.substring (1);

    // Keep the name within what file systems allow, whole characters only.
    while (safe.getNumBytesAsUTF8() > (size_t) maxFileNameBytes)
        safe = safe.dropLastCharacters (1);

    // Added after the shortening, so the extension is never cut.
    return safe + LibraryFileNames::installedPresetExtension;
}

juce::File PresetFileManager::chooseNewPackFile (const juce::String& dataID) const
{
    // Two DataIDs that differ only in replaced characters must not share a file.
    const auto folder = getPresetFolder();
    const auto wanted = makeFileName (dataID);
    // Asks the index, not the folder: a file that no entry lists does not block its name. This
    // lets a pack already lying in the folder under its own name be installed in place.
    const auto isUsed = [this] (const juce::String& name)
    {
        for (auto* entry : index->getChildIterator())
            if (childText (*entry, fileElement).equalsIgnoreCase (name))
                return true;

        return false;
    };

    auto name = wanted;

    // With "a/b" installed as "a_b.itsrnpreset", the DataID "a:b" gets "a_b (2).itsrnpreset". Each
    // try starts from the wanted name, so numbers do not pile up.
    for (int suffix = 2; isUsed (name); ++suffix)
        name = wanted.upToLastOccurrenceOf (LibraryFileNames::installedPresetExtension, false, false)
             + " (" + juce::String (suffix) + ")" + LibraryFileNames::installedPresetExtension;

    return folder.getChildFile (name);
}

// Reads the whole source before touching the target; a source that is unreadable or over the size
// limit leaves the target as it was.
bool PresetFileManager::copyOver (const juce::File& source, const juce::File& target)
{
    juce::MemoryBlock bytes;
    return file::BoundedFileReader::read (source, maxPresetFileSize, bytes) == file::BoundedFileReader::Outcome::read
        && FileReplacer::replace (target, bytes, FileReplacer::Links::replaceLink) == writeNoError;
}

bool PresetFileManager::writeIndex() const
{
    return FileReplacer::replace (getPresetFolder().getChildFile (indexFileName),
                                  data::XmlDocumentText::createUtf8 (*index), FileReplacer::Links::replaceLink)
        == writeNoError;
}

bool PresetFileManager::installPresetFile (const juce::File& file)
{
    x48061_data::PresetData pack;

    // Read in full before anything is installed, so a file that is no pack changes neither folder
    // nor index.
    if (PresetFileReader (&pack).read (file) != readNoError)
        return false;

    return installPack (file, pack);
}

bool PresetFileManager::installPack (const juce::File& file, x48061_data::PresetData& pack)
{
    const auto dataID = pack.getInformation().DataID;

    // A known DataID means an update: the pack's file is overwritten under its existing name. The
    // entry keeps its position and the index needs no writing.
    if (const auto installed = findEntry (dataID); installed >= 0)
    {
        const auto target = getPresetFile (installed);

        if (target == juce::File())
            return false;

        // When the file is already the installed one, there is nothing to copy.
        if (! file.getFullPathName().equalsIgnoreCase (target.getFullPathName()) && ! copyOver (file, target))
            return false;

        keepInstalledPack (target, pack);
        return true;
    }

    const auto target = chooseNewPackFile (dataID);

    if (! file.getFullPathName().equalsIgnoreCase (target.getFullPathName()) && ! copyOver (file, target))
        return false;

    // The entry follows the copy, so a failed copy adds nothing to the index.
    addEntry (dataID, target.getFileName());

    if (! writeIndex())
        return false;

    keepInstalledPack (target, pack);
    return true;
}

// Moves the content out of the pack, so the caller must not rely on it afterwards. An earlier pack
// that nobody took is discarded.
void PresetFileManager::keepInstalledPack (const juce::File& target, x48061_data::PresetData& pack)
{
    installedPack = std::make_unique<x48061_data::PresetData> (std::move (pack));
    installedPackFile = target;
}

std::unique_ptr<x48061_data::PresetData> PresetFileManager::takeInstalledPack (const juce::File& file)
{
    // Asking for another file returns nothing and leaves the kept pack in place. A match hands it
    // over once; a second call gets null.
    if (file != installedPackFile)
        return nullptr;

    return std::move (installedPack);
}

bool PresetFileManager::installPresetData (const juce::MemoryBlock& bytes)
{
    // Lives until the installation has copied the bytes; the file is deleted on return, whether
    // that worked or not.
    const auto temporary = writeToTemporaryFile (bytes);
    return temporary != nullptr && installPresetFile (temporary->getFile());
}

bool PresetFileManager::installFactoryPresetIfNoneInstalled()
{
    // True means that a preset is available, not that this call installed one.
    if (getNumPresets() > 0)
        return true;

    if (! factoryPresetProvider())
        return false;

    return installPresetData (factoryPresetProvider()());
}

void PresetFileManager::uninstallAll()
{
    // The kept pack belongs to a file about to be deleted.
    installedPack.reset();
    // The path is built here because getPresetFolder would create a missing folder just to have it
    // deleted.
    const auto folder = getApplicationDataFolder().getChildFile (folderName);

    if (folder.isDirectory())
        folder.deleteRecursively();
}
} // namespace x48061_file
