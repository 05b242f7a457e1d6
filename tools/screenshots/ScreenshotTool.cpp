// Writes pictures of the application's windows, in English and in Japanese,
// to the folder named on the command line: one PNG per scene and language.
//
//     screenshots OUTPUT-FOLDER
//
// It needs a display (run it under xvfb-run). Each language runs in a child
// process of its own, since the language is chosen once per process from the
// locale. A scene is one function below that puts the windows in a state and
// returns the picture; add it to the table in makeScenes().

#include "ScreenshotSession.h"

#include <functional>
#include <iostream>
#include <vector>

namespace
{
struct Scene
{
    juce::String name;
    std::function<juce::Image (ScreenshotSession&)> capture;
};

juce::Image mainWindowScene (ScreenshotSession& session)
{
    return ScreenshotSession::capture (session.getMainWindow());
}

juce::Image tuningPageScene (ScreenshotSession& session)
{
    auto& tabs = session.getMainWindow().getMainComponent().getTabs();
    tabs.setCurrentTabIndex (MainComponent::tuningPage);
    ScreenshotSession::settle();

    const auto picture = ScreenshotSession::capture (session.getMainWindow());
    tabs.setCurrentTabIndex (MainComponent::programPage);
    return picture;
}

juce::Image headerCloseUpScene (ScreenshotSession& session)
{
    return ScreenshotSession::capture (session.getMainWindow().getMainComponent().getHeader(), 2.0f);
}

std::vector<Scene> makeScenes()
{
    return {
        { "main-window", mainWindowScene },
        { "main-window-microtuning", tuningPageScene },
        { "header-2x", headerCloseUpScene },
    };
}

bool writePicture (const juce::Image& picture, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return picture.isValid() && stream.openedOk() && juce::PNGImageFormat().writeImageToStream (picture, stream);
}

/** Draws every scene in the process's language into the folder. */
int captureScenes (const juce::File& folder, const juce::String& language)
{
    // JUCE turns on Xlib's thread support and its X error handlers only in a
    // standalone application; the windows here need them as the
    // application's do (a bare display lacks atoms a window manager makes).
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    const juce::ScopedJuceInitialiser_GUI juce;
    int status = 0;

    {
        ScreenshotSession session;

        for (const auto& scene : makeScenes())
        {
            const auto file = folder.getChildFile (scene.name + "-" + language + ".png");

            if (writePicture (scene.capture (session), file))
            {
                std::cout << file.getFullPathName() << std::endl;
            }
            else
            {
                std::cerr << "cannot write " << file.getFullPathName() << std::endl;
                status = 1;
            }
        }
    }

    return status;
}

/** Runs this program once per language, with that language's locale. */
int captureEveryLanguage (const juce::String& program, const juce::File& folder)
{
    int status = 0;

    for (const auto& [language, locale] : { std::pair ("en", "en_US.UTF-8"), std::pair ("ja", "ja_JP.UTF-8") })
    {
        for (const auto* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
            ::unsetenv (variable);

        ::setenv ("LANG", locale, 1);

        juce::ChildProcess child;

        if (! child.start (juce::StringArray { program, folder.getFullPathName(), juce::String ("--language=") + language },
                           juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return 1;

        std::cout << child.readAllProcessOutput();

        if (child.getExitCode() != 0)
            status = 1;
    }

    return status;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT-FOLDER" << std::endl;
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << std::endl;
        return 1;
    }

    if (argc == 3 && juce::String (argv[2]).startsWith ("--language="))
        return captureScenes (folder, juce::String (argv[2]).fromFirstOccurrenceOf ("=", false, false));

    return captureEveryLanguage (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(), folder);
}
