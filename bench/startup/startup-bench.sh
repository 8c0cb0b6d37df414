#!/usr/bin/env bash
# Start-up time of the desktop program with a design on the command line: whole runs from
# the command to the first painted design window and the program's exit, on an Xvfb
# display, timed by hyperfine. The settings are those of a returning user (no profile
# dialog, no tip of the day).
# Usage: bench/startup/startup-bench.sh [BUILD_DIR] [DESIGN.qcd ...]
#   Without designs: the sampler card and a card with a photo over all of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
for tool in hyperfine Xvfb; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install hyperfine xvfb)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

designs=("$@")
if ((${#designs[@]} == 0)); then
  QT_QPA_PLATFORM=offscreen "$build/sheet_export_bench" --save-photo-design="$work/photo.qcd"
  designs=("$root/resources/Samples/Sampler.qcd" "$work/photo.qcd")
fi

mkdir -p "$work/config/Morvane" "$work/data"
printf '[Options]\nHideProfileDlg=1\nShowTip=0\n' >"$work/config/Morvane/Quillon.conf"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&"$display_fd"
export DISPLAY=:$number
unset QT_QPA_PLATFORM

commands=()
for design in "${designs[@]}"; do commands+=("$build/quillon --quit-after-first-paint $design"); done
hyperfine --warmup 2 --runs 15 -N "${commands[@]}"
