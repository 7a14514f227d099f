#!/bin/sh
# Installs what Rilmavos needs to build, run and test on Debian 12.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# gstreamer1.0-plugins-base/-good: Qt's media player crashes without the base plug-ins and
# cannot play wave files without the good ones. fonts-urw-base35: the calligraphic font.
# libxcb1-dev: the start-up benchmark watches the X server for the game's first window;
# libxcb-damage0-dev: it sees the window's first pixels drawn (the DAMAGE extension);
# libxcb-xtest0-dev: the windows benchmark plays the game with a fake mouse and keyboard.
# openbox: a window manager for the X server of the tests, to see the title bars' buttons.
# librsvg2-bin renders the desktop icon's PNGs; desktop-file-utils and appstream validate the
# desktop entry and the AppStream description; dpkg-dev gives cpack the package dependencies.
apt-get install -y --no-install-recommends \
    cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev \
    librsvg2-bin desktop-file-utils appstream dpkg-dev \
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-urw-base35 \
    qt6-translations-l10n xvfb xauth xdotool x11-utils imagemagick openbox \
    clang libclang-rt-14-dev libbenchmark-dev
