#pragma once

namespace application
{
/** Told when the library's modified state has changed. */
class DataEditStatusListener
{
public:
    virtual void dataEditStatusChanged (const bool& modified) = 0;
    virtual ~DataEditStatusListener() = default;
};
} // namespace application
