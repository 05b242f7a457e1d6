#pragma once

#include "application/gui/FilePicker.h"
#include "ui/window/ModalDialogState.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace test
{
/** Answers the file dialogs of the file flows with prepared files, in order,
    and keeps what each dialog asked for. A dialog without a prepared answer
    fails the test and is cancelled. */
class ScriptedFilePicker : public application::FilePicker
{
public:
    struct Asked
    {
        Mode mode;
        juce::String title;
        juce::String filter;
        bool dialogStateSet;  // whether the modal dialog state was set while it was open
    };

    /** The answer of the next dialog: a file, or nothing for Cancel. */
    void willAnswer (std::optional<juce::File> file) { answers.push_back (std::move (file)); }

    std::optional<juce::File> pick (const Request& request) override
    {
        asked.push_back ({ request.mode, request.title, request.filter, ui::ModalDialogState::getInstance().isOpen() });

        if (answers.empty())
        {
            ADD_FAILURE() << "a file dialog nobody expected: " << request.title;
            return std::nullopt;
        }

        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool allAnswered() const noexcept { return answers.empty(); }

    std::vector<Asked> asked;

private:
    std::deque<std::optional<juce::File>> answers;
};
} // namespace test
