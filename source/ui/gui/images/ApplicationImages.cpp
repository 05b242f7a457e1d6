/*
 * Serves the embedded pictures as JUCE images, all through one load function and JUCE's image
 * cache. Single pictures name their data directly, while the lit keys are picked from two tables
 * by pitch class. decodeMainWindowPictures calls four of the getters ahead of time so that the
 * cache is already filled.
 */
#include "ui/gui/images/ApplicationImages.h"

#include "ApplicationImageData.h"

#include <array>

namespace ui
{
namespace
{
struct EmbeddedPicture
{
    const char* data;
    int size;
};

juce::Image load (const EmbeddedPicture& picture)
{
    // The cache knows a picture by the address of its data, so repeated calls find the image it
    // holds. Copies of a juce::Image share their pixels, so drawing into a returned image would
    // change it for every other user.
    return juce::ImageCache::getFromMemory (picture.data, picture.size);
}

/** The picture of a pitch class; a number outside 0 to 11 counts from C again. */
template <size_t count>
juce::Image loadOfPitchClass (const std::array<EmbeddedPicture, count>& pictures, int pitchClass)
{
    // In C++ the remainder of a negative number is negative, so 12 is added before the second
    // remainder: -1 gives 11, and 14 gives 2. Without it, -1 would become a huge index. The tables
    // must hold at least 12 pictures.
    return load (pictures[(size_t) (((pitchClass % 12) + 12) % 12)]);
}

using namespace ApplicationImageData;

// The position in the table is the pitch class, so the order of the entries matters, here and in
// pitchClassLit.
const std::array<EmbeddedPicture, 12> keyLit {
    { { KeyLit0_png, KeyLit0_pngSize }, { KeyLit1_png, KeyLit1_pngSize }, { KeyLit2_png, KeyLit2_pngSize },
      { KeyLit3_png, KeyLit3_pngSize }, { KeyLit4_png, KeyLit4_pngSize }, { KeyLit5_png, KeyLit5_pngSize },
      { KeyLit6_png, KeyLit6_pngSize }, { KeyLit7_png, KeyLit7_pngSize }, { KeyLit8_png, KeyLit8_pngSize },
      { KeyLit9_png, KeyLit9_pngSize }, { KeyLit10_png, KeyLit10_pngSize }, { KeyLit11_png, KeyLit11_pngSize } }
};

const std::array<EmbeddedPicture, 12> pitchClassLit {
    { { PitchClassLit0_png, PitchClassLit0_pngSize }, { PitchClassLit1_png, PitchClassLit1_pngSize },
      { PitchClassLit2_png, PitchClassLit2_pngSize }, { PitchClassLit3_png, PitchClassLit3_pngSize },
      { PitchClassLit4_png, PitchClassLit4_pngSize }, { PitchClassLit5_png, PitchClassLit5_pngSize },
      { PitchClassLit6_png, PitchClassLit6_pngSize }, { PitchClassLit7_png, PitchClassLit7_pngSize },
      { PitchClassLit8_png, PitchClassLit8_pngSize }, { PitchClassLit9_png, PitchClassLit9_pngSize },
      { PitchClassLit10_png, PitchClassLit10_pngSize }, { PitchClassLit11_png, PitchClassLit11_pngSize } }
};
} // namespace

juce::Image ApplicationImages::getLogo() { return load ({ Logo_png, Logo_pngSize }); }
juce::Image ApplicationImages::getDisplayPanel() { return load ({ DisplayPanel_png, DisplayPanel_pngSize }); }
juce::Image ApplicationImages::getHeaderButton() { return load ({ HeaderButton_png, HeaderButton_pngSize }); }
juce::Image ApplicationImages::getHeaderButtonPressed() { return load ({ HeaderButtonPressed_png, HeaderButtonPressed_pngSize }); }
juce::Image ApplicationImages::getSplash() { return load ({ Splash_png, Splash_pngSize }); }
juce::Image ApplicationImages::getTuningPaneBackground() { return load ({ TuningPaneBackground_png, TuningPaneBackground_pngSize }); }
juce::Image ApplicationImages::getTuningEditorBackground() { return load ({ TuningEditorBackground_png, TuningEditorBackground_pngSize }); }
juce::Image ApplicationImages::getOctaveKeys() { return load ({ OctaveKeys_png, OctaveKeys_pngSize }); }
juce::Image ApplicationImages::getTopOctaveKeys() { return load ({ TopOctaveKeys_png, TopOctaveKeys_pngSize }); }
juce::Image ApplicationImages::getKeyIdle() { return load ({ KeyIdle_png, KeyIdle_pngSize }); }
// Whole note numbers work too: 61 picks the same picture as 1.
juce::Image ApplicationImages::getKeyLit (int pitchClass) { return loadOfPitchClass (keyLit, pitchClass); }
juce::Image ApplicationImages::getKeyLitTopNote() { return load ({ KeyLitTopNote_png, KeyLitTopNote_pngSize }); }
juce::Image ApplicationImages::getPitchClassIdle() { return load ({ PitchClassIdle_png, PitchClassIdle_pngSize }); }
juce::Image ApplicationImages::getPitchClassLit (int pitchClass) { return loadOfPitchClass (pitchClassLit, pitchClass); }

void ApplicationImages::decodeMainWindowPictures()
{
    // The list holds the getters themselves, and each is called in the loop. The returned images
    // are dropped, since filling the cache is the point; a picture added to the list must have a
    // getter without parameters.
    for (const auto& picture : { getLogo, getDisplayPanel, getHeaderButton, getHeaderButtonPressed })
        picture();
}
} // namespace ui
