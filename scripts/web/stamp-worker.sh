#!/usr/bin/env bash
# Writes into a page folder's service-worker.js the list of the page's files
# and the name of its store, velmarind-HASH, HASH made of every file's name
# and bytes (the worker's own too, less these two lines): a page built anew
# with any file changed has a worker of other bytes, which the browser takes
# as a new version. The precompressed copies (.gz, .br) are the server's, not
# the page's. Run it again after changing a file of the folder.
#   scripts/web/stamp-worker.sh PAGE_DIR
set -euo pipefail
page=$1
worker=$page/service-worker.js
stamped='^const (Files|Store) = '
mapfile -t files < <(cd "$page" && find . -type f ! -name service-worker.js ! -name '*.gz' ! -name '*.br' |
  sed 's|^\./||' | LC_ALL=C sort)
hash=$({
  cd "$page"
  sha256sum "${files[@]}"
  grep -v -E "$stamped" service-worker.js | sha256sum
} | sha256sum | cut -c1-16)
list=$(printf "'%s', " ./ "${files[@]}")
list=${list%, }
sed -i -E -e "s|^const Files = .*|const Files = [$list];|" -e "s|^const Store = .*|const Store = 'velmarind-$hash';|" \
  "$worker"
grep -q -E "^const Store = 'velmarind-$hash';" "$worker"
