// The web page in headless Chromium beside a blank page served the same way:
// load to the editor's first frame, the download's size, idle processor time
// and wake-ups over 10 s, the processor time of moving the pointer at 100
// events a second, and the time from a click to the canvas showing it.
//   node bench/web/run.mjs PAGE_DIR     (after scripts/web.sh; needs tests/web's npm packages)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const testsWeb = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../tests/web');
const { chromium } = createRequire(path.join(testsWeb, 'package.json'))('playwright-core');
const { serve } = await import(path.join(testsWeb, 'serve.mjs'));
const { decodePng } = await import(path.join(testsWeb, 'png.mjs'));

const pageDir = process.argv[2];
if (!pageDir) {
  console.error('usage: node bench/web/run.mjs PAGE_DIR');
  process.exit(2);
}
const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmarind-blank-'));
fs.writeFileSync(path.join(blankDir, 'index.html'), '<!doctype html><title>blank</title><p>blank</p>');

let gzipped = 0;
for (const name of ['velmarind.js', 'velmarind.wasm', 'velmarin-commands.js', 'velmarin-commands.wasm', 'page.js']) {
  gzipped += zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), { level: 9 }).length;
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--disable-gpu'] });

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
  const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  await page.addInitScript(countWakeUps);
  const session = await page.context().newCDPSession(page);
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

// A click on ">>": the time until the canvas shows the next team.
const before = await canvasShot(editor.page);
const x = box.x + 300.5 * box.width / 320;
const y = box.y + 117.5 * box.height / 200;
const clickStart = Date.now();
await editor.page.mouse.move(x, y);
await editor.page.mouse.down();
await editor.page.mouse.up();
for (;;) {
  const shot = await canvasShot(editor.page);
  if (!shot.pixels.equals(before.pixels)) break;
}
const clickMs = Date.now() - clickStart;

console.log(`download, gzipped:            ${(gzipped / 1e6).toFixed(2)} MB (target at most 1 MB)`);
console.log(`load to the first frame:      ${firstFrameMs} ms (target under 1000 ms)`);
console.log(`idle 10 s, blank page:        ${blankIdle.cpuMs.toFixed(0)} ms of processor time, ${blankIdle.wakeUpsPerSecond.toFixed(1)} wake-ups a second`);
console.log(`idle 10 s, editor:            ${editorIdle.cpuMs.toFixed(0)} ms of processor time, ${editorIdle.wakeUpsPerSecond.toFixed(1)} wake-ups a second (target: at most 50 ms more than blank, at most 2 a second)`);
console.log(`pointer at 100 events/s:      ${(moveCpu * 100).toFixed(1)} % of a core (blank page: ${(blankMoveCpu * 100).toFixed(1)} %)`);
console.log(`click to the canvas showing:  ${clickMs} ms (a screenshot's time included)`);
await browser.close();
await blank.site.close();
await editor.site.close();
