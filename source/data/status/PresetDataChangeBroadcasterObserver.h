#pragma once

namespace data
{
/** Told that installed preset packs were added, imported or removed. */
class PresetDataChangeBroadcasterObserver
{
public:
    virtual ~PresetDataChangeBroadcasterObserver() = default;
    virtual void presetDataChanged() = 0;
};
} // namespace data
