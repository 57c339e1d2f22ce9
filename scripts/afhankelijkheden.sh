#!/usr/bin/env bash
# Installs the Debian packages Morvik needs that are missing. Sourced by
# run.sh and test.sh: morvik_installeer PACKAGE...
morvik_bouwpakketten=(
  build-essential cmake pkg-config ccache
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libwebkit2gtk-4.0-dev libgtk-3-dev
  libwxsqlite3-3.2-dev libsqlite3-dev
  libzint-dev uuid-dev libx11-dev libxrandr-dev libcurl4-openssl-dev
)
# What the program needs to run: Xvfb gives it a private display when it
# serves (-a) or runs without a window (-nw) where no display is; the
# toolkit's translations follow the chosen interface language.
morvik_startpakketten=(
  xvfb wx3.2-i18n
)
morvik_testpakketten=(
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth locales-all xdotool imagemagick xclip
  # a real window manager for the tests of frames, focus and minimising,
  # and two others the stacking tests compare it with (xfwm4 reads its
  # settings through xfconf on a session bus of its own)
  openbox xfwm4 metacity xfconf dbus-daemon
  zbar-tools
  curl python3-websockets python3-pyftpdlib libxml2-utils clang libclang-rt-14-dev
  git subversion sqlite3
  poppler-utils fonts-droid-fallback
  # the other program the drop tests drag files and texts from
  python3-gi gir1.2-gtk-3.0
)

morvik_installeer() {
  local ontbreekt=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      ontbreekt+=("$p")
    fi
  done
  [ ${#ontbreekt[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing missing packages: ${ontbreekt[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y --no-install-recommends "${ontbreekt[@]}"; then
    # A fresh machine has no package lists yet.
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${ontbreekt[@]}"
  fi
}

morvik_kernen() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
