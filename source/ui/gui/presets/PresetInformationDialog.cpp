#include "ui/gui/presets/PresetInformationDialog.h"

#include "data/text/CBWXResource.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"
#include "ui/gui/presets/PresetInformationEditComponent.h"

namespace ui
{
std::optional<x48061_data::PresetInformation> PresetInformationDialog::ask()
{
    const ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return std::nullopt;

    PresetInformationEditComponent content;
    const auto result = ModalDialogWindow::run (CBWXResource::getInstance().getText ("PresetInformationEditTitle"), content);

    // The close button and Escape end the dialog with the same result as OK,
    // but only OK collects the fields.
    if (result != PresetInformationEditComponent::okResult || ! content.hasCollected())
        return std::nullopt;

    return content.getInformation();
}
} // namespace ui
