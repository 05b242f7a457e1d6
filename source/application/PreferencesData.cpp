/*
 * Keeps the preferences as an XML tree in memory, one child element per key with its content in a
 * "Value" attribute. The constructor loads the file, the getters and setters work on the tree
 * alone, and the destructor or an explicit save writes it back. All values are stored as text and
 * converted on reading, and each getter takes the default to return when the key or its attribute
 * is absent.
 */
#include "application/PreferencesData.h"

#include "application/PreferencesKeys.h"
#include "file/ApplicationDataFolder.h"

namespace x48061_preferences
{
namespace
{
const juce::Identifier rootName ("PreferencesData");
const juce::Identifier valueAttribute ("Value");

std::unique_ptr<juce::XmlElement> makeEmptyRoot()
{
    return std::make_unique<juce::XmlElement> (rootName);
}
} // namespace

PreferencesData::PreferencesData()
{
    load();
}

PreferencesData::~PreferencesData()
{
    save();
}

void PreferencesData::load()
{
    // A missing or malformed file gives null, and a file with another root element is refused as
    // well. Both cases start with an empty tree, so root is never null afterwards and the other
    // methods use it unchecked.
    auto parsed = juce::parseXML (getFile());

    root = parsed != nullptr && parsed->hasTagName (rootName.toString()) ? std::move (parsed) : makeEmptyRoot();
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

    if (element == nullptr || ! element->hasAttribute (valueAttribute.toString()))
        return defaultValue;

    // Only the first character after leading blanks counts: " Yes" is true, "on" is false. An
    // empty value is false too, not the default, since the attribute exists.
    const auto first = element->getStringAttribute (valueAttribute).trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

int PreferencesData::getInt (juce::StringRef key, int defaultValue) const
{
    const auto* element = findKey (key);

    if (element == nullptr || ! element->hasAttribute (valueAttribute.toString()))
        return defaultValue;

    // Text that does not start with a number gives 0, not the default.
    return element->getStringAttribute (valueAttribute).getIntValue();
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
    // Stored as a digit that getBool recognises by its first character.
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
    // Tests for the element and not for its attribute, so a key without a value counts as present
    // and gets no default.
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

// Fills in only the keys that are absent, so it can run after loading without overwriting what the
// user chose.
void PreferencesData::addStartupDefaults()
{
    setDefaultBool (PreferencesKeys::midiPortAutoScan, true);
    setDefaultBool (PreferencesKeys::autoReceive, true);
    setDefaultBool (PreferencesKeys::warnBeforeWriting, true);
    setDefaultString (PreferencesKeys::midiInPort, {});
    setDefaultString (PreferencesKeys::midiOutPort, {});
    setDefaultString (PreferencesKeys::lastSavedFolder, {});
    setDefaultBool (PreferencesKeys::showPresetWindow, false);
    setDefaultInt (PreferencesKeys::programListHeight, defaultProgramListHeight);
}

juce::File PreferencesData::getFile()
{
    return getFolder().getChildFile ("PreferencesData.xml");
}

juce::File PreferencesData::getFolder()
{
    // The folder is created on each request, so merely asking for the file's path makes sure that
    // its folder is there to write to.
    auto folder = file::ApplicationDataFolder::get();
    folder.createDirectory();
    return folder;
}

// Values already loaded stay in memory. To read them from the new folder, this must be called
// before the instance is created or loaded; a later save goes to the new folder.
void PreferencesData::setFolderOverride (const juce::File& folder)
{
    file::ApplicationDataFolder::setOverride (folder);
}

juce::XmlElement* PreferencesData::findKey (juce::StringRef key) const
{
    // Tag names match without regard to case, and the first match wins if a key occurs twice.
    for (auto* element : root->getChildIterator())
        if (element->getTagName().equalsIgnoreCase (key))
            return element;

    return nullptr;
}

juce::XmlElement& PreferencesData::findOrCreateKey (juce::StringRef key)
{
    if (auto* existing = findKey (key))
        return *existing;

    // The new element belongs to root, so the reference lasts only until the tree is loaded again.
    return *root->createNewChildElement (key);
}

void PreferencesData::setValue (juce::StringRef key, const juce::String& value)
{
    findOrCreateKey (key).setAttribute (valueAttribute, value);
}
} // namespace x48061_preferences
