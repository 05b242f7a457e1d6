/*
 * Builds a translation table from embedded text and installs it for the whole process.
 */
#include "application/JapaneseUiTranslation.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
void JapaneseUiTranslation::install()
{
    // The text holds characters outside ASCII, so it must be decoded explicitly as UTF-8.
    const auto mappings = juce::String::fromUTF8 (R"(language: Japanese
countries: ja

"Cut" = "カット"
"Copy" = "コピー"
"Paste" = "ペースト"
"Delete" = "クリア"
"Select All" = "すべてを選択"
"Undo" = "元に戻す"
"Redo" = "やり直す"
"OK" = "OK"
"Cancel" = "キャンセル"
"Yes" = "はい"
"No" = "いいえ"
)");

    // JUCE takes ownership of the table; false makes the lookup case-sensitive.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (mappings, false));
}
} // namespace x48061_application
