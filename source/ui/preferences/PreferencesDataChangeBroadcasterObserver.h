#pragma once

namespace application
{
/** Told, asynchronously on the message thread, that preferences changed. */
class PreferencesDataChangeBroadcasterObserver
{
public:
    virtual ~PreferencesDataChangeBroadcasterObserver() = default;
    virtual void preferencesDataChanged() = 0;
};
} // namespace application
