# Warnings are errors in the project's own code.
function(patchbook_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Parses the JUCE module headers once per target instead of once per source
# file: they are most of the compile time of a typical file. "gui" targets get
# the window modules, "headless" ones the modules without a display; "tests"
# adds GoogleTest.
function(patchbook_precompiled_headers target kind)
    set(headers <juce_core/juce_core.h> <juce_events/juce_events.h>)
    if(kind MATCHES "gui")
        list(APPEND headers <juce_gui_basics/juce_gui_basics.h>)
    endif()
    if(kind MATCHES "tests")
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Adds every .cpp under the given folders (recursively) to a target, leaving out
# anything below a "gui" or "main" folder, which belong to other targets.
function(patchbook_collect_sources out)
    set(result)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
        foreach(file IN LISTS found)
            file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${file}")
            if(NOT relative MATCHES "(^|/)(gui|main)/")
                list(APPEND result ${file})
            endif()
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Adds every .cpp below the "gui" folders under the given folders.
function(patchbook_collect_gui_sources out)
    set(result)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
        foreach(file IN LISTS found)
            file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${file}")
            if(relative MATCHES "(^|/)gui/")
                list(APPEND result ${file})
            endif()
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
