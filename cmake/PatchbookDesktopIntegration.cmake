# What `cmake --install` puts beside the two executables so that the desktop
# knows the application: the launcher, the icon in the hicolor theme, the
# file types of its documents and the manual pages. The icons and the
# compressed manual pages are made at build time (target patchbook_desktop_files).

include(GNUInstallDirs)

set(PATCHBOOK_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(PATCHBOOK_DESKTOP_BUILD_DIR "${PROJECT_BINARY_DIR}/desktop")

# The icon, drawn by the images tool at every size the theme looks for.
set(PATCHBOOK_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(PATCHBOOK_ICON_FILES)
foreach(size IN LISTS PATCHBOOK_ICON_SIZES)
    list(APPEND PATCHBOOK_ICON_FILES "${PATCHBOOK_DESKTOP_BUILD_DIR}/icons/${size}x${size}/apps/tessarine-patchbook.png")
endforeach()

add_custom_command(
    OUTPUT ${PATCHBOOK_ICON_FILES}
    COMMAND patchbook_image_generator --desktop-icons "${PATCHBOOK_DESKTOP_BUILD_DIR}/icons"
    DEPENDS patchbook_image_generator
    COMMENT "Drawing the desktop icons"
    VERBATIM)

# Compresses a file of packaging/ at build time as Debian installs documents:
# without a name or time stamp in the gzip header, so that every build gives
# the same bytes.
function(patchbook_compress_packaging_file name output)
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh "${PATCHBOOK_PACKAGING_DIR}/${name}" "${output}"
        DEPENDS "${PATCHBOOK_PACKAGING_DIR}/${name}"
        COMMENT "Compressing ${name}"
        VERBATIM)
endfunction()

set(PATCHBOOK_MANUAL_PAGES patchbook.1 tessarine-patchbook.1)
set(PATCHBOOK_COMPRESSED_MANUAL_PAGES)
foreach(page IN LISTS PATCHBOOK_MANUAL_PAGES)
    set(compressed "${PATCHBOOK_DESKTOP_BUILD_DIR}/man/${page}.gz")
    list(APPEND PATCHBOOK_COMPRESSED_MANUAL_PAGES "${compressed}")
    patchbook_compress_packaging_file(${page} "${compressed}")
endforeach()

add_custom_target(patchbook_desktop_files ALL DEPENDS ${PATCHBOOK_ICON_FILES} ${PATCHBOOK_COMPRESSED_MANUAL_PAGES})

install(FILES "${PATCHBOOK_PACKAGING_DIR}/tessarine-patchbook.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PATCHBOOK_PACKAGING_DIR}/tessarine-patchbook.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
foreach(size IN LISTS PATCHBOOK_ICON_SIZES)
    install(FILES "${PATCHBOOK_DESKTOP_BUILD_DIR}/icons/${size}x${size}/apps/tessarine-patchbook.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES ${PATCHBOOK_COMPRESSED_MANUAL_PAGES}
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The installation as the desktop sees it (needs the whole build: run after it).
if(PATCHBOOK_BUILD_TESTS)
    add_test(NAME DesktopIntegrationInstall
             COMMAND sh "${PATCHBOOK_PACKAGING_DIR}/check-install.sh" "${PROJECT_BINARY_DIR}")
endif()
