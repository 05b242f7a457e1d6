#pragma once

namespace x48061_application
{
/** The Japanese translation of the UI library's own texts (the text editor's
    context menu, the buttons of its built-in dialogs). */
class JapaneseUiTranslation
{
public:
    /** Makes the translation the UI library's current one. */
    static void install();
};
} // namespace x48061_application
