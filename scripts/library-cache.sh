# Sourced by the library builds (scripts/windows/deps.sh, scripts/web/deps.sh):
# the cache folder they build into, once for each set of versions.
#   library_cache_open CACHE KEY   (after this, $prefix is the folder; when it
#                                   is complete already, prints it and exits;
#                                   else $work, $log and `run` are set up)
#   library_cache_close            (marks the folder complete and prints it)

# The header-only libraries (JSON, TOML) are the same for every system: the
# machine's own, copied on every run so that they follow its packages.
library_cache_headers() {
  mkdir -p "$prefix/include"
  for library in nlohmann toml++; do
    rm -rf "${prefix:?}/include/$library"
    cp -r "/usr/include/$library" "$prefix/include/"
  done
}

library_cache_open() { # CACHE KEY
  library_cache_key=$2
  prefix=$1/${2//[^A-Za-z0-9._+-]/_}
  mkdir -p "$1"
  exec 9>"$1/.lock"
  flock 9
  if [[ -e $prefix/.complete ]]; then
    library_cache_headers
    echo "$prefix"
    exit 0
  fi
  library_cache_started=$SECONDS
  rm -rf "$prefix"
  work=$(mktemp -d "$1/build.XXXXXX")
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$work'" EXIT
  log=$work/build.log
}

# A build step, its output kept in the log and shown when it fails.
run() {
  if ! "$@" >>"$log" 2>&1; then
    echo "deps: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

library_cache_close() {
  library_cache_headers
  {
    echo "$library_cache_key"
    cat "$work/built"
  } >"$prefix/.complete"
  echo "deps: built in $((SECONDS - library_cache_started)) s into $prefix" >&2
  echo "$prefix"
}
