#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: apt-get runs only when a package is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-image-formats-plugins libgl-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libdeflate-dev libgif-dev libturbojpeg0-dev libhunspell-dev hunspell-en-us libqpdf-dev
  liblcms2-dev libgs-common qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-svg-dev fonts-liberation fonts-dejavu-core fonts-wqy-microhei xvfb xauth poppler-utils
  libqrencode-dev zbar-tools qpdf ghostscript desktop-file-utils appstream file python3 locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
