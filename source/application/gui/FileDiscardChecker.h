#pragma once

#include <functional>

namespace application
{
/** Asks whether the unsaved changes of the library should be saved before
    something replaces it or the application ends. */
class FileDiscardChecker
{
public:
    static constexpr int goOn = 0;
    static constexpr int stop = 1;
    /** A dialog result the question does not know; callers stop as for stop. */
    static constexpr int unknownAnswer = 2;

    /** save runs the Save flow and tells whether the library was saved. */
    explicit FileDiscardChecker (std::function<bool()> save);

    /** goOn without a question when nothing is modified. Otherwise Yes saves
        and goes on only when the library was saved, No goes on, Cancel (and
        closing the question) stops. While another modal dialog is open the
        question cannot be shown and the answer is stop. */
    int check();

private:
    std::function<bool()> save;
};
} // namespace application
