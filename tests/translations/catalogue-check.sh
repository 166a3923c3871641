#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogues against the sources, as a translator's tools see them: lupdate and xgettext
# collect the texts of the sources afresh into copies of the catalogues, and each copy must come
# out whole: every text translated, none left over from a text the sources no longer have, and
# every placeable (%1, %n) of a text in its translation.
# Usage: catalogue-check.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

"$source_dir/scripts/update-translations" "$scratch"
/usr/bin/python3 "$(dirname "$0")/check-catalogues.py" "$scratch"/tonvex_*.ts
for po in "$scratch"/po/*.po; do
    msgfmt --check -o /dev/null "$po"
    untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid ' || true)
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid ' || true)
    obsolete=$(msgattrib --only-obsolete "$po" | grep -c '^#~ msgid ' || true)
    # msgattrib prints the header's empty msgid with any other it selects.
    [ "$untranslated" -le 1 ] && [ "$fuzzy" -eq 0 ] && [ "$obsolete" -eq 0 ] || {
        echo "catalogue-check: FAIL: $(basename "$po"): $((untranslated > 0 ? untranslated - 1 : 0)) untranslated, $fuzzy fuzzy, $obsolete obsolete (run scripts/update-translations)" >&2
        exit 1
    }
done
echo "catalogue-check: ok"
