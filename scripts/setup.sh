#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lanebrook need; with the
# argument `deb`, also those that build and check its Debian package (make deb); with
# `determinism`, the cross compilers, emulators and the WebAssembly compiler that make
# determinism builds and runs with; with `web`, the WebAssembly compiler that make web builds
# the browser's game with, and the headless browser that make web-test plays it in.
# As root it installs what is missing; otherwise it names the packages to install.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libimgui-dev
  # lanebrook-render: a GL context with no display (Mesa's surfaceless EGL platform, in
  # libegl-mesa0), PNG frames and a WebP animation.
  libegl-dev libegl-mesa0 libpng-dev libwebp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the tests of exact_trig check it against MPFR
  libmpfr-dev libgmp-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-apps imagemagick
  desktop-file-utils
  # the icon's test and scripts/icon-pictures.sh draw it as desktops do, with librsvg
  librsvg2-bin
  # a window manager, for the tests of focus and minimising
  openbox
  # SDL's X11 message box needs a core font ("-*-*-medium-r-normal--*-120-*"); without one
  # it falls back to zenity, and with neither no box appears.
  xfonts-base
)
if [ "${1:-}" = deb ]; then
  # dpkg-shlibdeps finds the package's dependencies; lintian and appstreamcli check it;
  # debootstrap makes the clean system its install test runs in.
  packages+=(dpkg-dev file lintian appstream debootstrap)
fi
if [ "${1:-}" = determinism ]; then
  packages+=(g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user)
  # WebAssembly: Debian's emscripten (its C and C++ libraries come built) and node to run it
  packages+=(emscripten nodejs)
fi
if [ "${1:-}" = web ]; then
  # emcc's optimiser runs under node; Chromium loads the page headless, drawing with
  # SwiftShader, and the test talks to it over the DevTools protocol with Python's websockets
  packages+=(emscripten nodejs chromium python3-websockets)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Lanebrook needs these Debian packages; install them as root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq || true
apt-get install -y -qq --no-install-recommends "${missing[@]}"
