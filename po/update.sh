#!/usr/bin/env bash
# Brings the catalogues in step with the game's marked texts:
#
#   po/update.sh           extracts po/fumac.pot and merges it into every po/*.po
#   po/update.sh --check   extracts into a temporary file and fails when a
#                          language lacks a text (missing, untranslated or
#                          fuzzy) or keeps one the game no longer has
#
# The markers (platform/text.h) are gettext's: N_("text"), NC_("context",
# "text") and NP_("one", "few", "many"). Czech has three forms for a number
# and gettext's source two: an NP_ text is keyed by its first two forms
# (msgid, msgid_plural), and its third, Czech's form for 0 and 5 and more,
# comes into fumac.pot as a comment ("#. 0, 5+: ...") for translators of
# languages with more forms. Needs gettext (xgettext, msgmerge, msgcmp).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

extract() {
    local out="$1" list
    list="$(mktemp)"
    find app platform state context rules town characters secondtown shell \
        \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort > "$list"
    xgettext --from-code=UTF-8 --language=C++ -k -kN_ -kNC_:1c,2 -kNP_:1,2 \
        --package-name=fumac --msgid-bugs-address=fumac@fumac.cz --no-wrap \
        --sort-by-file --add-location=file -o "$out.cpp" -f "$list"
    find platform/web/site -name '*.js' -print | LC_ALL=C sort > "$list"
    if [ -s "$list" ]; then
        xgettext --from-code=UTF-8 --language=JavaScript -k -kN_ -kNC_:1c,2 -kNP_:1,2 \
            --no-wrap --sort-by-file --add-location=file -o "$out.js" -f "$list"
    fi
    rm -f "$list"
    if [ -f "$out.js" ]; then
        msgcat --no-wrap --use-first "$out.cpp" "$out.js" -o "$out"
        rm -f "$out.js"
    else
        mv "$out.cpp" "$out"
    fi
    rm -f "$out.cpp"
    thirdForms "$out"
    sed -i -e '1,4c\
# The texts of Fumač, in Czech, for translators (made by po/update.sh).\
# This file is distributed under the same licence as Fumač.' -e '/^"POT-Creation-Date:/d' "$out"
}

# Adds each NP_ text's third Czech form as a comment on its entry.
thirdForms() {
    local pot="$1" forms
    forms="$(mktemp)"
    grep -rhoPz --include='*.cpp' --include='*.h' 'NP_\(\s*"(?:[^"\\]|\\.)*"\s*,\s*"(?:[^"\\]|\\.)*"\s*,\s*"(?:[^"\\]|\\.)*"\s*\)' \
        app platform state context rules town characters secondtown shell | tr '\0' '\n' \
        | sed -E 's/^NP_\(\s*("([^"\\]|\\.)*")\s*,\s*"([^"\\]|\\.)*"\s*,\s*("([^"\\]|\\.)*")\s*\)$/\1\t\4/' > "$forms" || true
    # Comments go before the entry: a second pass puts them above its references.
    awk -v forms="$forms" '
        BEGIN { FS = "\t"; while ((getline line < forms) > 0) { n = index(line, "\t"); third[substr(line, 1, n - 1)] = substr(line, n + 1) } }
        { buf[++count] = $0 }
        /^msgid "/ { key = substr($0, 7); start = count }
        /^msgid_plural "/ && (key in third) {
            for (i = start - 1; i > 0 && buf[i] ~ /^#/; i--) ;
            buf[i + 1] = "#. 0, 5+: " substr(third[key], 2, length(third[key]) - 2) "\n" buf[i + 1]
        }
        END { for (i = 1; i <= count; i++) print buf[i] }' "$pot" > "$pot.tmp"
    mv "$pot.tmp" "$pot"
    rm -f "$forms"
}

if [ "${1:-}" = "--check" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    extract "$work/fumac.pot"
    status=0
    for po in po/*.po; do
        # Every text the game marks has a translation, neither empty nor fuzzy...
        msgcmp "$po" "$work/fumac.pot" 2>"$work/missing" || {
            echo "$po: texts without a translation:" >&2; cat "$work/missing" >&2; status=1; }
        # ...and the language keeps none the game has left.
        if msgattrib --only-obsolete --no-wrap "$po" | grep -q '^#~ msgid'; then
            echo "$po: obsolete entries left (run po/update.sh)" >&2; status=1
        fi
        if ! msgcmp --use-untranslated "$work/fumac.pot" "$po" >/dev/null 2>"$work/extra"; then
            echo "$po: texts the game no longer has:" >&2; cat "$work/extra" >&2; status=1
        fi
    done
    exit $status
fi

extract po/fumac.pot
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --previous "$po" po/fumac.pot
done
