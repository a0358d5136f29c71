#!/usr/bin/env bash
# Puts the page's static files together from a web build: the editor and the
# text commands (JavaScript and WebAssembly), the page itself, its icons, its
# manifest and its service worker, named after the files.
#   scripts/web/page.sh BUILD_DIR PAGE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1 page=$2
rm -rf "$page"
mkdir -p "$page"
for file in velmarind.js velmarind.wasm velmarin-commands.js velmarin-commands.wasm; do
  cp "$build/$file" "$page/"
done
for file in index.html page.css page.js update.js manifest.webmanifest service-worker.js; do
  cp "$here/platform/web/$file" "$page/"
done
for size in 16 32 128 256; do
  cp "$build/icons/${size}x${size}/velmarind.png" "$page/icon-$size.png"
done
"$here/scripts/web/stamp-worker.sh" "$page"
