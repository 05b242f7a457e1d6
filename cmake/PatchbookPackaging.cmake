# The Debian package, made from a Release build with `cpack -G DEB`:
# tessarine-patchbook_<version>_<architecture>.deb with both executables and
# the desktop files of PatchbookDesktopIntegration.cmake. The libraries the
# executables link are found by dpkg-shlibdeps; those JUCE opens at run time
# (the X11 libraries) and a font for the English interface are named here.

set(PATCHBOOK_PACKAGE_MAINTAINER "tessarine Patchbook maintainers <maintainers@users.noreply.c-seed-b07268ed.example>"
    CACHE STRING "The maintainer named in the Debian package")

set(PATCHBOOK_PACKAGE_NAME tessarine-patchbook)
set(PATCHBOOK_PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${PATCHBOOK_PACKAGE_NAME}")

# Debian wants the copyright notice and a compressed changelog of the package.
set(PATCHBOOK_PACKAGE_CHANGELOG "${PATCHBOOK_DESKTOP_BUILD_DIR}/changelog.gz")
patchbook_compress_packaging_file(changelog "${PATCHBOOK_PACKAGE_CHANGELOG}")
add_custom_target(patchbook_package_changelog ALL DEPENDS "${PATCHBOOK_PACKAGE_CHANGELOG}")

install(FILES "${PATCHBOOK_PACKAGING_DIR}/copyright" "${PATCHBOOK_PACKAGE_CHANGELOG}"
        DESTINATION "${PATCHBOOK_PACKAGE_DOC_DIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${PATCHBOOK_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "VELM")
set(CPACK_PACKAGE_CONTACT "${PATCHBOOK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "librarian for the VELM tessarine synthesizer")
set(CPACK_PACKAGE_DESCRIPTION
"tessarine Patchbook backs up and restores the 100 programs and 12 user
tunings of the VELM tessarine, a monophonic analogue synthesizer, over MIDI
System Exclusive. It organises programs (rename, copy, paste, drag and drop,
undo), edits microtunings note by note, imports and exports Scala files,
keeps libraries as files and browses preset packs.
.
The package holds the desktop application tessarine-patchbook and the
command-line librarian patchbook.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PATCHBOOK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libx11-6, libxext6, libxcursor1, libxinerama1, libxrandr2, libxrender1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, fonts-noto-cjk | fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
