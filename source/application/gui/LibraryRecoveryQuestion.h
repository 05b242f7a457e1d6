#pragma once

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** At start-up, when the previous run left a recovery copy of its library:
    asks in the message dialog whether to restore it. Yes (Return) opens it
    as the modified library it was, No (Escape) removes it. */
class LibraryRecoveryQuestion
{
public:
    /** True when the library was restored; nothing is asked when there is
        no copy. */
    static bool offer();

    /** Asks about a copy written at a moment (shown in local time): true for
        Yes, false for No, Escape or the close button. */
    static bool ask (juce::Time writtenAt);

    static juce::String makeMessage (juce::Time writtenAt);
    static juce::String getTitle();

private:
    LibraryRecoveryQuestion() = delete;
};
} // namespace x48061_application
