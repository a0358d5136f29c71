// Writes FILE.gz and FILE.br beside each large file of a page folder, for web
// servers that serve precompressed files (the browser then downloads the
// smaller one it accepts). Pictures are compressed already and small files gain
// nothing: a file gets copies when it is at least 1 KiB of text or
// WebAssembly. The copies are made anew each time, so that they never lag
// behind their file.
//   node scripts/web/compress.mjs PAGE_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const Compressible = /\.(html|js|mjs|css|wasm|json|webmanifest|svg|txt)$/;
const Smallest = 1024;

export function compressFolder(folder) {
  const written = [];
  for (const name of fs.readdirSync(folder).sort()) {
    const file = path.join(folder, name);
    for (const copy of [file + '.gz', file + '.br']) fs.rmSync(copy, { force: true });
    if (!Compressible.test(name) || !fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    if (bytes.length < Smallest) continue;
    fs.writeFileSync(file + '.gz', zlib.gzipSync(bytes, { level: 9 }));
    fs.writeFileSync(file + '.br', zlib.brotliCompressSync(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }));
    written.push(name);
  }
  return written;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  if (process.argv.length !== 3) {
    console.error('usage: node scripts/web/compress.mjs PAGE_DIR');
    process.exit(2);
  }
  compressFolder(process.argv[2]);
}
