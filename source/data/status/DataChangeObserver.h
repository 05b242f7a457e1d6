#pragma once

namespace data
{
/** Told, once per turn of the message loop, that library data has changed. */
class DataChangeObserver
{
public:
    virtual void dataChanged() = 0;
    virtual ~DataChangeObserver() = default;
};
} // namespace data
