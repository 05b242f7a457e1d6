#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the application need.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache patch
    juce-modules-source libasound2-dev libfreetype-dev libfontconfig1-dev zlib1g-dev libsqlite3-dev libpng-dev libjpeg-dev
    libx11-dev libxtst-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xclip zenity xdotool openbox fonts-dejavu-core fonts-dejavu-extra fonts-ipafont-gothic
    unzip python3 locales gdb clang-format
    qemu-system-x86 busybox-static kmod cpio xz-utils zstd
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${packages[@]}"

# A locale that writes a decimal comma, for the tests that prove that files
# always use a period.
$SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
