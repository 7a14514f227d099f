#!/bin/sh
# Installs what Rilmavos needs on Debian 12 to build, play and package it; with --tests, also
# what its tests, benchmarks and fuzzers need.
set -eu
case "${1:-}" in
    "" | --tests) ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# gstreamer1.0-plugins-base/-good: Qt's media player crashes without the base plug-ins and
# cannot play wave files without the good ones. fonts-urw-base35: the calligraphic font.
# libxcb1-dev: the title-bar buttons are told to the window manager directly.
# librsvg2-bin renders the desktop icon's PNGs and the picture set; dpkg-dev gives cpack the package dependencies.
# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake functions) build the
# translations into the program.
apt-get install -y --no-install-recommends \
    cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libxcb1-dev \
    librsvg2-bin dpkg-dev qt6-l10n-tools qt6-tools-dev \
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-urw-base35 \
    qt6-translations-l10n
[ "${1:-}" = --tests ] || exit 0
# xvfb, xauth, xdotool, x11-utils, imagemagick: the real game in an X server, driven and seen.
# openbox: a window manager for the X server of the tests, to see the title bars' buttons.
# desktop-file-utils and appstream validate the desktop entry and the AppStream description;
# lintian checks the package against Debian's policy; man-db renders the manual page;
# shared-mime-info, xdg-utils and libfile-mimeinfo-perl resolve the save file's type as a
# file manager does. gstreamer1.0-tools, pulseaudio, pulseaudio-utils: the music benchmark
# plays the game's track beside gst-launch-1.0 into a PulseAudio null sink of its own and
# records what it was given. libxcb-damage0-dev: the start-up benchmark sees the game's first
# pixels drawn (the DAMAGE extension); libxcb-xtest0-dev: the windows benchmark plays the game
# with a fake mouse and keyboard. clang and libclang-rt-14-dev: the fuzzers; libbenchmark-dev: the
# benchmarks. at-spi2-core, python3-pyatspi, dbus-daemon: the AT-SPI tests read the game as a
# screen reader does (the network duel's test both programs' windows), over a session bus of
# their own (dbus-run-session) and the accessibility bus.
apt-get install -y --no-install-recommends \
    xvfb xauth xdotool x11-utils imagemagick openbox \
    desktop-file-utils appstream lintian man-db shared-mime-info xdg-utils libfile-mimeinfo-perl \
    gstreamer1.0-tools pulseaudio pulseaudio-utils \
    libxcb-damage0-dev libxcb-xtest0-dev clang libclang-rt-14-dev libbenchmark-dev \
    at-spi2-core python3-pyatspi dbus-daemon
