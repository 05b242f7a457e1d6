#pragma once

namespace data
{
/** Result codes of reading a serialized container into a record. */
enum DeserializeResult
{
    deserializeOk = 0,
    /** The container did not parse or carried the wrong tag; the target is unchanged. */
    deserializeBadContainer = 2,
    /** A nested record or an information document could not be read; the
        target keeps what was applied before. */
    deserializeBadContent = 3
};
} // namespace data
