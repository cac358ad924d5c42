#!/usr/bin/env bash
# The golden files: every table quintaro-tables prints and every window's
# texts in each interface language, as the built programs make them.
#
#   golden.sh write <bin-dir>   writes them into this folder (tables/, windows/)
#   golden.sh check <bin-dir>   makes them afresh and compares them byte for
#                               byte with the files in this folder
set -euo pipefail
mode=${1:?usage: golden.sh write|check <bin-dir>}
bin=${2:?usage: golden.sh write|check <bin-dir>}
here=$(cd "$(dirname "$0")" && pwd)
languages=(English German Latin French)

make_all() {
  local out=$1 tables=$bin/quintaro-tables texts=$bin/quintaro-window-texts
  mkdir -p "$out/tables" "$out/windows"
  for marks in "" --marks "--marks --macrons"; do
    local suffix=${marks:+-${marks//--/}}
    suffix=${suffix// /-}
    "$tables" verbs $marks >"$out/tables/verbs$suffix.tsv"
    "$tables" infinitives $marks >"$out/tables/infinitives$suffix.tsv"
    "$tables" pronouns $marks >"$out/tables/pronouns$suffix.tsv"
    "$tables" adjectives $marks >"$out/tables/adjectives$suffix.tsv"
    for language in "${languages[@]}"; do
      "$tables" nouns $marks --language "$language" >"$out/tables/nouns-$language$suffix.tsv"
    done
  done
  for language in English German; do
    "$tables" translations --language "$language" >"$out/tables/translations-$language.tsv"
  done
  for language in "${languages[@]}"; do
    "$tables" labels --language "$language" >"$out/tables/labels-$language.tsv"
    "$texts" "$language" >"$out/windows/$language.txt"
  done
}

case $mode in
  write)
    rm -rf "$here/tables" "$here/windows"
    make_all "$here"
    ;;
  check)
    fresh=$(mktemp -d)
    trap 'rm -rf "$fresh"' EXIT
    make_all "$fresh"
    status=0
    for dir in tables windows; do
      diff -r -u --text "$here/$dir" "$fresh/$dir" || status=1
    done
    if [ $status -ne 0 ]; then
      echo "The golden files differ from what the programs make now (above: - golden, + now)."
      echo "If the change is meant, run scripts/update-golden.sh and commit the files."
    fi
    exit $status
    ;;
  *)
    echo "usage: golden.sh write|check <bin-dir>" >&2
    exit 2
    ;;
esac
