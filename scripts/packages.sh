#!/usr/bin/env bash
# The one list of Debian packages this project needs, shared by ./test.sh, ./run.sh and CI.
# Sourcing this file defines z74_install_packages, which installs whatever is missing.

Z74_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev            # sanitizer and libFuzzer runtimes for the test build
  juce-modules-source              # JUCE 7 modules and their CMake config
  liboscpack-dev                   # OSC codec
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libfreetype-dev libfontconfig-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev
  libxext-dev libpng-dev libjpeg-dev libasound2-dev
  libx11-xcb-dev                   # the window layer's readings, asked in one round trip
  fonts-liberation2                # embedded UI font
  xvfb xauth                       # display for GUI tests
  openbox                          # window managers for the end-to-end test's window placement steps:
  xfwm4 xfconf dbus-daemon         #   xfwm4 with its settings service on a session bus of its own,
  metacity jwm fluxbox icewm twm   #   and others that frame and maximise windows each their own way
  libxtst-dev                      # real input (XTest) for the end-to-end test of the running editor
  xdotool                          # answers the editor's questions in bench/idle_cpu.sh
  gdb                              # stacks of an editor that does not quit, in an end-to-end test's output
  iproute2 util-linux              # private network namespace for tests
)

z74_install_packages() {
  local missing=()
  local p
  for p in "${Z74_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
