#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lapidara need.
# Does nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n qt6-qpa-plugins
  qt6-svg-dev libqt6svg6
  libgl1-mesa-dev libglu1-mesa-dev freeglut3-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
  xvfb xauth openbox x11-utils xdotool fonts-dejavu-core locales libxcb1-dev
  libreoffice-writer libreoffice-l10n-it libreoffice-help-it poppler-utils
  xdg-utils file mupdf
  python3-ezdxf
  clang libclang-rt-dev
  linux-perf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests check number formatting under an Italian locale.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

# The desktop opens the reports in Writer and the manual in MuPDF: the system's defaults for
# these types, each written only where the system names no program of its own.
mimeapps=/etc/xdg/mimeapps.list
for default in text/rtf=libreoffice-writer.desktop application/rtf=libreoffice-writer.desktop \
               application/pdf=mupdf.desktop; do
  grep -q "^${default%%=*}=" "$mimeapps" 2>/dev/null && continue
  grep -q '^\[Default Applications\]' "$mimeapps" 2>/dev/null ||
    echo '[Default Applications]' | "${sudo_cmd[@]}" tee -a "$mimeapps" >/dev/null
  "${sudo_cmd[@]}" sed -i "/^\[Default Applications\]/a ${default}" "$mimeapps"
done
