# Sourced: sets up wine for running the Windows build here, in a private
# prefix, with no window pop-ups and no debug output, and starts its server.
#   source scripts/windows/wine-env.sh PREFIX_DIR
# The server is started before any wine process (-p keeps it up between
# programs, so every test does not pay for its start), and wineboot's output
# goes to a file: otherwise the background processes it leaves hold the
# caller's output pipe open and whoever reads it waits for ever.
# velmarin_wine_end stops the server again.
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$WINEPREFIX"
wineserver -p 2>/dev/null || true # a server already up says so and stays
if [[ ! -e $WINEPREFIX/system.reg ]]; then
  (
    flock 8
    [[ -e $WINEPREFIX/system.reg ]] || wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1 </dev/null
  ) 8>"$WINEPREFIX.lock"
fi
velmarin_wine_end() { WINEPREFIX=$1 wineserver -k 2>/dev/null || true; }
