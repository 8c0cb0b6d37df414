#!/usr/bin/env bash
# Takes the manual's screenshots of the real program under Xvfb, through the snapshot
# cases of the widget tests: scripts/help-screenshots.sh [BUILD_DIR]
# (the build needs gui_tests and quillon-cli). Writes resources/help/images/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/resources/help/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export QUILLON_RESOURCES=$root/resources XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset QT_QPA_PLATFORM

# A card made from a shipped template, as a new user's first design.
"$build/quillon-cli" new -o "$work/card.qcd" --template "$root/resources/Templates/Corporate Navy Stripe.qtp" \
  --background "$root/resources/Backgrounds/Gradient Slate.jpg" --two-sided

snapshot() {  # snapshot TEST FILE
  QUILLON_SNAPSHOT=$out/$2 QUILLON_SNAPSHOT_DESIGN=$work/card.qcd timeout 120 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/gui_tests" --gtest_also_run_disabled_tests \
    --gtest_filter="Snapshot.DISABLED_$1" >/dev/null
}
snapshot MainWindowWithSampleDesign main-window.png
snapshot NewDesignWizard new-design-wizard.png
snapshot PrintAndExportOptions options.png  # writes options-print.png and options-export.png
# A template opened as it is keeps its merge fields for the Merge Print dialog.
cp "$root/resources/Templates/Corporate Navy Stripe.qtp" "$work/team.qcd"
QUILLON_SNAPSHOT=$out/dialogs.png QUILLON_SNAPSHOT_DESIGN=$work/team.qcd timeout 120 \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/gui_tests" --gtest_also_run_disabled_tests \
  --gtest_filter="Snapshot.DISABLED_MergeQrAndPrintShop" >/dev/null  # dialogs-merge, -qr, -print-shop
ls -l "$out"
