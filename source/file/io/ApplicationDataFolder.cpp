/*
 * Resolves the application data folder on every call: a process-wide override wins while it is
 * set, otherwise the path is built from the platform's per-user location.
 */
#include "file/io/ApplicationDataFolder.h"

namespace file
{
namespace
{
juce::File& folderOverride()
{
    static juce::File folder;
    return folder;
}
} // namespace

juce::File ApplicationDataFolder::get()
{
    if (folderOverride() != juce::File())
        return folderOverride();

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("VELM")
        .getChildFile ("VELM tessarine Patchbook");
}

void ApplicationDataFolder::setOverride (const juce::File& folder)
{
    folderOverride() = folder;
}
} // namespace file
