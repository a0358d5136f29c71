# Sourced by the library builds (scripts/windows/deps.sh, scripts/web/deps.sh):
# fetches Debian source packages through a private source list, with apt's
# lists kept in a work folder, so that the machine's apt set-up is left as it is.
#   debian_source_init WORK LOG   then   debian_source_fetch PACKAGE VERSION
# Each fetched package is unpacked in WORK and named in WORK/built.

# The version of a source package that the machine's apt would install a
# binary package of now (read from its lists, nothing fetched).
debian_source_version() {
  local candidate source
  candidate=$(apt-cache policy "$1" | awk '/Candidate:/ { print $2 }')
  if [[ -z $candidate || $candidate == "(none)" ]]; then
    echo "deps: apt knows no version of $1 (run apt-get update)" >&2
    exit 1
  fi
  source=$(apt-cache show "$1=$candidate" | sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p' | head -n 1)
  echo "${source:-$candidate}"
}

debian_source_init() {
  debian_source_work=$1
  debian_source_log=$2
  local apt_dir=$1/apt f
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
  : >"$apt_dir/sources.list"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e $f ]] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [[ -e $f ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  debian_source_apt=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=1"
  )
  if ! apt-get "${debian_source_apt[@]}" update >>"$debian_source_log" 2>&1; then
    echo "deps: apt-get update of the source lists failed" >&2
    tail -n 20 "$debian_source_log" >&2
    exit 1
  fi
}

# The version the machine would install first; when the mirror does not serve
# that one's source (a security upload can lag), the newest one it does.
debian_source_fetch() { # PACKAGE VERSION
  local version
  for version in "$2" $(apt-cache "${debian_source_apt[@]}" showsrc "$1" | sed -n 's/^Version: //p' |
    sort -r -V); do
    if (cd "$debian_source_work" && apt-get "${debian_source_apt[@]}" source "$1=$version" >>"$debian_source_log" 2>&1); then
      [[ $version == "$2" ]] || echo "deps: $1 $2 has no source on the mirror; built $version" >&2
      echo "$1 $version" >>"$debian_source_work/built"
      return 0
    fi
  done
  echo "deps: no source of $1 could be fetched" >&2
  tail -n 20 "$debian_source_log" >&2
  exit 1
}
