#!/usr/bin/env bash
# The manual pages as a terminal shows them: groff reads them without a
# warning, and the letters beyond ASCII come out as letters (the macron
# example of quintaro-tables reads "laudāre", not an accent beside an a).
set -euo pipefail
man_dir=$1/share/man/man1
command -v groff >/dev/null || { echo "groff missing: skipped"; exit 77; }
status=0
for page in quintaro quintaro-help quintaro-tables; do
  file=$man_dir/$page.1
  [ -f "$file" ] || { echo "$file: missing"; status=1; continue; }
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$file" 2>&1 || true)
  if [ -n "$warnings" ]; then
    echo "$page: groff warns:"; echo "$warnings"; status=1
  fi
done
text=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$man_dir/quintaro-tables.1" 2>/dev/null)
if ! grep -q "laudāre" <<<"$text"; then
  echo "quintaro-tables: the macron example does not read laudāre:"
  grep -n "laud" <<<"$text" || true
  status=1
fi
exit $status
