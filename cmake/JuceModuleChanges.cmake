# The JUCE modules are compiled from a copy in the build folder that carries
# the patches of cmake/juce-patches (their README says what each changes, why,
# and which test covers it), applied in the order of their numbers.
#
# A patch that does not apply to the JUCE found stops the configuration with
# its name instead of building something untested. Every configuration starts
# again from JUCE's own files, so configuring a build folder again is safe,
# and a patched file is written only when its text differs, so that it does
# not compile the module again.

set(PATCHBOOK_JUCE_MODULES_DIR "${CMAKE_BINARY_DIR}/juce-modules")
set(PATCHBOOK_JUCE_PATCHES_DIR "${CMAKE_CURRENT_LIST_DIR}/juce-patches")

find_program(PATCHBOOK_PATCH_PROGRAM patch)
if(NOT PATCHBOOK_PATCH_PROGRAM)
    message(FATAL_ERROR "The program patch, which applies cmake/juce-patches to JUCE, is missing: "
                        "tools/install-dependencies.sh installs it.")
endif()

file(GLOB juce_patches CONFIGURE_DEPENDS "${PATCHBOOK_JUCE_PATCHES_DIR}/*.patch")
list(SORT juce_patches)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${juce_patches})

set(patched_files)
foreach(juce_patch IN LISTS juce_patches)
    file(STRINGS "${juce_patch}" targets REGEX "^\\+\\+\\+ b/")
    foreach(target IN LISTS targets)
        string(REGEX REPLACE "^\\+\\+\\+ b/([^\t]*).*$" "\\1" target "${target}")
        list(APPEND patched_files "${target}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES patched_files)

# The copy keeps JUCE's time stamps, so it leaves out the files patched now
# or at the last configuration: a file that a patch no longer changes gets
# JUCE's text back with a new time stamp, which compiles its module again.
set(unpatched_files ${PATCHBOOK_JUCE_PATCHED_FILES})
if(patched_files)
    list(REMOVE_ITEM unpatched_files ${patched_files})
endif()

foreach(module juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices
               juce_graphics juce_gui_basics juce_gui_extra)
    set(excluded)
    foreach(file IN LISTS patched_files unpatched_files)
        if(file MATCHES "^${module}/")
            string(REPLACE "." "\\." pattern "/${file}")
            list(APPEND excluded REGEX "${pattern}$" EXCLUDE)
        endif()
    endforeach()
    file(COPY "${JUCE_MODULES_DIR}/${module}" DESTINATION "${PATCHBOOK_JUCE_MODULES_DIR}" ${excluded})
endforeach()

# The patches are applied to fresh copies of JUCE's files in a folder of
# their own. JUCE's files end their lines with CR LF, the patches with LF.
set(patching_dir "${CMAKE_BINARY_DIR}/juce-patching")
file(REMOVE_RECURSE "${patching_dir}")

foreach(file IN LISTS patched_files)
    if(NOT EXISTS "${JUCE_MODULES_DIR}/${file}")
        message(FATAL_ERROR "JUCE ${JUCE_VERSION} in ${JUCE_MODULES_DIR} has no ${file}, which cmake/juce-patches changes.")
    endif()
    file(READ "${JUCE_MODULES_DIR}/${file}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(WRITE "${patching_dir}/${file}" "${text}")
endforeach()

# Runs patch on the folder of fresh copies; stops the configuration, naming
# the patch, when it fails.
function(patchbook_run_juce_patch juce_patch)
    get_filename_component(name "${juce_patch}" NAME)
    execute_process(
        COMMAND "${PATCHBOOK_PATCH_PROGRAM}" ${ARGN} --forward --fuzz=0 --no-backup-if-mismatch --reject-file=-
                -p1 -i "${juce_patch}"
        WORKING_DIRECTORY "${patching_dir}"
        INPUT_FILE /dev/null
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)

    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake/juce-patches/${name} does not apply to JUCE ${JUCE_VERSION} "
                            "in ${JUCE_MODULES_DIR}:\n${output}")
    endif()
endfunction()

# The dry run first, so that a patch that does not apply leaves nothing half
# changed behind it.
foreach(juce_patch IN LISTS juce_patches)
    patchbook_run_juce_patch("${juce_patch}" --dry-run)
    patchbook_run_juce_patch("${juce_patch}" --silent)
endforeach()

foreach(file IN LISTS patched_files)
    file(COPY_FILE "${patching_dir}/${file}" "${PATCHBOOK_JUCE_MODULES_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
foreach(file IN LISTS unpatched_files)
    file(COPY_FILE "${JUCE_MODULES_DIR}/${file}" "${PATCHBOOK_JUCE_MODULES_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
file(REMOVE_RECURSE "${patching_dir}")
set(PATCHBOOK_JUCE_PATCHED_FILES "${patched_files}" CACHE INTERNAL "The JUCE files that cmake/juce-patches changes")

set(JUCE_MODULES_DIR "${PATCHBOOK_JUCE_MODULES_DIR}")
