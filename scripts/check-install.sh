#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and runs the installed quillon-cli on the
# installed data (layouts, a template, a background), so that a file the install leaves
# out fails here. Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

# The installed program must find its own data, not the source tree's or a user's.
unset QUILLON_RESOURCES
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
cli=$prefix/bin/quillon-cli
data=$prefix/share/quillon

fail() { echo "check-install: $*" >&2; exit 1; }

for f in bin/quillon bin/quillon-cli share/quillon/paperstock.lay share/quillon/tips.dat \
  share/quillon/help/index.html share/applications/quillon.desktop share/mime/packages/quillon.xml \
  share/metainfo/org.morvane.quillon.metainfo.xml share/man/man1/quillon.1 share/man/man1/quillon-cli.1 \
  share/icons/hicolor/scalable/apps/quillon.svg share/icons/hicolor/48x48/apps/quillon.png; do
  [[ -e $prefix/$f ]] || fail "missing from the install: $f"
done
desktop-file-validate "$prefix/share/applications/quillon.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.morvane.quillon.metainfo.xml" >/dev/null

"$cli" layouts | cmp -s - <(tr -d '\r' < "$data/paperstock.lay"; echo) || fail "layouts differ from the installed file"
template=$(find "$data/Templates" -name '*.qtp' | sort | head -n 1)
background=$(find "$data/Backgrounds" -name '*.jpg' | sort | head -n 1)
[[ -n $template && -n $background ]] || fail "no installed template or background"
(( $(find "$data/Templates" -name '*.qtp' | wc -l) >= 30 )) || fail "fewer than 30 templates installed"
"$cli" new -o "$root/card.qcd" --template "$template" --background "$background" --two-sided
"$cli" export "$root/card.qcd" -o "$root/card.png" --one-card --dpi 100
[[ -s $root/card.png ]] || fail "the installed program rendered nothing"
echo "check-install: the installed programs find their data"
