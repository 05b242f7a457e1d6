#pragma once

namespace data
{
/** Common base of every model object. */
class Data
{
public:
    virtual ~Data() = default;
};
} // namespace data
