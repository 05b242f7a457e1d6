/*
 * Puts a MIDI message into words by narrowing it down step by step. describe splits System
 * Exclusive from the rest, describeSysEx deals with identity and search messages, and
 * describeTessarineMessage names what remains under the maker's number. Classification is left to
 * MidiMessageAnalyzer and the two reply checks, built here with the fixed tessarine model instead
 * of the configured one, so the wording does not depend on the set-up. Bytes that may be absent
 * are read through byteAt, which gives 0 past the end.
 */
#include "midi/sysex/MidiMessageDescription.h"

#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/IdentityReplyCheck.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SearchReplyCheck.h"

namespace x48061_midi
{
namespace
{
constexpr uint8_t currentTuning = 0x7F;

juce::String hexByte (uint8_t byte)
{
    // The cast makes the byte a number for the conversion. Only the digits are put in upper case,
    // so 0x4c reads "0x4C" and 7 reads "0x07".
    return "0x" + juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toUpperCase();
}

juce::String programNumber (int slot)
{
    // Slots count from 0 and the user from 1: slot 22 becomes "023".
    return juce::String (slot + 1).paddedLeft ('0', 3);
}

/** "Scale tuning dump 3", or "... (current)" for the edit buffer. */
juce::String tuningName (const char* what, uint8_t number)
{
    // The edit buffer's number must be caught before the + 1, or it would read as 128. Number 2
    // gives "3".
    return number == currentTuning ? juce::String (what) + " (current)" : juce::String (what) + " " + juce::String ((int) number + 1);
}

uint8_t byteAt (std::span<const uint8_t> message, size_t index)
{
    // The 0 for a missing byte cannot be told from a real 0, so tests against 0x00 need a length
    // test beside them.
    return index < message.size() ? message[index] : 0;
}

/** The name of a tessarine function code, for messages too short to be what they say. */
juce::String functionName (uint8_t function)
{
    switch (function)
    {
        case 0x40: return "Current program dump";
        case 0x4C: return "Program dump";
        case 0x44: return "Scale tuning dump";
        case 0x45: return "Octave tuning dump";
        case 0x51: return "Global data dump";
        default:   return "Function " + hexByte (function);
    }
}
} // namespace

juce::String MidiMessageDescription::describe (std::span<const uint8_t> message)
{
    // Must come first, since both branches below rely on a first byte being there.
    if (message.empty())
        return "Empty message";

    return message[0] == 0xF0 ? describeSysEx (message) : describeShortMessage (message);
}

juce::String MidiMessageDescription::describeSysEx (std::span<const uint8_t> message)
{
    const auto size = message.size();
    const auto id = byteAt (message, 1);

    if (id == 0x7E)
    {
        // Tested here because the analyzer knows only the 15-byte reply and would call the request
        // Unknown.
        if (size == 6 && byteAt (message, 3) == 0x06 && byteAt (message, 4) == 0x01)
            return "Identity request";

        const MidiMessageAnalyzer analyzer (midi::DeviceIdentifiers::tessarineModelId);

        if (analyzer.analyze (message).kind == AnalyzedInformation::DeviceInquiryReply)
        {
            const IdentityReplyCheck check (midi::DeviceIdentifiers::tessarineModelId);
            // Channel bits 0 to 15 are shown as 1 to 16.
            const auto channel = juce::String ((byteAt (message, 2) & 0x0F) + 1);

            if (check.isTessarine (message))
                return "Identity reply: tessarine, channel " + channel;

            return "Identity reply: another device (manufacturer " + hexByte (byteAt (message, 5)) + "), channel " + channel;
        }

        return "Universal non-real-time SysEx";
    }

    // Search messages carry 0x50 where others carry 0x30 plus the channel. They must be caught
    // before describeTessarineMessage, which would call them not a tessarine message.
    if (id == 0x42 && byteAt (message, 2) == 0x50)
    {
        if (size == 6 && byteAt (message, 3) == 0x00)
            return "Device search request (output port " + juce::String (byteAt (message, 4) & 0x7F) + ")";

        if (byteAt (message, 3) == 0x01)
        {
            // The unset member identifier switches the member comparison off, so a tessarine is
            // named whatever member it reports.
            const SearchReplyCheck check (midi::DeviceIdentifiers::tessarineModelId, midi::DeviceIdentifiers::unset);

            if (check.isSearchReply (message))
                return "Device search reply: tessarine (output port " + juce::String (SearchReplyCheck::getOutputPortIndex (message)) + ")";

            return "Device search reply: another device";
        }
    }

    if (id == 0x42)
        return describeTessarineMessage (message);

    if (id == 0x7F)
        return "Universal real-time SysEx";

    return "SysEx, manufacturer " + hexByte (id);
}

juce::String MidiMessageDescription::describeTessarineMessage (std::span<const uint8_t> message)
{
    const MidiMessageAnalyzer analyzer (midi::DeviceIdentifiers::tessarineModelId);
    const auto info = analyzer.analyze (message);
    // Taken from the message because the analyzer leaves the number at 0 for tuning requests. For
    // the tuning dumps it is the same byte as info.number.
    const auto number = byteAt (message, 7);

    switch (info.kind)
    {
        case AnalyzedInformation::CurrentProgramDataDumpRequest: return "Current program dump request";
        case AnalyzedInformation::CurrentProgramDataDump:        return "Current program dump";
        case AnalyzedInformation::ProgramDataDumpRequest:        return "Program dump request " + programNumber (info.number);
        case AnalyzedInformation::ProgramDataDump:               return "Program dump " + programNumber (info.number);
        case AnalyzedInformation::GlobalDataDumpRequest:         return "Global data dump request";
        case AnalyzedInformation::GlobalDataDump:                return "Global data dump";
        case AnalyzedInformation::TuneScaleDataDumpRequest:      return tuningName ("Scale tuning dump request", number);
        case AnalyzedInformation::TuneScaleDataDump:             return tuningName ("Scale tuning dump", number);
        case AnalyzedInformation::TuneOctDataDumpRequest:        return tuningName ("Octave tuning dump request", number);
        case AnalyzedInformation::TuneOctDataDump:               return tuningName ("Octave tuning dump", number);
        case AnalyzedInformation::Status26:                      return "Status (function 0x26)";
        case AnalyzedInformation::Ack:                           return "Ack";
        case AnalyzedInformation::Nak:                           return "Nak";
        // The function code is masked as in the analyzer, so the name fits the case that found the
        // message too short.
        case AnalyzedInformation::Broken:                        return functionName (byteAt (message, 6) & 0x7F) + ", broken (too short)";
        default: break;
    }

    // The maker's header with another model, channel byte or function.
    const auto isTessarineHeader = message.size() >= 8 && (byteAt (message, 2) & 0xF0) == 0x30
                                   && byteAt (message, 4) * 256 + byteAt (message, 5) == midi::DeviceIdentifiers::tessarineModelId;

    // Here the high model byte comes first, 0x01 then 0x44, the reverse of the identity reply.
    // Byte 6 is shown unmasked, as it was received.
    if (isTessarineHeader)
        return "tessarine message, unknown function " + hexByte (byteAt (message, 6));

    return "SysEx, manufacturer 0x42, not a tessarine message";
}

juce::String MidiMessageDescription::describeShortMessage (std::span<const uint8_t> message)
{
    // Relies on describe having turned away the empty message. Data bytes cut off at the end read
    // as 0.
    const auto status = message[0];
    const auto data1 = (int) byteAt (message, 1);
    const auto data2 = (int) byteAt (message, 2);
    const auto channel = ", channel " + juce::String ((status & 0x0F) + 1);

    // Channel messages are recognised by the upper half of the status. System messages and stray
    // data bytes match no case and go on to the second switch.
    switch (status & 0xF0)
    {
        case 0x80: return "Note off " + juce::String (data1) + ", velocity " + juce::String (data2) + channel;
        case 0x90:
            // MIDI lets a note on with velocity 0 stand for a note off, so it is named as one.
            if (data2 == 0)
                return "Note off " + juce::String (data1) + " (note on, velocity 0)" + channel;

            return "Note on " + juce::String (data1) + ", velocity " + juce::String (data2) + channel;
        case 0xA0: return "Poly pressure " + juce::String (data1) + ", value " + juce::String (data2) + channel;
        case 0xB0: return "Control change " + juce::String (data1) + ", value " + juce::String (data2) + channel;
        case 0xC0: return "Program change " + juce::String (data1 + 1) + channel;
        case 0xD0: return "Channel pressure " + juce::String (data1) + channel;
        // Two 7-bit halves, low one first, with the centre at 8192: bytes 0x00 and 0x40 give 64 x
        // 128 - 8192 = 0, and two zeros give -8192.
        case 0xE0: return "Pitch bend " + juce::String (data2 * 128 + data1 - 8192) + channel;
        default: break;
    }

    // These messages have no channel, so the whole status byte is compared and the channel text is
    // left out.
    switch (status)
    {
        case 0xF1: return "MIDI time code quarter frame";
        // Low half first, as for pitch bend but without a centre: bytes 0x10 and 0x01 give 128 +
        // 16 = 144.
        case 0xF2: return "Song position " + juce::String (data2 * 128 + data1);
        case 0xF3: return "Song select " + juce::String (data1);
        case 0xF6: return "Tune request";
        case 0xF7: return "End of SysEx without a start";
        case 0xF8: return "Timing clock";
        case 0xFA: return "Start";
        case 0xFB: return "Continue";
        case 0xFC: return "Stop";
        case 0xFE: return "Active sensing";
        case 0xFF: return "System reset";
        // Values under 0x80 are data, not a status. The others that end here are 0xF4, 0xF5, 0xF9
        // and 0xFD, as describe sends 0xF0 elsewhere.
        default:   return status < 0x80 ? juce::String ("Data bytes without a status byte") : "Undefined status " + hexByte (status);
    }
}
} // namespace x48061_midi
