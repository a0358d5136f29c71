// The web page in headless Chromium (tests/web/browser.mjs) beside a blank
// page served the same way: load to the editor's first frame, the download's
// size, idle processor time and wake-ups over 10 s, the processor time of
// moving the pointer at 100 events a second, and the time from a click to
// the canvas showing it.
//   node bench/web/run.mjs PAGE_DIR     (after scripts/web.sh; needs tests/web's npm packages)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const testsWeb = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../tests/web');
const { launchBrowser, newPage } = await import(path.join(testsWeb, 'browser.mjs'));
const { serve } = await import(path.join(testsWeb, 'serve.mjs'));
const { decodePng } = await import(path.join(testsWeb, 'png.mjs'));

const pageDir = process.argv[2];
if (!pageDir) {
  console.error('usage: node bench/web/run.mjs PAGE_DIR');
  process.exit(2);
}
const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmarind-blank-'));
fs.writeFileSync(path.join(blankDir, 'index.html'), '<!doctype html><title>blank</title><p>blank</p>');

// The download: the page's files that are more than a few bytes, as they
// come plain, gzipped and in brotli (as scripts/web/compress.mjs writes them).
const { compressFolder } = await import(path.join(testsWeb, '../../scripts/web/compress.mjs'));
const counted = fs.mkdtempSync(path.join(os.tmpdir(), 'velmarind-download-'));
for (const name of ['velmarind.js', 'velmarind.wasm', 'velmarin-commands.js', 'velmarin-commands.wasm', 'page.js']) {
  fs.copyFileSync(path.join(pageDir, name), path.join(counted, name));
}
const download = { plain: 0, gz: 0, br: 0 };
for (const name of compressFolder(counted)) {
  download.plain += fs.statSync(path.join(counted, name)).size;
  download.gz += fs.statSync(path.join(counted, name + '.gz')).size;
  download.br += fs.statSync(path.join(counted, name + '.br')).size;
}
fs.rmSync(counted, { recursive: true });

const browser = await launchBrowser();

// Counts the page's timers and animation frames: each is a wake-up of its
// script.
const countWakeUps = () => {
  window.wakeUps = 0;
  for (const name of ['setTimeout', 'requestAnimationFrame']) {
    const real = window[name].bind(window);
    window[name] = (callback, ...rest) => real((...args) => {
      ++window.wakeUps;
      return callback(...args);
    }, ...rest);
  }
};

async function open(folder) {
  const site = await serve(folder);
  const page = await newPage(browser, { width: 1000, height: 800 });
  await page.addInitScript(countWakeUps);
  const session = await page.raw.createCDPSession();
  await session.send('Performance.enable');
  return { site, page, session };
}

async function taskSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function idle(page, session, seconds) {
  const wakeUps = await page.evaluate(() => window.wakeUps);
  const cpu = await taskSeconds(session);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  return {
    cpuMs: (await taskSeconds(session) - cpu) * 1000,
    wakeUpsPerSecond: ((await page.evaluate(() => window.wakeUps)) - wakeUps) / seconds,
  };
}

async function canvasShot(page) {
  return decodePng(await page.locator('#canvas').screenshot());
}

const blank = await open(blankDir);
await blank.page.goto(blank.site.url);
const blankIdle = await idle(blank.page, blank.session, 10);

const editor = await open(pageDir);
const started = Date.now();
await editor.page.goto(editor.site.url);
// The first frame of the editor: the canvas shows something but black.
for (;;) {
  const shot = await canvasShot(editor.page);
  if (shot.pixels.some((value, i) => i % 4 !== 3 && value > 40)) break;
}
const firstFrameMs = Date.now() - started;
await editor.page.waitForTimeout(2000);  // past the title box
const editorIdle = await idle(editor.page, editor.session, 10);

// The pointer moved 100 times a second for 3 s over the page: the share of a
// core its processing took.
async function pointerCost({ page, session }, box) {
  const cpuBefore = await taskSeconds(session);
  const moveStart = Date.now();
  for (let i = 0; i < 300; ++i) {
    await page.mouse.move(box.x + 50 + (i % 100) * 5, box.y + 250 + (i % 7) * 10);
    const next = moveStart + (i + 1) * 10;
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, next - Date.now())));
  }
  return (await taskSeconds(session) - cpuBefore) / ((Date.now() - moveStart) / 1000);
}
const box = await editor.page.locator('#canvas').boundingBox();
const moveCpu = await pointerCost(editor, box);
const blankMoveCpu = await pointerCost(blank, box);

// Clicks on ">>", each measured in the page (reading the canvas's pixels
// back would hold up the page by more than a frame): from the press (the
// event's time) to the program putting the next team on the canvas, and to
// the first animation frame after that (the frame that shows it).
await editor.page.evaluate(() => {
  const context = document.getElementById('canvas').getContext('2d');
  const put = context.putImageData;
  let shown = null;
  context.putImageData = function (...args) {
    put.apply(this, args);
    if (shown) shown(performance.now());
    shown = null;
  };
  window.addEventListener('mousedown', (event) => {
    const pressedAt = event.timeStamp;
    window.clickShown = new Promise((resolve) => {
      shown = (putAt) => requestAnimationFrame(() => {
        resolve({ put: putAt - pressedAt, frame: performance.now() - pressedAt });
      });
    });
  }, true);
});
const x = box.x + 300.5 * box.width / 320;
const y = box.y + 117.5 * box.height / 200;
await editor.page.mouse.move(x, y);
const clicks = [];
for (let i = 0; i < 20; ++i) {
  await editor.page.mouse.down();
  clicks.push(await editor.page.evaluate(() => window.clickShown));
  await editor.page.mouse.up();
  // Past the button's 250 ms step (the next press would wait for its end).
  await editor.page.waitForTimeout(400);
}
const spread = (key) => {
  const values = clicks.map((click) => click[key]).sort((a, b) => a - b);
  return `median ${values[values.length >> 1].toFixed(1)} ms, most ${values[values.length - 1].toFixed(1)} ms`;
};

console.log(`download, gzipped:            ${(download.gz / 1e6).toFixed(2)} MB (target at most 0.75 MB; ` +
  `brotli ${(download.br / 1e6).toFixed(2)} MB, plain ${(download.plain / 1e6).toFixed(2)} MB)`);
console.log(`load to the first frame:      ${firstFrameMs} ms (target under 1000 ms)`);
console.log(`idle 10 s, blank page:        ${blankIdle.cpuMs.toFixed(0)} ms of processor time, ${blankIdle.wakeUpsPerSecond.toFixed(1)} wake-ups a second`);
console.log(`idle 10 s, editor:            ${editorIdle.cpuMs.toFixed(0)} ms of processor time, ${editorIdle.wakeUpsPerSecond.toFixed(1)} wake-ups a second (target: at most 50 ms more than blank, at most 2 a second)`);
console.log(`pointer at 100 events/s:      ${(moveCpu * 100).toFixed(1)} % of a core (blank page: ${(blankMoveCpu * 100).toFixed(1)} %)`);
console.log(`click to the canvas drawn:    ${spread('put')} (20 clicks)`);
console.log(`click to the frame showing it: ${spread('frame')} (target within one frame, 16.7 ms at 60 Hz)`);
await browser.close();
await blank.site.close();
await editor.site.close();
