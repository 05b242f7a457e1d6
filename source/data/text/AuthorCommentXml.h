#pragma once

#include "data/text/XmlDocumentText.h"
#include "data/text/XmlFieldReader.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** The document shape shared by the program, tune scale and tune octave
    information: a root element with the children Programmer and Comment. */
class AuthorCommentXml
{
public:
    template <typename Information>
    static juce::XmlElement* create (const char* rootName, const Information& information)
    {
        auto* root = new juce::XmlElement (rootName);
        data::XmlDocumentText::addTextChild (*root, "Programmer", information.Programmer);
        data::XmlDocumentText::addTextChild (*root, "Comment", information.Comment);
        return root;
    }

    /** Reads the fields when the root has one of the accepted names; fields
        without a child element keep their value. */
    template <typename Information>
    static bool read (Information& information, const juce::XmlElement* root,
                      std::initializer_list<const char*> acceptedRootNames)
    {
        if (root == nullptr || ! data::XmlFieldReader::hasOneOfNames (*root, acceptedRootNames))
            return false;

        const data::XmlFieldReader fields (*root);
        fields.readText ("Programmer", information.Programmer);
        fields.readText ("Comment", information.Comment);
        return true;
    }
};
} // namespace x48061_data
