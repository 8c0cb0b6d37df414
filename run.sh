#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Quillon.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: writing the sample card as a PDF sheet instead (sample-sheet.pdf)."
  exec build/quillon-cli export resources/Samples/Sampler.qcd -o sample-sheet.pdf
fi
exec build/quillon "$@"
