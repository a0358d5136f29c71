// The web page in Debian's Chromium or Firefox ESR (browser.mjs): a session
// of clicks and keys whose saved season equals what the native program saves
// from the same steps, the game's files written as /m writes them, and a page
// that shows no error and makes no request once it has loaded.
//   VELMARIN_WEB_DIR=PAGE_FOLDER VELMARIN_NATIVE_BUILD=BUILD VELMARIN_SOURCE_DIR=SOURCE \
//     [VELMARIN_BROWSER=chromium|firefox] node --test page_test.mjs
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { isFirefox, launchBrowser, newPage } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const pageDir = process.env.VELMARIN_WEB_DIR;
const nativeBuild = process.env.VELMARIN_NATIVE_BUILD;
const sourceDir = process.env.VELMARIN_SOURCE_DIR;
const ScreenWidth = 320;
const ScreenHeight = 200;

function temporaryFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'velmarind-web-'));
}

// One browser for all the tests of this file, each page in a context of its
// own (its own storage, on its own server's origin): a browser started for
// every test would cost Firefox more than a second each time.
let browser = null;
async function theBrowser() {
  if (!browser) browser = await launchBrowser();
  return browser;
}
after(() => browser && browser.close());

// The page, loaded: its editor on its main screen, the text commands' code
// compiled and the service worker in place. `requestsAtLoad` is how many
// requests the page had made by then. `init` runs in the page before its own
// scripts; `screen` may give another viewport, device pixel ratio
// (deviceScaleFactor) or a touch screen (hasTouch, isMobile), and `folder`
// another page folder.
async function openPage(t, init, { viewport = { width: 1000, height: 800 }, folder = pageDir, hash = '', ...device } = {}) {
  const site = await serve(folder);
  const page = await newPage(await theBrowser(), { ...viewport, ...device });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('dialog', (dialog) => dialog.accept());
  t.after(async () => {
    await page.close();
    await site.close();
  });
  if (init) await page.addInitScript(init);
  await page.goto(site.url + hash);
  await waitForEditor(page);
  return { page, site, problems, requestsAtLoad: site.requests.length };
}

// The page loaded: the text commands' code compiled, the service worker in
// place, and the editor on its main screen (the title box goes after a
// second; the main screen has the ">>" button).
async function waitForEditor(page) {
  await page.evaluate(() => Promise.all([commandsCode, navigator.serviceWorker.ready]));
  await waitForPicture(page, (picture) => !nearlyBlack(pixelAt(picture, 300, 117)));
}

async function canvasPicture(page) {
  const shot = decodePng(await page.locator('#canvas').screenshot());
  return shot;
}

// The colour of screen pixel (x, y) in a picture of the canvas.
function pixelAt(picture, x, y) {
  const px = Math.floor((x + 0.5) * picture.width / ScreenWidth);
  const py = Math.floor((y + 0.5) * picture.height / ScreenHeight);
  const i = (py * picture.width + px) * 4;
  return [picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]];
}

function nearlyBlack([r, g, b]) {
  return r + g + b < 30;
}

async function waitForPicture(page, accept, timeout = 10000) {
  const until = Date.now() + timeout;
  for (;;) {
    const picture = await canvasPicture(page);
    if (accept(picture)) return picture;
    if (Date.now() > until) throw new Error('the canvas did not show what was awaited');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  }
}

// Where screen pixel (x, y) lies on the page.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return [box.x + (x + 0.5) * box.width / ScreenWidth, box.y + (y + 0.5) * box.height / ScreenHeight];
}

// One step of a replay script, done with the page's mouse and keyboard; it
// is done when the picture has changed, as every step of these scripts does.
async function doStep(page, step) {
  const before = await canvasPicture(page);
  const [command, ...args] = step.split(' ');
  if (command === 'click') {
    const [x, y] = await pagePoint(page, Number(args[0]), Number(args[1]));
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.waitForTimeout(50);  // the replay's own click: down, 50 ms, up
    await page.mouse.up();
  } else if (command === 'tap') {
    const [x, y] = await pagePoint(page, Number(args[0]), Number(args[1]));
    await page.touchscreen.tap(x, y);
  } else if (command === 'type') {
    await page.keyboard.type(args.join(' '));
  } else if (command === 'insert') {  // text with no key presses, as an on-screen keyboard gives it
    await page.keyboard.insertText(args.join(' '));
  } else if (command === 'key') {
    await page.keyboard.press(args[0].replace('Ctrl+', 'Control+'));
  }
  try {
    await waitForPicture(page, (after) => !after.pixels.equals(before.pixels));
  } catch (error) {
    throw new Error(`after "${step}": ${error.message}`);
  }
}

// Runs the steps natively; `shotAfter` (a step's index) asks for the picture
// after that step, returned as a decoded 320 x 200 picture.
function nativeReplay(script, data, shotAfter) {
  const folder = temporaryFolder();
  const file = path.join(folder, 'session.txt');
  // Each step once the one before has been seen through, as the page's steps
  // wait for the picture (virtual time: the waits cost nothing).
  const steps = script.map((step, i) => 'wait 300\n' + step + (i === shotAfter ? '\nwait 300\nshot shot.png' : ''));
  fs.writeFileSync(file, steps.join('\n') + '\nwait 300\n');
  execFileSync(path.join(nativeBuild, 'velmarin-replay'), [file], {
    cwd: folder, env: { ...process.env, VELMARIND_DATA: data }, stdio: 'pipe',
  });
  return shotAfter === undefined ? null : decodePng(fs.readFileSync(path.join(folder, 'shot.png')));
}

// The list of seasons kept in the browser, opened.
async function seasonButton(page, name) {
  await page.locator('footer details').evaluate((details) => { details.open = true; });
  return page.getByRole('button', { name });
}

// The downloads the page offers from `action` on, once `count` have come or
// 10 s have passed.
async function downloadsFrom(page, count, action) {
  const downloads = [];
  let listener;
  const offered = new Promise((resolve) => {
    const timer = setTimeout(resolve, 10000);
    listener = (download) => {
      downloads.push(download);
      if (downloads.length === count) {
        clearTimeout(timer);
        resolve();
      }
    };
    page.on('download', listener);
  });
  await action();
  await offered;
  page.off('download', listener);
  const files = {};
  for (const download of downloads) files[download.suggestedFilename()] = fs.readFileSync(await download.path());
  return files;
}

async function downloadOf(page, click) {
  const [download] = await Promise.all([page.waitForEvent('download'), click()]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

// Files ([name, bytes] pairs) dropped onto the page, as a file manager drops them.
async function dropFiles(page, files) {
  await page.evaluate((dropped) => {
    const transfer = new DataTransfer();
    for (const [name, base64] of dropped) {
      transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    }
    document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true }));
  }, files.map(([name, bytes]) => [name, Buffer.from(bytes).toString('base64')]));
}

// A synthetic game picked in the Game dialog, until `button` can be pressed;
// the game's folder.
async function pickSyntheticGame(page, button) {
  const game = temporaryFolder();
  execFileSync('bash', [path.join(sourceDir, 'bench/make_synthetic_game.sh'), game]);
  await page.click('#game');
  await page.setInputFiles('#game-exe', path.join(game, 'game.exe'));
  await page.setInputFiles('#game-names', path.join(game, 'names.dat'));
  await page.locator(`${button}:not([disabled])`).waitFor();
  return game;
}

test('a session of clicks and keys saves the season the native program saves', async (t) => {
  const { page, site, problems, requestsAtLoad } = await openPage(t);
  const script = [
    'click 300 117',  // ">>": the second team
    'click 150 147',  // the first driver's first rating up
    'click 64 20',    // a colour of the grid (the inner pixels of swatch 70)
    'click 60 100',   // painted on the car
    'click 262 70',   // "Save": its name field takes the keys
    'type mine',
    'key Enter',      // OK
  ];
  for (const step of script) await doStep(page, step);
  const button = await seasonButton(page, 'Download mine.vlm');
  await button.waitFor();
  const saved = await downloadOf(page, () => button.click());

  const data = temporaryFolder();
  nativeReplay(script, data);
  assert.equal(saved.name, 'mine.vlm');
  assert.ok(saved.bytes.equals(fs.readFileSync(path.join(data, 'mine.vlm'))), 'the same season file as natively');
  assert.match(await page.title(), /^mine - Velmarind$/);
  assert.deepEqual(problems, []);
  assert.deepEqual(site.requests.slice(requestsAtLoad), [], 'no request after loading');
});

// Whether the canvas's pixels change within `ms` of the picture as it is now,
// read in the page at every animation frame: `watchCanvas` takes the picture
// and returns a function that resolves to the answer.
async function watchCanvas(page, ms) {
  await page.evaluate((limit) => {
    const canvas = document.getElementById('canvas');
    const context = canvas.getContext('2d');
    const read = () => context.getImageData(0, 0, canvas.width, canvas.height).data;
    const first = read();
    const start = performance.now();
    window.canvasChanged = new Promise((resolve) => {
      const check = () => {
        if (read().some((value, i) => value !== first[i])) return resolve(true);
        if (performance.now() - start > limit) return resolve(false);
        requestAnimationFrame(check);
      };
      requestAnimationFrame(check);
    });
  }, ms);
  return () => page.evaluate(() => window.canvasChanged);
}

// A movement of the pointer alone ends no wait of the editor where it changes
// nothing, but where the editor looks at the pointer it sees every one at
// once: the team exchange's list lights up the line under the pointer. (The
// editor's idle wait ends by itself after 2 s: a movement it did not see would
// show only then.)
test('the pointer moving alone reaches the editor where it looks at it', async (t) => {
  const { page, problems } = await openPage(t);
  const [carX, carY] = await pagePoint(page, 60, 100);
  await page.mouse.move(carX, carY);
  const opened = await watchCanvas(page, 5000);
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  assert.ok(await opened(), 'the team exchange opens');
  for (const y of [50, 110, 62]) {
    const [x, lineY] = await pagePoint(page, 120, y);
    const lit = await watchCanvas(page, 1000);
    await page.mouse.move(x, lineY, { steps: 3 });
    assert.ok(await lit(), `the line at y ${y} lights up`);
  }
  await doStep(page, 'key Escape');

  // The question before giving up an unsaved season keeps the pointer in the
  // top 60 rows: below them the pointer stays at their edge, drawn in the
  // picture at once.
  await doStep(page, 'click 150 147');
  await page.click('#new');
  await waitForPicture(page, (picture) => {
    const grey = pixelAt(picture, 60, 54);
    return [100, 140, 180].every((x) => pixelAt(picture, x, 54).join() === grey.join());
  });
  // The pointer the question put in its place follows the mouse from there.
  const [x, y] = await pagePoint(page, 100, 30);
  const moved = await watchCanvas(page, 5000);
  await page.mouse.move(x, y, { steps: 3 });
  assert.ok(await moved(), 'the pointer follows the mouse');
  const [, below] = await pagePoint(page, 100, 150);
  const held = await watchCanvas(page, 1000);
  await page.mouse.move(x, below, { steps: 3 });
  assert.ok(await held(), 'the pointer is drawn at the edge of its range');
  assert.deepEqual(problems, []);
});

test('the season is kept in the browser between visits', async (t) => {
  const { page } = await openPage(t);
  await doStep(page, 'click 262 70');
  await doStep(page, 'type kept');
  await doStep(page, 'key Enter');
  await (await seasonButton(page, 'Download kept.vlm')).waitFor();
  await page.reload();
  await (await seasonButton(page, 'Download kept.vlm')).waitFor();
  await (await seasonButton(page, 'Delete kept.vlm')).click();
  await page.locator('#status', { hasText: 'kept.vlm was deleted from this browser.' }).waitFor();
  await page.reload();
  await waitForEditor(page);
  assert.equal(await page.locator('#seasons-none').evaluate((note) => note.hidden), false);
  assert.equal(await page.getByRole('button', { name: 'Download kept.vlm' }).count(), 0);
});

// The native program's link of a season, its page left out: the code alone.
function nativeCode(season) {
  const link = execFileSync(path.join(nativeBuild, 'velmarin'), ['--link', season, '--page', ''],
    { encoding: 'utf8', env: { ...process.env, XDG_CONFIG_HOME: temporaryFolder() } }).trim();
  return link.slice('velmarind:'.length);
}

// PAGE#CODE opens that season, new and unsaved, and the fragment is cleared
// from the address bar, so that a reload does not open it again over the
// edits; a fragment that is no code is said on the editor's panel, over the
// season as it was.
test('the page opened on #CODE opens that season and clears the fragment', async (t) => {
  const { page } = await openPage(t, null, { hash: '#' + nativeCode(':1994') });
  await page.waitForFunction(() => document.title === '*shared season - Velmarind');
  assert.equal(await page.evaluate(() => location.hash), '');
  await page.reload();
  await waitForEditor(page);
  assert.equal(await page.title(), '1994 (built-in) - Velmarind');

  // A fragment that is no code, and one of a million characters (Firefox takes
  // no address of 1 MB or more): the panel's "Error:" covers the palette grid
  // until a key, and the season stays as it was.
  for (const fragment of ['#top', '#A' + 'A'.repeat(1000000)]) {
    const before = await canvasPicture(page);
    await page.evaluate((hash) => { location.hash = hash; }, fragment);
    await waitForPicture(page, (picture) => pixelAt(picture, 155, 25).join() !== pixelAt(before, 155, 25).join());
    assert.equal(await page.evaluate(() => location.hash), '');
    await doStep(page, 'key Enter');
    await waitForPicture(page, (picture) => pixelAt(picture, 155, 25).join() === pixelAt(before, 155, 25).join());
    assert.equal(await page.title(), '1994 (built-in) - Velmarind');
  }
});

// Share: the link of the season in the editor, this page's address with
// #CODE, shown selected in its field; opened, it gives the season back under
// its name.
test('Share shows the season\'s link selected, and the link opens the season', async (t) => {
  const { page, site } = await openPage(t);
  await doStep(page, 'click 262 70');
  await doStep(page, 'type cup');
  await doStep(page, 'key Enter');
  await page.waitForFunction(() => document.title === 'cup - Velmarind');
  await page.locator('#share').click();
  const field = page.locator('#share-link');
  await field.waitFor();
  const link = await field.evaluate((input) => input.value);
  assert.ok(link.startsWith(site.url.split('#')[0] + '#A'), link);
  assert.deepEqual(await field.evaluate((input) => [document.activeElement === input, input.selectionStart,
    input.selectionEnd]), [true, 0, link.length]);
  await page.locator('#status', { hasText: 'link' }).waitFor();

  // Opened where the season is saved: no question, the link's season under its name.
  await page.goto(link);
  await page.waitForFunction(() => document.title === '*cup - Velmarind');
  assert.equal(await page.evaluate(() => location.hash), '');
});

// Write in the Game dialog, whose files are those of the synthetic `game`:
// the two downloads are what the native /m writes.
async function writeAsSlashM(page, game) {
  const written = await downloadsFrom(page, 2, async () => {
    await page.click('#game-write');
    await page.locator('#status', { hasText: 'into the game' }).waitFor();
  });
  assert.deepEqual(Object.keys(written).sort(), ['game.exe', 'names.dat']);
  const native = await nativeWrite(page, game);
  assert.ok(written['game.exe'].equals(native.exe), 'game.exe as /m writes it');
  assert.ok(written['names.dat'].equals(native.names), 'names as /m writes them');
}

test('Write gives back the game and names file as /m writes them', async (t) => {
  const { page, problems } = await openPage(t);
  const game = await pickSyntheticGame(page, '#game-write');
  await writeAsSlashM(page, game);
  assert.deepEqual(problems, []);
});

// The game's files dropped onto the page (with a season in the same drop)
// fill the Game dialog, not the editor's own Game panel, which could write
// only into the page's memory; F3 and Ctrl+G open the dialog too.
test('the game\'s files dropped onto the page, F3 and Ctrl+G open the Game dialog', async (t) => {
  const { page, problems } = await openPage(t);
  const game = temporaryFolder();
  execFileSync('bash', [path.join(sourceDir, 'bench/make_synthetic_game.sh'), game]);
  const text = execFileSync(path.join(nativeBuild, 'velmarin'), ['--export', ':1994'], { stdio: 'pipe' });
  const files = [['game.exe', fs.readFileSync(path.join(game, 'game.exe'))],
    ['names.dat', fs.readFileSync(path.join(game, 'names.dat'))], ['shared.toml', text]];
  await dropFiles(page, files);
  await page.locator('#game-dialog[open]').waitFor();
  assert.equal(await page.textContent('#game-chosen'), 'game.exe, names.dat');
  await page.waitForFunction(() => document.title === '*shared.toml - Velmarind');
  await writeAsSlashM(page, game);  // closes the dialog
  for (const key of ['F3', 'Control+g']) {
    await page.locator('#canvas').focus();
    await page.keyboard.press(key);
    await page.locator('#game-dialog[open]').waitFor();
    await page.click('#game-close');
  }
  // A dropped folder comes as a file whose reading fails: said, nothing else.
  await page.evaluate(() => takeFiles([{ name: 'f1', arrayBuffer: () => Promise.reject(new Error('a folder')) }]));
  assert.equal(await page.textContent('#status'), 'f1 could not be read (the page opens files, not folders).');
  assert.equal(await page.title(), '*shared.toml - Velmarind');
  assert.deepEqual(problems, []);
});

// Where the browser lets the page write into the picked files (the File
// System Access API), Write puts the season straight into them after a
// question, the originals downloaded first. The picker is stood in for by
// files of the origin's private file system, whose handles write the same way.
// Firefox has no such API: there Write gives downloads, as tested above.
test('Write puts the season into the picked files, the originals downloaded first', {
  skip: isFirefox && 'no File System Access API in Firefox: Write gives downloads',
}, async (t) => {
  const { page, problems } = await openPage(t, () => {
    window.toPick = [];  // the private files the picker hands out, in turn
    window.happened = [];
    window.showOpenFilePicker = async () => {
      const handle = await (await navigator.storage.getDirectory()).getFileHandle(window.toPick.shift());
      const createWritable = handle.createWritable.bind(handle);
      handle.createWritable = (...options) => {
        window.happened.push('write ' + handle.name);
        return createWritable(...options);
      };
      return [handle];
    };
    document.addEventListener('click', (event) => {
      if (event.target instanceof HTMLAnchorElement && event.target.download) {
        window.happened.push('download ' + event.target.download);
      }
    }, true);
  });
  const game = temporaryFolder();
  execFileSync('bash', [path.join(sourceDir, 'bench/make_synthetic_game.sh'), game]);
  const original = { exe: fs.readFileSync(path.join(game, 'game.exe')), names: fs.readFileSync(path.join(game, 'names.dat')) };
  await page.evaluate(async (files) => {
    const folder = await navigator.storage.getDirectory();
    for (const [name, base64] of Object.entries(files)) {
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
      await writable.close();
      window.toPick.push(name);
    }
  }, { 'game.exe': original.exe.toString('base64'), 'names.dat': original.names.toString('base64') });
  await page.click('#game');
  await page.click('#game-exe-pick');
  await page.locator('#game-chosen', { hasText: 'game.exe, no names file' }).waitFor();
  await page.click('#game-names-pick');
  await page.locator('#game-write:not([disabled])').waitFor();

  const questions = [];
  page.on('dialog', (dialog) => questions.push(dialog.message()));
  const originals = await downloadsFrom(page, 2, async () => {
    await page.click('#game-write');
    await page.locator('#status', { hasText: 'the originals were downloaded first' }).waitFor();
  });
  assert.deepEqual(questions, ['Write the season into game.exe?']);
  assert.deepEqual(await page.evaluate(() => window.happened),
    ['download original-game.exe', 'download original-names.dat', 'write game.exe', 'write names.dat']);
  assert.ok(originals['original-game.exe'].equals(original.exe), 'the original game.exe offered');
  assert.ok(originals['original-names.dat'].equals(original.names), 'the original names file offered');

  const inFiles = await page.evaluate(async () => {
    const folder = await navigator.storage.getDirectory();
    const files = {};
    for (const name of ['game.exe', 'names.dat']) {
      const file = await (await folder.getFileHandle(name)).getFile();
      files[name] = Array.from(new Uint8Array(await file.arrayBuffer()));
    }
    return files;
  });
  const native = await nativeWrite(page, game);
  assert.ok(Buffer.from(inFiles['game.exe']).equals(native.exe), 'game.exe as /m writes it');
  assert.ok(Buffer.from(inFiles['names.dat']).equals(native.names), 'names as /m writes them');
  assert.deepEqual(problems, []);
});

// The game's two files as the native /m writes them into the game's folder
// (the fixture's files are replaced), of the season now in the page's editor
// as its Save gives it; the Game dialog is closed.
async function nativeWrite(page, game) {
  await page.click('#game-close');
  const season = await downloadOf(page, () => page.click('#save'));
  fs.writeFileSync(path.join(game, 'data', 'now.vlm'), season.bytes);
  execFileSync(path.join(nativeBuild, 'velmarin'), ['/m', 'now', 'game', 'names.dat'],
    { cwd: game, env: { ...process.env, VELMARIND_DATA: path.join(game, 'data') }, stdio: 'pipe' });
  return { exe: fs.readFileSync(path.join(game, 'game.exe')), names: fs.readFileSync(path.join(game, 'names.dat')) };
}

test('the sheet and the text form come from the season in the editor', async (t) => {
  const { page, problems } = await openPage(t);
  const sheet = await downloadOf(page, () => page.click('#sheet'));
  assert.match(sheet.name, /\.png$/);
  assert.equal(sheet.bytes.toString('latin1', 1, 4), 'PNG');
  const [width, height] = [sheet.bytes.readUInt32BE(16), sheet.bytes.readUInt32BE(20)];
  assert.ok(width > 320 && height > 240, `a sheet of all the teams (${width} x ${height})`);
  await page.selectOption('#save-as', 'toml');
  const text = await downloadOf(page, () => page.click('#save'));
  assert.match(text.name, /\.toml$/);
  assert.match(text.bytes.toString('utf8'), /^velmarind_season = 1$/m);
  assert.deepEqual(problems, []);
});

test('a save the storage refuses is shown on the editor\'s panel, and the editor goes on', async (t) => {
  const { page, problems } = await openPage(t);
  await doStep(page, 'click 150 147');  // a change: the season is unsaved
  // The browser's storage is full: every write of a file fails as a full disk.
  await page.evaluate(() => {
    window.realWrite = FS.write;
    FS.write = () => { throw new FS.ErrnoError(28); };  // ENOSPC
  });
  await doStep(page, 'click 262 70');
  await doStep(page, 'type full');
  await doStep(page, 'key Enter');
  // The panel says so; a click goes back to the editor with the season as it was.
  const failed = await canvasPicture(page);
  // The panel's plain grey where the palette's swatches were.
  const grey = pixelAt(failed, 60, 54);
  for (const x of [100, 140, 180, 220]) assert.deepEqual(pixelAt(failed, x, 54), grey, 'the panel is shown');
  assert.match(await page.title(), /^\*/);
  await doStep(page, 'click 160 30');
  await page.evaluate(() => { FS.write = window.realWrite; });
  assert.equal(await page.evaluate(() => FS.analyzePath('/home/player/seasons/full.vlm').exists), false);
  await doStep(page, 'click 262 70');
  await doStep(page, 'type full');
  await doStep(page, 'key Enter');
  // Saved: the title names the season, with nothing unsaved.
  await page.waitForFunction(() => document.title === 'full - Velmarind');
  assert.equal(await page.evaluate(() => FS.analyzePath('/home/player/seasons/full.vlm').exists), true);
  assert.deepEqual(problems, []);
});

test('F12 downloads the screenshot', async (t) => {
  const { page, problems } = await openPage(t);
  const shot = await downloadOf(page, () => page.keyboard.press('F12'));
  assert.match(shot.name, /^velmarin-\d{3}\.png$/);
  const picture = decodePng(shot.bytes);
  assert.deepEqual([picture.width, picture.height], [1280, 960]);
  assert.deepEqual(problems, []);
});

// A season file picked with Open season comes into the editor as a file
// dropped onto its window does; a text season dropped onto the page too, as
// an unsaved season; New brings the built-in one back as text.
test('seasons come in by the Open control, by a drop onto the page and by New', async (t) => {
  const { page, problems, site, requestsAtLoad } = await openPage(t);
  const folder = temporaryFolder();
  const data = path.join(folder, 'data');
  fs.mkdirSync(data);
  // A season of the native program's own making: the built-in one, paged and changed.
  nativeReplay(['click 300 117', 'click 150 147', 'click 262 70', 'type picked', 'key Enter'], data);
  const picked = path.join(data, 'picked.vlm');
  await page.setInputFiles('#open', picked);
  await page.waitForFunction(() => document.title === 'picked - Velmarind');
  const opened = await downloadOf(page, () => page.click('#save'));
  assert.ok(opened.bytes.equals(fs.readFileSync(picked)), 'the editor has the picked season');

  const text = execFileSync(path.join(nativeBuild, 'velmarin'), ['--export', picked], { stdio: 'pipe' });
  await dropFiles(page, [['shared.toml', text]]);
  await page.waitForFunction(() => document.title === '*shared.toml - Velmarind');
  const dropped = await downloadOf(page, () => page.click('#save'));
  assert.ok(dropped.bytes.equals(fs.readFileSync(picked)), 'the text season is the same season');

  // New: the season has unsaved changes, so the editor asks first (OK).
  await page.click('#new');
  await waitForPicture(page, (picture) => {
    const grey = pixelAt(picture, 60, 54);
    return [100, 140, 180].every((x) => pixelAt(picture, x, 54).join() === grey.join());
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.title === '*1994.toml - Velmarind');
  const fresh = await downloadOf(page, () => page.click('#save'));
  const builtIn = path.join(folder, 'built-in.vlm');
  execFileSync(path.join(nativeBuild, 'velmarin'), ['--export', ':1994', path.join(folder, '1994.toml')]);
  execFileSync(path.join(nativeBuild, 'velmarin'), ['--import', path.join(folder, '1994.toml'), 'built-in'],
    { env: { ...process.env, VELMARIND_DATA: folder }, stdio: 'pipe' });
  assert.ok(fresh.bytes.equals(fs.readFileSync(builtIn)), 'the built-in season');
  assert.deepEqual(problems, []);
  assert.deepEqual(site.requests.slice(requestsAtLoad), [], 'no request after loading');
});

test('Read makes the season of the game as /c does, unsaved, as the desktop Game panel does', async (t) => {
  const { page, problems } = await openPage(t);
  const game = await pickSyntheticGame(page, '#game-read');
  await page.click('#game-read');
  await page.waitForFunction(() => document.title === '*game (from the game) - Velmarind');
  const read = await downloadOf(page, () => page.click('#save'));
  assert.equal(read.name, 'game.vlm');
  execFileSync(path.join(nativeBuild, 'velmarin'), ['/c', 'fromgame', 'game', 'names.dat'],
    { cwd: game, env: { ...process.env, VELMARIND_DATA: path.join(game, 'data') }, stdio: 'pipe' });
  assert.ok(read.bytes.equals(fs.readFileSync(path.join(game, 'data', 'fromgame.vlm'))), 'the season /c makes');
  assert.deepEqual(problems, []);
});

// A page built anew (here one file changed) reaches a visitor who has it
// open: the browser's check of the worker's file on the next visit finds the
// new worker, which fetches the new version's files, and the page offers its
// Reload; until then the old version runs. After Reload the new version runs,
// from the new worker, whose store is the only one left.
test('a second build reaches a loaded page after its Reload', async (t) => {
  const folder = temporaryFolder();
  fs.cpSync(pageDir, folder, { recursive: true });
  const { page, site, problems } = await openPage(t, undefined, { folder });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  assert.equal(await page.locator('#update').isVisible(), false, 'no update on a first visit');

  fs.appendFileSync(path.join(folder, 'page.js'), '\nwindow.builtAgain = true;\n');
  execFileSync(path.join(sourceDir, 'scripts/web/stamp-worker.sh'), [folder]);
  const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const newStore = worker.match(/^const Store = '(.*)';$/m)[1];
  const newFiles = JSON.parse(worker.match(/^const Files = (.*);$/m)[1].replace(/'/g, '"'))
    .map((file) => file.replace(/^\.?\/?/, '/'));
  const before = site.requests.length;
  await page.reload();
  await waitForEditor(page);
  await page.locator('#update', { hasText: 'A new version is ready' }).waitFor();
  assert.equal(await page.evaluate(() => window.builtAgain), undefined, 'the old version until Reload');
  const asked = site.requests.slice(before);
  assert.ok(asked.includes('/service-worker.js') && asked.includes('/page.js'), `the new worker and files: ${asked}`);
  assert.deepEqual(asked.filter((request) => request !== '/service-worker.js' && !newFiles.includes(request)), [],
    'nothing but the worker and the new version\'s files');

  await page.evaluate(() => { window.oldVersion = true; });
  await page.click('#update-reload');
  await page.waitForFunction(() => window.oldVersion === undefined && document.readyState === 'complete');
  await waitForEditor(page);
  assert.equal(await page.evaluate(() => window.builtAgain), true, 'the new version after Reload');
  assert.deepEqual(await page.evaluate(() => caches.keys()), [newStore]);
  assert.equal(await page.locator('#update').isVisible(), false);
  assert.deepEqual(problems, []);
});

// How many of the screen's pixels the canvas's picture does not show: each
// is looked at in the middle of its place on the canvas, and is shown where
// that colour lies within the colours of the pixel and its neighbours in the
// native picture (the sharp look blends neighbours at the edges of pixels).
function pixelsNotShown(picture, native) {
  let missing = 0;
  for (let y = 0; y < ScreenHeight; ++y) {
    for (let x = 0; x < ScreenWidth; ++x) {
      const seen = pixelAt(picture, x, y);
      const low = [255, 255, 255];
      const high = [0, 0, 0];
      for (let ny = Math.max(0, y - 1); ny <= Math.min(ScreenHeight - 1, y + 1); ++ny) {
        for (let nx = Math.max(0, x - 1); nx <= Math.min(ScreenWidth - 1, x + 1); ++nx) {
          const i = (ny * native.width + nx) * 4;
          for (let c = 0; c < 3; ++c) {
            low[c] = Math.min(low[c], native.pixels[i + c]);
            high[c] = Math.max(high[c], native.pixels[i + c]);
          }
        }
      }
      if (seen.some((value, c) => value < low[c] - 24 || value > high[c] + 24)) ++missing;
    }
  }
  return missing;
}

// At every device pixel ratio and browser zoom (a zoom is a ratio with a CSS
// viewport smaller or larger by as much), the canvas's bitmap has the box's
// real pixels, the picture fills the box, and clicks on the drawn controls do
// what they do natively.
const Screens = [
  { name: 'ratio 1', deviceScaleFactor: 1 },
  { name: 'ratio 1.25', deviceScaleFactor: 1.25 },
  { name: 'ratio 1.5', deviceScaleFactor: 1.5 },
  { name: 'ratio 2', deviceScaleFactor: 2 },
  { name: 'ratio 3', deviceScaleFactor: 3 },
  { name: 'zoom 110 %', deviceScaleFactor: 1.1, viewport: { width: 909, height: 727 } },
  { name: 'zoom 67 %', deviceScaleFactor: 0.67, viewport: { width: 1493, height: 1194 } },
];
const ClickScript = [
  'click 300 117',  // ">>"
  'click 300 117',  // ">>"
  'click 262 117',  // "<<"
  'click 150 147',  // the first driver's first rating up
  'click 64 20',    // a colour of the grid
  'click 60 100',   // painted on the car
];
for (const screen of Screens) {
  test(`the picture fills its box and takes the clicks at ${screen.name}`, async (t) => {
    const { name, ...options } = screen;
    const { page, problems } = await openPage(t, null, options);
    const sizes = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { bitmap: [canvas.width, canvas.height], box: [box.width, box.height], ratio: devicePixelRatio };
    });
    assert.ok(Math.abs(sizes.ratio - options.deviceScaleFactor) < 1e-6, `ratio ${sizes.ratio}`);
    for (const i of [0, 1]) {
      assert.ok(Math.abs(sizes.bitmap[i] - sizes.box[i] * sizes.ratio) < 1, `bitmap ${sizes.bitmap} for box ${sizes.box}`);
    }
    const script = [...ClickScript, 'click 262 70', 'type shown', 'key Enter'];
    for (const step of script.slice(0, ClickScript.length)) await doStep(page, step);
    const data = temporaryFolder();
    const native = nativeReplay(script, data, ClickScript.length - 1);
    const picture = await canvasPicture(page);
    const missing = pixelsNotShown(picture, native);
    assert.ok(missing < ScreenWidth * ScreenHeight / 100, `${missing} of the screen's pixels not shown`);
    for (const step of script.slice(ClickScript.length)) await doStep(page, step);
    const button = await seasonButton(page, 'Download shown.vlm');
    await button.waitFor();
    const saved = await downloadOf(page, () => button.click());
    assert.ok(saved.bytes.equals(fs.readFileSync(path.join(data, 'shown.vlm'))), 'the season the native clicks make');
    assert.deepEqual(problems, []);
  });
}

// After a new size of the page and in and out of Full screen, the bitmap is
// the box times the ratio and shows the picture in the first frame the
// browser draws at the new size: what the page's own observer of the size
// left is read by one that runs after it, before that frame is drawn.
test('a resize and Full screen give the bitmap the box\'s real pixels, drawn within one frame', async (t) => {
  const { page, problems } = await openPage(t, () => {
    window.sizesSeen = [];
    document.addEventListener('DOMContentLoaded', () => {
      const canvas = document.getElementById('canvas');
      new ResizeObserver(() => {
        const box = canvas.getBoundingClientRect();
        // The ">>" button's grey, where the picture is drawn.
        const x = Math.floor(300.5 * canvas.width / 320), y = Math.floor(117.5 * canvas.height / 200);
        const [r, g, b] = canvas.getContext('2d').getImageData(x, y, 1, 1).data;
        window.sizesSeen.push({ bitmap: [canvas.width, canvas.height], box: [box.width, box.height],
          ratio: devicePixelRatio, drawn: r + g + b > 30 });
      }).observe(document.getElementById('stage'));
    });
  }, { deviceScaleFactor: 1.5 });
  const sizeAfter = async (change) => {
    const before = await page.evaluate(() => window.sizesSeen.length);
    await change();
    await page.waitForFunction((count) => window.sizesSeen.length > count, before);
    return page.evaluate(() => window.sizesSeen[window.sizesSeen.length - 1]);
  };
  const changes = [
    ['a smaller window', () => page.setViewportSize({ width: 700, height: 500 })],
    ['Full screen', () => page.click('#fullscreen')],
    ['Full screen left', () => page.evaluate(() => document.exitFullscreen())],
  ];
  let last = null;
  for (const [what, change] of changes) {
    const seen = await sizeAfter(change);
    assert.notDeepEqual(seen.box, last && last.box, `${what}: a new box`);
    for (const i of [0, 1]) {
      assert.ok(Math.abs(seen.bitmap[i] - seen.box[i] * seen.ratio) < 1, `${what}: bitmap ${seen.bitmap} for box ${seen.box}`);
    }
    assert.ok(seen.drawn, `${what}: the picture drawn at once`);
    last = seen;
  }
  assert.deepEqual(problems, []);
});

// Quit and Ctrl+Q end the editor as on the desktop; the page says so in the
// canvas's place and starts it again, by its button on the season it ended
// on (kept in the browser), or by Open season on the season picked.
test('after Quit the page starts the editor again on the season it ended on, and Open season starts it too', async (t) => {
  const { page, problems } = await openPage(t);
  for (const step of ['click 300 117', 'click 262 70', 'type last', 'key Enter']) await doStep(page, step);
  await page.waitForFunction(() => document.title === 'last - Velmarind');
  const quit = await pagePoint(page, 281, 100);
  await page.mouse.click(...quit);
  await page.locator('#ended').waitFor();
  assert.equal(await page.locator('#canvas').isVisible(), false, 'the message in the canvas\'s place');
  await page.click('#restart');
  await waitForEditor(page);
  assert.equal(await page.title(), 'last - Velmarind');
  const again = await downloadOf(page, () => page.click('#save'));
  const kept = await page.evaluate(() => Array.from(FS.readFile('/home/player/seasons/last.vlm')));
  assert.ok(again.bytes.equals(Buffer.from(kept)), 'the season it ended on');

  await page.locator('#canvas').focus();
  await page.keyboard.press('Control+q');
  await page.locator('#ended').waitFor();
  const data = temporaryFolder();
  nativeReplay(['click 150 147', 'click 262 70', 'type picked', 'key Enter'], data);
  await page.setInputFiles('#open', path.join(data, 'picked.vlm'));
  await page.waitForFunction(() => document.title === 'picked - Velmarind');
  const opened = await downloadOf(page, () => page.click('#save'));
  assert.ok(opened.bytes.equals(fs.readFileSync(path.join(data, 'picked.vlm'))), 'the picked season in the editor');
  await doStep(page, 'click 300 117');  // and the editor takes clicks again
  assert.deepEqual(problems, []);
});

// The key table's browser keys as the page's keyboard presses them.
const BrowserKeyPresses = {
  'F5': ['F5'], 'Ctrl+R': ['Control+r'], 'Ctrl+F': ['Control+f'], 'Ctrl+W': ['Control+w'],
  'Ctrl+T': ['Control+t'], 'Ctrl+L': ['Control+l'], 'Ctrl+plus': ['Control+=', 'Control+Shift+='],
  'Ctrl+minus': ['Control+-'], 'Ctrl+0': ['Control+0'], 'Cmd+any key': ['Meta+r', 'Meta+s', 'Meta+q'],
};

// The page takes only the editor's keys and only while the canvas has the
// focus: the keys the key table leaves to the browser keep the browser's
// action wherever the focus is; the editor's own keys are taken on the
// canvas alone. A listener before the page's own sees whether anyone on the
// page prevents a key's action (and prevents it itself, as the test's
// browser must not reload or close).
test('the browser\'s keys stay the browser\'s, on the canvas and off it', async (t) => {
  const { page, problems } = await openPage(t, () => {
    window.keysSeen = [];
    window.addEventListener('keydown', (event) => {
      if (['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) return;  // held with the key pressed
      const seen = [event.key, false];
      window.keysSeen.push(seen);
      const prevent = event.preventDefault.bind(event);
      prevent();
      event.preventDefault = () => { seen[1] = true; };
    }, true);
  });
  const browserKeys = await page.evaluate(() => UTF8ToString(Module._velmarin_web_key_list()).split('\n')
    .map((line) => line.split('\t')).filter(([place]) => place === 'browser').map(([, name]) => name));
  assert.deepEqual([...browserKeys].sort(), Object.keys(BrowserKeyPresses).sort(), 'every browser key of the table pressed');
  const prevented = async (press) => {
    await page.evaluate(() => { window.keysSeen = []; });
    await page.keyboard.press(press);
    const seen = await page.evaluate(() => window.keysSeen);
    assert.equal(seen.length, 1, `${press}: seen once`);
    return seen[0][1];
  };
  for (const [where, focus] of [['on the canvas', '#canvas'], ['on a page button', '#sheet']]) {
    await page.locator(focus).focus();
    for (const [name, presses] of Object.entries(BrowserKeyPresses)) {
      for (const press of presses) assert.equal(await prevented(press), false, `${name} (${press}) ${where}`);
    }
  }
  // The editor's keys: taken on the canvas (the key help opens, turns pages),
  // the browser's elsewhere.
  for (const press of ['F2', 'Control+z', 'Backspace']) {
    await page.locator('#canvas').focus();
    assert.equal(await prevented(press), true, `${press} on the canvas`);
    await page.locator('#sheet').focus();
    assert.equal(await prevented(press), false, `${press} on a page button`);
  }
  assert.deepEqual(problems, []);
});

// The page's small icons (the tab's) are the desktop's pixel art, of the
// sizes they are declared at: a few flat colours, not a large picture
// averaged into mud.
test('the 16 and 32 pixel favicons are pixel art of their sizes', async (t) => {
  const { page } = await openPage(t);
  const icons = await page.evaluate(() => Array.from(document.querySelectorAll('link[rel=icon]'),
    (link) => [link.getAttribute('sizes'), link.href]));
  const small = icons.filter(([sizes]) => ['16x16', '32x32'].includes(sizes));
  assert.deepEqual(small.map(([sizes]) => sizes).sort(), ['16x16', '32x32']);
  for (const [sizes, url] of small) {
    const picture = decodePng(fs.readFileSync(path.join(pageDir, new URL(url).pathname)));
    assert.equal(`${picture.width}x${picture.height}`, sizes);
    const colours = new Set();
    for (let i = 0; i < picture.pixels.length; i += 4) colours.add(picture.pixels.readUInt32BE(i));
    assert.ok(colours.size <= 5, `${sizes}: ${colours.size} colours`);
  }
});

// Downloads are named after the season: its name, or its file's without the
// season's extension, any letter kept and only what a file system refuses
// replaced; the text form and the sheet too.
test('downloads are named after the season', async (t) => {
  const { page, problems } = await openPage(t);
  const text = execFileSync(path.join(nativeBuild, 'velmarin'), ['--export', ':1994'], { stdio: 'pipe' });
  await dropFiles(page, [['Saison von Zoë.toml', text]]);
  await page.waitForFunction(() => document.title === '*Saison von Zoë.toml - Velmarind');
  const names = [];
  for (const form of ['vlm', 'toml', 'json']) {
    await page.selectOption('#save-as', form);
    names.push((await downloadOf(page, () => page.click('#save'))).name);
  }
  names.push((await downloadOf(page, () => page.click('#sheet'))).name);
  assert.deepEqual(names, ['Saison von Zoë.vlm', 'Saison von Zoë.toml', 'Saison von Zoë.json', 'Saison von Zoë.png']);
  // The titles the editor gives, and what no file system takes.
  const cases = [
    ['*friend.toml - Velmarind', 'friend'],
    ['friend.json (/home/player/shared) - Velmarind', 'friend'],
    ['*game (from the game) - Velmarind', 'game'],
    ['mine - Velmarind', 'mine'],
    ['Ελλάδα 1994 - Velmarind', 'Ελλάδα 1994'],
    ['a/b\\c:d*e?"f<g>h|i - Velmarind', 'a_b_c_d_e__f_g_h_i'],
    ['.. - Velmarind', 'season'],
    ['Velmarind', 'season'],
  ];
  for (const [title, name] of cases) {
    assert.equal(await page.evaluate((given) => downloadNameOf(given), title), name, title);
  }
  assert.deepEqual(problems, []);
});

// On a phone (390 x 844 CSS pixels at ratio 3, a touch screen): taps are the
// mouse's clicks, and text that comes with no key presses (an on-screen
// keyboard's) reaches the editor's fields through the same transliteration as
// typed keys: the season is the one the native clicks and keys make.
test('on a phone, taps click and text without key presses reaches the fields', {
  skip: isFirefox && 'Firefox\'s driver has no text without key presses (its insertText is a key press)',
}, async (t) => {
  const { page, problems } = await openPage(t, null, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const steps = [
    ['tap 300 117', 'click 300 117'],  // ">>"
    ['tap 40 127', 'click 40 127'],    // the first driver's name takes the keys
    ['key Escape', 'key Esc'],         // cleared
    ['insert Jürgen Größer', 'type Jürgen Größer'],
    ['key Enter', 'key Enter'],
    ['tap 262 70', 'click 262 70'],    // "Save"
    ['insert phone', 'type phone'],
    ['key Enter', 'key Enter'],
  ];
  for (const [step] of steps) await doStep(page, step);
  const button = await seasonButton(page, 'Download phone.vlm');
  await button.waitFor();
  const saved = await downloadOf(page, () => button.click());
  const data = temporaryFolder();
  nativeReplay(steps.map(([, native]) => native), data);
  assert.ok(saved.bytes.equals(fs.readFileSync(path.join(data, 'phone.vlm'))), 'the season the native steps make');
  assert.ok(saved.bytes.includes(Buffer.from('Jurgen')), 'the name transliterated');
  assert.deepEqual(problems, []);
});

// A first visit: one line under the title says what the page is for, that
// nothing leaves the computer and that F2 lists the keys, which it does on
// the canvas, which has the focus from the start.
test('a first visit reads what the page is for and that F2 lists the keys', async (t) => {
  const { page, problems } = await openPage(t);
  const about = page.locator('#about');
  assert.equal(await about.isVisible(), true);
  const text = (await about.textContent()).replace(/\s+/g, ' ');
  assert.match(text, /nothing leaves your computer/);
  assert.match(text, /F2: keys\.$/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
  await doStep(page, 'key F2');  // the key help
  assert.deepEqual(problems, []);
});
