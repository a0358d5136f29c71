#!/usr/bin/env bash
# Fails when a C++ file of the product breaks a house rule of scripts/layers.txt:
# an include of a room its room may not use, a file opened past the file layer
# (fopen, a file stream, std::filesystem), or the web build named outside the
# few files that may name it.
#   scripts/check-layers.sh [TREE]   (TREE: the sources' root, by default this one)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-$here}
rules="$tree/scripts/layers.txt"
if [[ ! -f $rules ]]; then
  echo "layers: no rules in $rules" >&2
  exit 2
fi
cd "$tree"
# Every folder that a rule names as a room or as checked holds files to look at.
read -r -a folders < <(awk -F: '
  /^[ \t]*(#|$)/ { next }
  $1 ~ /-checked-in$/ { n = split($2, w, " "); for (i = 1; i <= n; i++) top[w[i]] = 1; next }
  $1 !~ /-only-in$/ { sub(/\/.*/, "", $1); top[$1] = 1 }
  END { for (t in top) printf "%s ", t; print "" }' "$rules")
existing=()
for folder in "${folders[@]}"; do
  [[ -d $folder ]] && existing+=("$folder")
done
if ((${#existing[@]} == 0)); then
  echo "layers: none of the folders of $rules is in $tree" >&2
  exit 2
fi
files=$(mktemp)
trap 'rm -f "$files"' EXIT
find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort >"$files"

LC_ALL=C awk -v list="$files" '
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  # The room of a path: the longest room that is the path or a folder above it.
  function room_of(path,    best, r) {
    best = ""
    for (r in may)
      if ((path == r || index(path, r "/") == 1) && length(r) > length(best)) best = r
    return best
  }
  function under_any(path, folders,    n, w, i) {
    n = split(folders, w, " ")
    for (i = 1; i <= n; i++)
      if (path == w[i] || index(path, w[i] "/") == 1) return 1
    return 0
  }
  function fail(file, line, what) {
    printf "layers: %s:%d: %s\n", file, line, what > "/dev/stderr"
    failures++
  }
  /^[ \t]*(#|$)/ { next }
  {
    colon = index($0, ":")
    if (colon == 0) { printf "layers: %s:%d: no colon\n", FILENAME, FNR > "/dev/stderr"; broken = 1; next }
    key = trim(substr($0, 1, colon - 1)); value = trim(substr($0, colon + 1))
    if (key == "open-files-only-in") open_only = open_only " " value
    else if (key == "open-files-checked-in") open_checked = open_checked " " value
    else if (key == "web-named-only-in") web_only = web_only " " value
    else if (key == "web-named-checked-in") web_checked = web_checked " " value
    else may[key] = value
  }
  END {
    if (broken) exit 2
    while ((getline file < list) > 0) {
      room = room_of(file)
      if (room == "" && !under_any(file, open_checked " " web_checked)) continue
      if (room == "") fail(file, 0, "is in no room of scripts/layers.txt")
      check_open = under_any(file, open_checked) && !under_any(file, open_only)
      check_web = under_any(file, web_checked) && !under_any(file, web_only)
      line = 0; in_comment = 0
      while ((getline text < file) > 0) {
        line++
        if (room != "" && match(text, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)) {
          header = substr(text, RSTART, RLENGTH); sub(/^[^"]*"/, "", header); sub(/"$/, "", header)
          # A bare name is a header of the folder of the including file; any
          # other is named from the root of the tree.
          target = header
          if (index(header, "/") == 0) { target = file; sub(/[^\/]*$/, header, target) }
          to = room_of(target)
          if (to != "" && !under_any(to, may[room]))
            fail(file, line, room " may not include " header " (of " to ")")
        }
        # What follows is code only: comments are taken out.
        code = text
        if (in_comment) {
          if ((end = index(code, "*/")) == 0) continue
          code = substr(code, end + 2); in_comment = 0
        }
        while ((start = index(code, "/*")) > 0) {
          rest = substr(code, start + 2)
          if ((end = index(rest, "*/")) == 0) { code = substr(code, 1, start - 1); in_comment = 1; break }
          code = substr(code, 1, start - 1) " " substr(rest, end + 2)
        }
        sub(/\/\/.*/, "", code)
        if (check_open && (code ~ /(^|[^A-Za-z0-9_])(fopen|freopen|ifstream|ofstream|fstream)([^A-Za-z0-9_]|$)/ ||
                           code ~ /std::filesystem|<filesystem>|<fstream>/))
          fail(file, line, "opens files past the file layer (only " trim(open_only) " may)")
        if (check_web && code ~ /__EMSCRIPTEN__/)
          fail(file, line, "names the web build, which only the files of web-named-only-in may")
      }
      close(file)
    }
    if (failures) exit 1
  }' "$rules" || {
  status=$?
  echo "layers: the rules are in scripts/layers.txt" >&2
  exit $status
}
echo "layers: ok"
