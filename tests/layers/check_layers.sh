#!/bin/sh
# The folders of src/ are layers that only point down: a file may include headers of its own
# folder and of the layers below it, never those of another folder of its own layer or of a
# layer above. Every include of a src/ header is rooted at src/ (tools/reroot-includes.sh).
#
#   tests/layers/check_layers.sh SOURCE_DIR
set -eu
cd "$1"

# Bottom first; the folders of one line are one layer.
layers="engine
files explain labels
forms wording
puzzle generator sheets
dump workfile
session
ui
app"

rank_of() {
    echo "$layers" | awk -v folder="$1" '{ for (i = 1; i <= NF; ++i) if ($i == folder) { print NR; exit } }'
}

status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    rank=$(rank_of "$folder")
    if [ -z "$rank" ]; then
        echo "src/$folder has no layer: add it to $0"
        status=1
        continue
    fi
    for used in $(cat "$dir"*.h "$dir"*.cpp 2>/dev/null | sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)/.*|\1|p' | sort -u); do
        [ "$used" = "$folder" ] && continue
        if [ "$used" = . ] || [ "$used" = .. ]; then
            echo "src/$folder includes a header by a relative path; root it at src/"
            status=1
            continue
        fi
        [ -d "src/$used" ] || continue
        used_rank=$(rank_of "$used")
        if [ -z "$used_rank" ] || [ "$used_rank" -ge "$rank" ]; then
            echo "src/$folder includes src/$used, which is not below it:"
            grep -n "#[[:space:]]*include[[:space:]]*\"$used/" "$dir"*.h "$dir"*.cpp 2>/dev/null | sed 's/^/  /'
            status=1
        fi
    done
done
# The forms' own names (TForm2, StringGrid3, Edit4, Button1Click) live in src/forms; elsewhere
# only the member list that work files and undo share spells them.
if grep -rEn 'TForm[0-9]|TMainform|StringGrid[0-9]|\bEdit[0-9]|\bMemo[0-9]|Button[0-9]+Click' src |
    grep -v '^src/forms/' | grep -v '^src/puzzle/State.h:'; then
    echo "the lines above spell the forms' names outside src/forms: use the forms' named views"
    status=1
fi
tools/reroot-includes.sh --check || status=1
exit $status
