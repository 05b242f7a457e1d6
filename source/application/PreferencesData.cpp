/*
 * Holds the preferences as an XML tree in memory and carries it between there and the file. The
 * constructor loads the tree, the getters and setters work on it alone, and save() or the
 * destructor writes it out as a whole. Getters and setters share findKey(), which looks a key up
 * among the root's children; the typed setters turn their value into text and end in setValue().
 * Numbers are limited when they are read, not when they are stored.
 */
#include "application/PreferencesData.h"

#include "file/io/ApplicationDataFolder.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/BoundedXmlParser.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

#include <cstdio>
#include <limits>

namespace x48061_preferences
{
namespace
{
const juce::Identifier rootName ("PreferencesData");
const juce::Identifier valueAttribute ("Value");

// Window coordinates as the window system holds them (16 bits); sizes are
// fitted to the screen where the window is made.
constexpr int coordinateLimit = 32767;

// A key with the inclusive limits for its number.
struct IntegerRange
{
    const char* key;
    int minimum, maximum;
};

const IntegerRange integerRanges[] {
    { PreferencesKeys::programListHeight, 20, 40 },
    { PreferencesKeys::mainWindowPositionX, -coordinateLimit, coordinateLimit },
    { PreferencesKeys::mainWindowPositionY, -coordinateLimit, coordinateLimit },
    { PreferencesKeys::mainWindowWidth, 0, coordinateLimit },
    { PreferencesKeys::mainWindowHeight, 0, coordinateLimit },
    { PreferencesKeys::presetWindowPositionX, -coordinateLimit, coordinateLimit },
    { PreferencesKeys::presetWindowPositionY, -coordinateLimit, coordinateLimit },
    { PreferencesKeys::presetWindowWidth, 0, coordinateLimit },
    { PreferencesKeys::presetWindowHeight, 0, coordinateLimit },
};

/** The text as a number within the key's range (any int for other keys). */
int clampedInteger (juce::StringRef key, const juce::String& text)
{
    auto minimum = (juce::int64) std::numeric_limits<int>::min();
    auto maximum = (juce::int64) std::numeric_limits<int>::max();

    // For the list height "100" gives 40 and "5" gives 20; text without a number reads as 0 and
    // gives 20 as well.
    for (const auto& range : integerRanges)
        if (juce::String (range.key).equalsIgnoreCase (key))
            minimum = range.minimum, maximum = range.maximum;

    // Read wide, so that a number beyond int cannot wrap into the range.
    return (int) juce::jlimit (minimum, maximum, text.getLargeIntValue());
}

// Put in place by load() before it looks at the outcome, so that root is not null for the lookups
// and save().
std::unique_ptr<juce::XmlElement> makeEmptyRoot()
{
    return std::make_unique<juce::XmlElement> (rootName);
}
} // namespace

PreferencesData::PreferencesData()
{
    load();
}

// Changes made since the last save() reach the file here.
PreferencesData::~PreferencesData()
{
    save();
}

void PreferencesData::load()
{
    const auto file = getFile();
    juce::MemoryBlock bytes;
    const auto outcome = file::BoundedFileReader::read (file, file::BoundedXmlParser::maxTextLength, bytes);
    // The old values go before the outcome is looked at, so each early return below leaves an
    // empty tree and not the values of an earlier load.
    root = makeEmptyRoot();

    if (outcome == file::BoundedFileReader::Outcome::missing)
        return;

    // A file that parses but has a different root element is treated as damaged too.
    if (outcome == file::BoundedFileReader::Outcome::read)
        if (auto parsed = file::BoundedXmlParser::parse (bytes); parsed != nullptr && parsed->hasTagName (rootName.toString()))
        {
            root = std::move (parsed);
            return;
        }

    // Kept for the user to look at; renamed as it is, a link included, and
    // the defaults are written in its place at the end. A folder is no file
    // and stays where it is.
    if (file.isDirectory())
        return;

    // "PreferencesData.xml" becomes "PreferencesData.xml.damaged". rename() replaces a file that
    // already has this name, so only the latest damaged one is kept.
    const auto damaged = file.getSiblingFile (file.getFileName() + damagedSuffix);
    std::rename (file.getFullPathName().toRawUTF8(), damaged.getFullPathName().toRawUTF8());
}

bool PreferencesData::save() const
{
    // The default text form of the XML writer: declaration, CR LF, nested
    // elements indented, long lines wrapped.
    return root->writeTo (getFile());
}

bool PreferencesData::getBool (juce::StringRef key, bool defaultValue) const
{
    const auto* element = findKey (key);

    // A key without the attribute counts as missing. An attribute with empty text does not: it
    // reads as false below, whatever the default.
    if (element == nullptr || ! element->hasAttribute (valueAttribute.toString()))
        return defaultValue;

    // Only the first character after leading white space decides: " yes" and "True" are true, "0"
    // and "on" are false.
    const auto first = element->getStringAttribute (valueAttribute).trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

int PreferencesData::getInt (juce::StringRef key, int defaultValue) const
{
    const auto* element = findKey (key);

    if (element == nullptr || ! element->hasAttribute (valueAttribute.toString()))
        return defaultValue;

    // setInt() stores numbers as given, so one outside the range stays in the tree and is limited
    // again at each read.
    return clampedInteger (key, element->getStringAttribute (valueAttribute));
}

juce::String PreferencesData::getString (juce::StringRef key, const juce::String& defaultValue) const
{
    const auto* element = findKey (key);

    if (element == nullptr || ! element->hasAttribute (valueAttribute.toString()))
        return defaultValue;

    return element->getStringAttribute (valueAttribute);
}

void PreferencesData::setBool (juce::StringRef key, bool value)
{
    setValue (key, value ? "1" : "0");
}

void PreferencesData::setInt (juce::StringRef key, int value)
{
    setValue (key, juce::String (value));
}

void PreferencesData::setString (juce::StringRef key, const juce::String& value)
{
    setValue (key, value);
}

void PreferencesData::setDefaultBool (juce::StringRef key, bool value)
{
    // Asks for the element, not its value: a key that exists without the attribute gets no default
    // here, and the getters go on returning the caller's.
    if (findKey (key) == nullptr)
        setBool (key, value);
}

void PreferencesData::setDefaultInt (juce::StringRef key, int value)
{
    if (findKey (key) == nullptr)
        setInt (key, value);
}

void PreferencesData::setDefaultString (juce::StringRef key, const juce::String& value)
{
    if (findKey (key) == nullptr)
        setString (key, value);
}

// The values from the file are already loaded and win over these. A later load() replaces the
// tree, and the defaults added here go with it.
void PreferencesData::addStartupDefaults()
{
    setDefaultBool (PreferencesKeys::midiPortAutoScan, true);
    setDefaultBool (PreferencesKeys::autoReceive, true);
    setDefaultBool (PreferencesKeys::warnBeforeWriting, true);
    setDefaultString (PreferencesKeys::midiInPort, {});
    setDefaultString (PreferencesKeys::midiOutPort, {});
    setDefaultString (PreferencesKeys::lastSavedFolder, {});
    setDefaultBool (PreferencesKeys::showPresetWindow, false);
    setDefaultInt (PreferencesKeys::programListHeight, ViewPreferences::defaultProgramListHeight);
}

juce::File PreferencesData::getFile()
{
    return getFolder().getChildFile ("PreferencesData.xml");
}

juce::File PreferencesData::getFolder()
{
    auto folder = file::ApplicationDataFolder::get();
    // Done at each call, so that the folder is there for the next load or save even after
    // setFolderOverride().
    folder.createDirectory();
    return folder;
}

// The values in memory stay as they are until load() is called; a save() before that writes them
// to the new place.
void PreferencesData::setFolderOverride (const juce::File& folder)
{
    file::ApplicationDataFolder::setOverride (folder);
}

// The first match wins. A second element whose name differs only in case is neither read nor
// changed, but is written back with the rest.
juce::XmlElement* PreferencesData::findKey (juce::StringRef key) const
{
    for (auto* element : root->getChildIterator())
        if (element->getTagName().equalsIgnoreCase (key))
            return element;

    return nullptr;
}

juce::XmlElement& PreferencesData::findOrCreateKey (juce::StringRef key)
{
    if (auto* existing = findKey (key))
        return *existing;

    // A new element takes the caller's spelling of the key, while an existing one keeps the
    // spelling from the file.
    return *root->createNewChildElement (key);
}

void PreferencesData::setValue (juce::StringRef key, const juce::String& value)
{
    findOrCreateKey (key).setAttribute (valueAttribute, value);
}
} // namespace x48061_preferences
