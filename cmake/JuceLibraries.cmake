# JUCE modules are compiled once into two static libraries: a headless one that
# every target uses and a GUI one on top of it for the window side.

include(cmake/JuceModuleChanges.cmake)

set(PATCHBOOK_JUCE_DEFINITIONS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    "JUCE_APPLICATION_NAME_STRING=\"tessarine Patchbook\""
    "JUCE_APPLICATION_VERSION_STRING=\"${PROJECT_VERSION}\""
    $<$<CONFIG:Debug>:DEBUG=1>
    $<$<CONFIG:Debug>:_DEBUG=1>
    $<$<NOT:$<CONFIG:Debug>>:NDEBUG=1>)

function(patchbook_add_juce_library name)
    cmake_parse_arguments(ARG "" "" "MODULES;DEPENDS;LIBRARIES" ${ARGN})
    add_library(${name} STATIC)
    foreach(module IN LISTS ARG_MODULES)
        target_sources(${name} PRIVATE "${JUCE_MODULES_DIR}/${module}/${module}.cpp")
        target_compile_definitions(${name} PUBLIC JUCE_MODULE_AVAILABLE_${module}=1)
    endforeach()
    target_include_directories(${name} SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
    target_compile_definitions(${name} PUBLIC ${PATCHBOOK_JUCE_DEFINITIONS})
    target_compile_options(${name} PRIVATE -w)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
# Debian's JUCE uses the system's zlib, libpng and libjpeg instead of its own copies.
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(IMAGE_CODECS REQUIRED IMPORTED_TARGET libpng libjpeg)

patchbook_add_juce_library(juce_headless
    MODULES juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices
    LIBRARIES Threads::Threads ${CMAKE_DL_LIBS} rt PkgConfig::ALSA PkgConfig::ZLIB)

patchbook_add_juce_library(juce_gui
    MODULES juce_graphics juce_gui_basics juce_gui_extra
    DEPENDS juce_headless
    LIBRARIES PkgConfig::FREETYPE PkgConfig::IMAGE_CODECS)
