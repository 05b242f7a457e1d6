#pragma once

#include "data/library/PresetInformation.h"

#include <optional>

namespace ui
{
/** Asks for a preset pack's information in a modal dialog titled "Preset
    Information" (PresetInformationEditComponent), with the modal dialog state
    set while it is open. */
class PresetInformationDialog
{
public:
    /** The information that OK collected; nothing after Cancel, the close
        button or Escape, and nothing without a dialog while another modal
        dialog is open. */
    static std::optional<x48061_data::PresetInformation> ask();
};
} // namespace ui
