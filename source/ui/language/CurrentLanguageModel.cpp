/*
 * Picks Japanese when one localisation text reads "ja" in upper or lower case, and English
 * otherwise.
 */
#include "ui/language/CurrentLanguageModel.h"

#include "data/text/CBWXResource.h"

namespace x48061_application
{
void CurrentLanguageModel::detectLanguage()
{
    setLanguage (english);

    if (CBWXResource::getInstance().getText ("Common_Language").equalsIgnoreCase ("ja"))
        setLanguage (japanese);
}
} // namespace x48061_application
