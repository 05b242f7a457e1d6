/*
 * JUCE's macro supplies the entry point that creates and runs the application object.
 */
#include "application/gui/TessarineLibrarianApplication.h"

START_JUCE_APPLICATION (tessarineLibrarianApplication)
