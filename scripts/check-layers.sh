#!/usr/bin/env bash
# Checks that each engine folder of src/ includes only its own and lower folders.
# Usage: scripts/check-layers.sh [SRC_DIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
# Lowest first; cli/ and gui/ sit above every engine folder.
layers=(core app wizard elements qr document effects properties view printing export merge spelling)
status=0
for dir in "$src"/*/; do
  name=$(basename "$dir")
  [[ $name == cli || $name == gui || " ${layers[*]} " == *" $name "* ]] && continue
  echo "folder $name has no place in the layer order"
  status=1
done
for ((i = 0; i < ${#layers[@]}; i++)); do
  folder=${layers[i]}
  allowed=("${layers[@]:0:i+1}")
  while IFS= read -r hit; do
    target=${hit#*#include \"}
    target=${target%%/*}
    ok=0
    for a in "${allowed[@]}"; do [[ $target == "$a" ]] && ok=1; done
    if ((!ok)); then
      echo "upward include: $hit"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$src/$folder" || true)
done
exit $status
