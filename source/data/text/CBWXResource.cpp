/*
 * Picks one embedded language document at construction, parses it once and answers each lookup by
 * a linear search over its top-level elements.
 */
#include "data/text/CBWXResource.h"

#include "data/text/DisplayLanguage.h"

#include <PatchbookResources.h>

CBWXResource::CBWXResource()
{
    if (data::DisplayLanguage::isJapanese())
        documentBytes.append (PatchbookResources::LocalizableStrings_ja_xml,
                              (size_t) PatchbookResources::LocalizableStrings_ja_xmlSize);
    else
        documentBytes.append (PatchbookResources::LocalizableStrings_en_xml,
                              (size_t) PatchbookResources::LocalizableStrings_en_xmlSize);

    document = juce::parseXML (documentBytes.toString());
}

juce::String CBWXResource::getText (juce::StringRef key) const
{
    if (document == nullptr)
        return {};

    // The first element with a matching tag decides: a later duplicate key is not reached, and a
    // match without a Text attribute gives an empty string.
    for (const auto* element : document->getChildIterator())
        if (element->getTagName().equalsIgnoreCase (key))
            return element->getStringAttribute ("Text");

    return {};
}
