/*
 * Formats the records of a file either as a listing or as JSON. Both forms number the records from
 * 1 and take a program's displayed values from getProgramTexts, so they show the same texts. The
 * listing leaves out empty sections and shows no block data; the JSON has its three arrays even
 * when they are empty and adds the blocks as hex. Escaping is left to PrintableText at the end, so
 * the helpers return raw text that must not be printed directly.
 */
#include "application/patchbook/ShownFilePrinter.h"

#include "application/patchbook/PrintableText.h"

#include "data/records/ProgramParameterTable.h"
#include "data/records/ProgramParameters.h"

namespace x48061_application
{
namespace
{
using Table = x48061_data::ProgramParameterTable;

juce::String parameterText (const x48061_data::ProgramData& program, int index)
{
    // The casts are explicit because braces reject an implicit narrowing from int.
    return x48061_data::ProgramParameters::getParameterText (program.getBlock().data(),
                                                             { (int16_t) Table::programKind, (int16_t) index });
}

juce::String toHex (const uint8_t* bytes, size_t size)
{
    // A group size of 0 puts no spaces between the bytes: 0A FF becomes "0aff", two digits a byte.
    return juce::String::toHexString (bytes, (int) size, 0).toLowerCase();
}

juce::String numberText (int number, int digits)
{
    // Pads but does not cut: 7 with 3 digits gives "007", while 1234 stays "1234".
    return juce::String (number).paddedLeft ('0', digits);
}

// A template, so that it serves the information of scales and octaves alike; it needs only the
// Programmer and Comment members.
template <typename Information>
juce::String informationText (const Information& information)
{
    return "Programmer: " + information.Programmer + "  Comment: " + information.Comment;
}
} // namespace

ShownFilePrinter::ProgramTexts ShownFilePrinter::getProgramTexts (const x48061_data::ProgramData& program)
{
    // Filled by position, so the order must follow the fields of ProgramTexts; the scaleSet
    // parameter lands in microtuning.
    return { program.getName(),
             parameterText (program, Table::vco1Wave),
             parameterText (program, Table::vco2Wave),
             parameterText (program, Table::sliderAssign),
             parameterText (program, Table::scaleSet) };
}

juce::String ShownFilePrinter::toText (const ShownFileRecords& records)
{
    juce::StringArray lines;

    if (records.preset.has_value())
    {
        const auto& preset = *records.preset;
        lines.add ("Preset");
        lines.add ("  DataID:    " + preset.DataID);
        lines.add ("  Name:      " + preset.Name);
        lines.add ("  Author:    " + preset.Author);
        lines.add ("  Copyright: " + preset.Copyright);
        lines.add ("  Date:      " + preset.Date);
        lines.add ("  Prefix:    " + preset.Prefix);
        lines.add ("  Version:   " + juce::String (preset.Version));
        lines.add ("  NumOfProg: " + juce::String (preset.NumOfProg));
    }

    if (! records.programs.empty())
    {
        lines.add ("Programs");

        for (size_t i = 0; i < records.programs.size(); ++i)
        {
            const auto texts = getProgramTexts (records.programs[i]);
            // With a three-digit number the name starts at column 7, the waves at 21 and 29, the
            // slider assign at 37 and the microtuning at 52, counted from 0. paddedRight does not
            // shorten, so a longer value pushes the rest of its line to the right.
            lines.add ("  " + numberText ((int) i + 1, 3) + "  " + texts.name.paddedRight (' ', 12) + "  "
                       + texts.vco1Wave.paddedRight (' ', 8) + texts.vco2Wave.paddedRight (' ', 8)
                       + texts.sliderAssign.paddedRight (' ', 15) + texts.microtuning);
        }
    }

    if (! records.scales.empty())
    {
        lines.add ("Scales");

        for (size_t i = 0; i < records.scales.size(); ++i)
            lines.add ("  " + juce::String ((int) i + 1) + "  " + informationText (records.scales[i].getInformation()));
    }

    if (! records.octaves.empty())
    {
        lines.add ("Octaves");

        for (size_t i = 0; i < records.octaves.size(); ++i)
            lines.add ("  " + juce::String ((int) i + 1) + "  " + informationText (records.octaves[i].getInformation()));
    }

    // Each line is escaped before the join, because forTerminal would turn the "\n" separators
    // into escapes too. A line break inside text from the file therefore cannot start a new line
    // in the listing.
    for (auto& line : lines)
        line = PrintableText::forTerminal (line);

    return lines.joinIntoString ("\n");
}

juce::var ShownFilePrinter::programToJson (int number, const x48061_data::ProgramData& program)
{
    const auto texts = getProgramTexts (program);
    // The DynamicObject is reference counted: the var returned below takes it over, and the last
    // reference frees it.
    auto* object = new juce::DynamicObject();
    object->setProperty ("number", number);
    object->setProperty ("name", texts.name);
    object->setProperty ("vco1Wave", texts.vco1Wave);
    object->setProperty ("vco2Wave", texts.vco2Wave);
    object->setProperty ("sliderAssign", texts.sliderAssign);
    object->setProperty ("microtuning", texts.microtuning);
    object->setProperty ("programmer", program.getInformation().Programmer);
    object->setProperty ("comment", program.getInformation().Comment);
    object->setProperty ("data", toHex (program.getBlock().data(), program.getBlock().size()));
    return juce::var (object);
}

// Used only by toJson below, so the definition can stay in this file. Tuning needs
// getInformation() and getBlock().
template <typename Tuning>
juce::var ShownFilePrinter::tuningToJson (int number, const Tuning& tuning)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("number", number);
    object->setProperty ("programmer", tuning.getInformation().Programmer);
    object->setProperty ("comment", tuning.getInformation().Comment);
    object->setProperty ("data", toHex (tuning.getBlock().data(), tuning.getBlock().size()));
    return juce::var (object);
}

juce::var ShownFilePrinter::presetToJson (const x48061_data::PresetInformation& information)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("dataId", information.DataID);
    object->setProperty ("name", information.Name);
    object->setProperty ("author", information.Author);
    object->setProperty ("copyright", information.Copyright);
    object->setProperty ("date", information.Date);
    object->setProperty ("prefix", information.Prefix);
    object->setProperty ("version", information.Version);
    object->setProperty ("numOfProg", information.NumOfProg);
    return juce::var (object);
}

juce::String ShownFilePrinter::toJson (const ShownFileRecords& records)
{
    juce::Array<juce::var> programs, scales, octaves;

    for (size_t i = 0; i < records.programs.size(); ++i)
        programs.add (programToJson ((int) i + 1, records.programs[i]));

    for (size_t i = 0; i < records.scales.size(); ++i)
        scales.add (tuningToJson ((int) i + 1, records.scales[i]));

    for (size_t i = 0; i < records.octaves.size(); ++i)
        octaves.add (tuningToJson ((int) i + 1, records.octaves[i]));

    auto* object = new juce::DynamicObject();
    object->setProperty ("kind", records.kind);

    // Scripts must test for this property, because it is missing when the file has no preset
    // information.
    if (records.preset.has_value())
        object->setProperty ("preset", presetToJson (*records.preset));

    object->setProperty ("programs", programs);
    object->setProperty ("scales", scales);
    object->setProperty ("octaves", octaves);
    return PrintableText::toJson (juce::var (object));
}
} // namespace x48061_application
