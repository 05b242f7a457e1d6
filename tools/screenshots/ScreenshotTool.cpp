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

#include "application/gui/FileDialogProcessor.h"
#include "application/gui/FileDiscardChecker.h"
#include "application/gui/NativeFilePicker.h"
#include "data/CBWXResource.h"
#include "data/DataEditStatus.h"
#include "file/FileResultCodes.h"
#include "ui/gui/AboutDialog.h"
#include "ui/gui/AlertDialog.h"
#include "ui/gui/AlertDialogComponent.h"
#include "ui/gui/ApplicationImages.h"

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

/** The main window with one of its menus open, drawn over it. */
juce::Image menuScene (ScreenshotSession& session, int menuIndex)
{
    auto& window = session.getMainWindow();
    auto* menuBar = dynamic_cast<juce::MenuBarComponent*> (window.getMenuBarComponent());

    if (menuBar == nullptr)
        return {};

    menuBar->showMenu (menuIndex);
    ScreenshotSession::settle();

    juce::Component* menu = nullptr;

    for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c->getName() == "menu" && c->isShowing())
            menu = c;

    const auto area = menu != nullptr ? window.getScreenBounds().getUnion (menu->getScreenBounds()) : window.getScreenBounds();
    juce::Image picture (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    {
        juce::Graphics g (picture);

        for (auto* c : { static_cast<juce::Component*> (&window), menu })
            if (c != nullptr)
                g.drawImageAt (ScreenshotSession::capture (*c), c->getScreenX() - area.getX(), c->getScreenY() - area.getY());
    }

    juce::PopupMenu::dismissAllActiveMenus();
    ScreenshotSession::settle();
    return picture;
}

/** Opens a modal dialog, takes its picture once it is on the screen and
    closes it again. */
juce::Image modalDialogScene (const std::function<void()>& showDialog)
{
    auto picture = std::make_shared<juce::Image>();

    juce::Timer::callAfterDelay (500, [picture]
    {
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
        {
            *picture = ScreenshotSession::capture (*modal->getTopLevelComponent());
            modal->exitModalState (0);
        }
    });

    showDialog();
    return *picture;
}

juce::Image messageDialogScene (int type, const char* messageKey)
{
    return modalDialogScene ([type, messageKey]
    {
        ui::AlertDialog::show (type, CBWXResource::getInstance().getText ("CommonErrorDialogTitle"),
                               CBWXResource::getInstance().getText (messageKey));
    });
}

/** The question the file flows ask about unsaved changes. */
juce::Image discardQuestionScene()
{
    application::DataEditStatus::getInstance().setModified (true);
    auto picture = modalDialogScene ([] { application::FileDiscardChecker ([] { return false; }).check(); });
    application::DataEditStatus::getInstance().setModified (false);
    return picture;
}

/** The error alert of a failed save. */
juce::Image writeErrorScene()
{
    return modalDialogScene ([]
    {
        application::NativeFilePicker picker;
        x48061_application::FileDialogProcessor (picker, [] {}).showWriteError (x48061_file::writeErrorWriteData);
    });
}

std::vector<Scene> makeScenes()
{
    std::vector<Scene> scenes {
        { "main-window", mainWindowScene },
        { "main-window-microtuning", tuningPageScene },
        { "header-2x", headerCloseUpScene },
        { "message-dialog-ok", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::okType, "ReadErrorOpenFile"); } },
        { "message-dialog-ok-cancel", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::okCancelType, "MidiCommunicationErrorVelmUsbMidiDriver"); } },
        { "message-dialog-yes-no-cancel", [] (ScreenshotSession&) { return messageDialogScene (AlertDialogComponent::yesNoCancelType, "FileDiscardCheckMessage"); } },
        { "about-box", [] (ScreenshotSession&) { return modalDialogScene ([] { ui::AboutDialog::show (ui::ApplicationImages::getSplash()); }); } },
        { "file-discard-question", [] (ScreenshotSession&) { return discardQuestionScene(); } },
        { "file-write-error", [] (ScreenshotSession&) { return writeErrorScene(); } },
    };

    for (int index = 0; index < 4; ++index)
        scenes.push_back ({ "menu-" + juce::String (index), [index] (ScreenshotSession& session) { return menuScene (session, index); } });

    return scenes;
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
