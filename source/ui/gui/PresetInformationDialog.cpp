#include "ui/gui/PresetInformationDialog.h"

#include "data/CBWXResource.h"
#include "ui/ModalDialogScope.h"
#include "ui/gui/ModalDialogWindow.h"
#include "ui/gui/PresetInformationEditComponent.h"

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
