#pragma once

namespace test
{
/** Waits until the X server has answered every request made so far and
    handles every event it sent meanwhile (maps, focus changes ...), so that
    a test goes on from a settled window state. */
void handleWindowSystemEvents();
} // namespace test
