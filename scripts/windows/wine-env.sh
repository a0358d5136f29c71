# Sourced: sets up wine for running the Windows build here, in a private
# prefix, with no window pop-ups and no debug output, and starts its server.
#   source scripts/windows/wine-env.sh PREFIX_DIR
# (VELMARIN_WINEPREFIX, when set, is taken instead of PREFIX_DIR.)
# The server is started before any wine process and kept up (-p), so that
# every program does not pay for its start, and the background processes that
# wine keeps beside it (services, devices) are started here by wineboot with
# their output in a file: started by the first test instead, they would hold
# that test's output pipe open, and whoever reads it would wait for ever.
# velmarin_wine_end PREFIX_DIR stops the server and them again.
export WINEPREFIX=${VELMARIN_WINEPREFIX:-$1}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$WINEPREFIX"
(
  flock 8
  # 0: a new server; a server already up says so (2) and stays.
  if wineserver -p </dev/null >/dev/null 2>&1 8>&-; then
    if [[ -e $WINEPREFIX/system.reg ]]; then
      wineboot >>"$WINEPREFIX/wineboot.log" 2>&1 </dev/null 8>&-
    else
      wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1 </dev/null 8>&-
    fi
  fi
) 8>"$WINEPREFIX.lock"
velmarin_wine_end() { WINEPREFIX=${VELMARIN_WINEPREFIX:-$1} wineserver -k 2>/dev/null || true; }
