#!/bin/sh
# Roots every #include of a header under src/ at src/ ("engine/Board.h", not "Board.h"), so that
# a reader sees which layer a header belongs to. Run it again after a merge that brings files
# with bare-name includes: it converts whatever it finds and leaves rooted includes alone.
#
#   tools/reroot-includes.sh           rewrite the files under src/, tools/, tests/ and bench/
#   tools/reroot-includes.sh --check   change nothing; list the includes still to root, fail if any
#
# A file outside src/ keeps a bare include of a header beside it (tests/puzzle/test_support.h).
# A rooted include of a header that moved to another folder of src/ follows it.
# A name that two folders of src/ hold is rooted at the includer's own folder, or reported.
set -eu
cd "$(dirname "$0")/.."

mode=rewrite
case "${1:-}" in
--check) mode=check ;;
"") ;;
*) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

headers=$(mktemp)
trap 'rm -f "$headers"' EXIT
(cd src && find . -name '*.h' | sed 's|^\./||' | sort) >"$headers"

status=0
for file in $(find src tools tests bench -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
    grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || continue
    dir=$(dirname "$file")
    out=$(mktemp)
    if awk -v file="$file" -v dir="$dir" -v mode="$mode" -v headers="$headers" '
        BEGIN {
            while ((getline path < headers) > 0) {
                n = split(path, part, "/")
                name = part[n]
                folder = substr(path, 1, length(path) - length(name) - 1)
                count[name]++
                where[name] = path
                if (folder != "") { at[name SUBSEP folder] = path; folders[folder] = 1 }
            }
            # The includer`s folder as a folder of src/ ("" when it is outside src/).
            own = (index(dir "/", "src/") == 1) ? substr(dir, 5) : ""
            bad = 0
        }
        {
            line = $0
            if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[A-Za-z0-9_]+\/[^"\/]*"/)) {
                # A rooted include of a header that has moved to another folder of src/.
                q = index(line, "\"")
                rest = substr(line, q + 1)
                path = substr(rest, 1, index(rest, "\"") - 1)
                n = split(path, part, "/")
                name = part[n]
                if (!((name SUBSEP part[1]) in at) && (part[1] in folders) && count[name] == 1) {
                    if (mode == "check") { printf "%s:%d: \"%s\" is \"%s\"\n", file, NR, path, where[name] > "/dev/stderr"; bad = 1 }
                    line = substr(line, 1, q) where[name] substr(rest, length(path) + 1)
                }
            } else if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[^"\/]*"/)) {
                q = index(line, "\"")
                rest = substr(line, q + 1)
                name = substr(rest, 1, index(rest, "\"") - 1)
                besides = (own == "") && (system("test -f \"" dir "/" name "\"") == 0)
                if (!besides && (name in count)) {
                    if (own != "" && ((name SUBSEP own) in at)) rooted = at[name SUBSEP own]
                    else if (count[name] == 1) rooted = where[name]
                    else { printf "%s:%d: \"%s\" is in more than one folder of src/\n", file, NR, name > "/dev/stderr"; bad = 1; rooted = "" }
                    if (rooted != "" && rooted != name) {
                        if (mode == "check") { printf "%s:%d: \"%s\" is \"%s\"\n", file, NR, name, rooted > "/dev/stderr"; bad = 1 }
                        line = substr(line, 1, q) rooted substr(rest, length(name) + 1)
                    }
                }
            }
            print line
        }
        END { exit bad }' "$file" >"$out"; then
        :
    else
        status=1
    fi
    if [ "$mode" = rewrite ] && ! cmp -s "$file" "$out"; then
        cat "$out" >"$file"
        echo "rooted the includes of $file"
    fi
    rm -f "$out"
done
exit $status
