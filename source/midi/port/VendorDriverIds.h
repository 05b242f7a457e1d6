#pragma once

namespace midi
{
/** The USB identifiers that the maker's own USB-MIDI driver gives the
    tessarine's ports: the manufacturer and the input and output products. */
struct VendorDriverIds
{
    static constexpr int manufacturerId = 55;
    static constexpr int inputProductId = 5;
    static constexpr int outputProductId = 6;
};
} // namespace midi
