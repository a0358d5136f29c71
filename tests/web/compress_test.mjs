// The precompressed copies scripts/web/compress.mjs writes beside a page's
// files: each decompresses to its file's bytes, only large text and
// WebAssembly files get them, and a second run replaces stale copies.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { compressFolder } from '../../scripts/web/compress.mjs';

function pageFolder(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmarind-compress-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  return folder;
}

const script = Buffer.from('function f() { return 1; }\n'.repeat(200));
const wasm = Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(4000, 7)]);

test('large text and WebAssembly files get .gz and .br copies of their bytes, the others none', () => {
  const folder = pageFolder({
    'page.js': script, 'velmarind.wasm': wasm, 'small.js': 'x = 1;\n',
    'icon-256.png': Buffer.alloc(5000, 1), 'index.html': '<!doctype html>' + 'p'.repeat(2000),
  });
  assert.deepEqual(compressFolder(folder), ['index.html', 'page.js', 'velmarind.wasm']);
  for (const name of ['index.html', 'page.js', 'velmarind.wasm']) {
    const bytes = fs.readFileSync(path.join(folder, name));
    const gz = fs.readFileSync(path.join(folder, name + '.gz'));
    const br = fs.readFileSync(path.join(folder, name + '.br'));
    assert.ok(zlib.gunzipSync(gz).equals(bytes), `${name}.gz`);
    assert.ok(zlib.brotliDecompressSync(br).equals(bytes), `${name}.br`);
    assert.ok(br.length < bytes.length && gz.length < bytes.length, `${name}: smaller`);
  }
  for (const name of ['small.js', 'icon-256.png']) {
    assert.equal(fs.existsSync(path.join(folder, name + '.gz')), false, name);
    assert.equal(fs.existsSync(path.join(folder, name + '.br')), false, name);
  }
});

test('a file changed since, or grown too small, gets fresh copies or none', () => {
  const folder = pageFolder({ 'page.js': script, 'update.js': script });
  compressFolder(folder);
  const changed = Buffer.from('function g() { return 2; }\n'.repeat(300));
  fs.writeFileSync(path.join(folder, 'page.js'), changed);
  fs.writeFileSync(path.join(folder, 'update.js'), 'y = 2;\n');
  assert.deepEqual(compressFolder(folder), ['page.js']);
  assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(folder, 'page.js.gz'))).equals(changed));
  assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(folder, 'page.js.br'))).equals(changed));
  assert.deepEqual(fs.readdirSync(folder).sort(), ['page.js', 'page.js.br', 'page.js.gz', 'update.js']);
});
