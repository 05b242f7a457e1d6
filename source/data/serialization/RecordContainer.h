#pragma once

#include "data/serialization/DeserializeResult.h"
#include "data/records/InformationPayload.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"

namespace x48061_data
{
/** The container of one record: a data section with its block and an
    information section with its information document. Program, tune scale
    and tune octave containers differ only in tags and document classes. */
template <typename Record, typename InformationReaderWriter>
class RecordContainer
{
public:
    struct Tags
    {
        const char* container;
        const char* data;
        const char* information;
    };

    static data::SerializedData serialize (const Record& record, const Tags& tags)
    {
        data::SerializedData result;
        data::SerializedSectionDataWriter writer (result);
        const auto& block = record.getBlock();
        writer.writeSection (tags.data, block.data(), block.size());
        writer.writeSection (tags.information, InformationPayload::create (InformationReaderWriter().createXml (record.getInformation())));
        writer.finish (tags.container);
        return result;
    }

    /** Leaves the record unchanged unless the container parses with the right
        tag; then the block starts from the initial block of its kind. */
    static int deserialize (Record& record, const data::SerializedData& source, const Tags& tags)
    {
        data::SerializedSectionDataReader reader;

        if (! reader.parse (source) || reader.getTag() != storedTag (tags.container))
            return data::deserializeBadContainer;

        record.initialise();

        // Tune containers store both section tags as the same 8 characters;
        // there the first such section is the data, the next the information.
        const auto dataTag = storedTag (tags.data);
        const auto informationTag = storedTag (tags.information);
        const bool tagsAreDistinct = dataTag != informationTag;
        bool dataSeen = false;

        for (int i = 0; i < reader.getNumSections(); ++i)
        {
            const auto& section = reader.getSection (i);

            if (section.tag == dataTag && (tagsAreDistinct || ! dataSeen))
            {
                record.setBlock (section.payload.getData(), section.payload.getSize());
                dataSeen = true;
            }
            else if (section.tag == informationTag)
            {
                auto information = record.getInformation();
                const auto document = InformationPayload::parse (section.payload);

                if (! InformationReaderWriter().readXml (information, document.get()))
                    return data::deserializeBadContent;

                record.setInformation (information);
            }
        }

        return data::deserializeOk;
    }

    static juce::String storedTag (const char* tag) { return juce::String (tag).substring (0, 8); }
};
} // namespace x48061_data
