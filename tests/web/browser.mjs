// The browsers the page's tests run in, Debian's Chromium and Firefox ESR,
// both driven by puppeteer-core (Chromium through its DevTools protocol,
// Firefox through WebDriver BiDi), behind one page object with the calls the
// tests make: locators that wait, keys by name ("Control+g"), file inputs,
// dialogs, and downloads caught as the page hands them to the browser (the
// name it gives and the bytes), the same in both browsers.
//   VELMARIN_BROWSER=chromium|firefox (chromium by default); CHROMIUM and
//   FIREFOX name the programs where they are not on PATH.
import { EventEmitter } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const browserName = process.env.VELMARIN_BROWSER || 'chromium';
export const isFirefox = browserName === 'firefox';

function programPath(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error(`no ${names[0]} on PATH (set ${variable})`);
}

// A browser of its own, headless, with a fresh profile. Chromium's sandbox is
// left on except for root, whom it refuses.
export async function launchBrowser() {
  if (browserName === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', headless: true, executablePath: programPath('FIREFOX', ['firefox-esr', 'firefox']),
    });
  }
  if (browserName !== 'chromium') throw new Error(`VELMARIN_BROWSER is chromium or firefox, not ${browserName}`);
  const args = ['--disable-gpu'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    browser: 'chrome', headless: true, args, executablePath: programPath('CHROMIUM', ['chromium', 'chromium-browser']),
  });
}

// A new page of `browser` with a viewport ({ width, height, deviceScaleFactor,
// isMobile, hasTouch }), in a context of its own (its own storage, and a
// page that stays at the front of its window).
export async function newPage(browser, viewport) {
  const raw = await (await browser.createBrowserContext()).newPage();
  await raw.setViewport(viewport);
  const page = new Page(raw);
  await page.catchDownloads();
  return page;
}

// Runs in the page before its scripts: every download the page starts by a
// link's click (a blob or data URL with a `download` name) goes to the test
// instead of the disk, and the locators' lookups are at hand.
function helpersInPage() {
  window.velmarinTest = {
    // The elements that `query` names: a CSS selector with the text they
    // hold, or a role with an accessible name.
    find(query) {
      const name = (element) => (element.getAttribute('aria-label') || element.textContent || element.value || '')
        .replace(/\s+/g, ' ').trim();
      const roles = {
        button: 'button, input[type=button], input[type=submit], input[type=reset], [role=button]',
        link: 'a[href], [role=link]', checkbox: 'input[type=checkbox], [role=checkbox]',
        dialog: 'dialog, [role=dialog]', textbox: 'input:not([type]), input[type=text], textarea, [role=textbox]',
      };
      const hidden = (element) => element.closest('[hidden], [aria-hidden=true]') !== null;
      let found = Array.from(document.querySelectorAll(query.role ? (roles[query.role] || `[role=${query.role}]`)
        : query.selector));
      if (query.role) {
        found = found.filter((element) => !hidden(element));
        if (query.name !== undefined) {
          const wanted = query.name.toLowerCase();
          found = found.filter((element) => (query.exact ? name(element) === query.name
            : name(element).toLowerCase().includes(wanted)));
        }
      }
      if (query.hasText !== undefined) found = found.filter((element) => element.textContent.includes(query.hasText));
      return found;
    },
    visible(element) {
      if (!element.isConnected || element.getClientRects().length === 0) return false;
      return typeof element.checkVisibility !== 'function' || element.checkVisibility({ visibilityProperty: true });
    },
  };

  const blobs = new Map();
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = function (object) {
    const url = createObjectURL.call(URL, object);
    blobs.set(url, object);
    return url;
  };
  document.addEventListener('click', (event) => {
    const link = event.target;
    if (!(link instanceof HTMLAnchorElement) || !link.hasAttribute('download')) return;
    event.preventDefault();
    const blob = blobs.get(link.href);
    const bytes = blob ? blob.arrayBuffer() : fetch(link.href).then((response) => response.arrayBuffer());
    bytes.then((buffer) => {
      let text = '';
      const array = new Uint8Array(buffer);
      for (let i = 0; i < array.length; i += 0x8000) text += String.fromCharCode(...array.subarray(i, i + 0x8000));
      window.velmarinDownloaded(link.download, btoa(text));
    });
  }, true);
}

// A download as the test sees it: the name the page gave and its bytes.
class Download {
  constructor(name, bytes) {
    this.name = name;
    this.bytes = bytes;
  }

  suggestedFilename() { return this.name; }

  // A file holding the bytes.
  async path() {
    const folder = fs.mkdtempSync(path.join(fs.realpathSync(process.env.TMPDIR || '/tmp'), 'velmarind-download-'));
    const file = path.join(folder, 'download');
    fs.writeFileSync(file, this.bytes);
    return file;
  }
}

// A dialog that more than one listener may answer: the first answer counts.
class Dialog {
  constructor(raw) {
    this.raw = raw;
    this.answered = false;
  }

  message() { return this.raw.message(); }

  type() { return this.raw.type(); }

  async accept(text) {
    if (this.answered) return;
    this.answered = true;
    await this.raw.accept(text);
  }

  async dismiss() {
    if (this.answered) return;
    this.answered = true;
    await this.raw.dismiss();
  }
}

// Keys by name as in "Enter", "F12", "Control+g" or "Shift+Tab".
class Keyboard {
  constructor(raw) { this.raw = raw; }

  async press(chord) {
    const parts = chord.length > 1 && chord.includes('+') ? chord.split(/\+(?!$)/) : [chord];
    const key = parts.pop();
    const modifiers = parts.map((name) => (name === 'ControlOrMeta' ? 'Control' : name));
    for (const modifier of modifiers) await this.raw.down(modifier);
    await this.raw.press(key);
    for (const modifier of modifiers.reverse()) await this.raw.up(modifier);
  }

  type(text) { return this.raw.type(text); }

  down(key) { return this.raw.down(key); }

  up(key) { return this.raw.up(key); }

  // Text that arrives without key presses, as an input method gives it.
  insertText(text) { return this.raw.sendCharacter(text); }
}

// Elements of the page named by a query, looked up anew at every call, each
// call waiting until there is one to act on.
class Locator {
  constructor(page, query) {
    this.page = page;
    this.query = query;
  }

  // Waits until the first element is `state`: visible (the default),
  // attached, hidden (none visible) or detached (none at all).
  async waitFor({ state = 'visible', timeout = 30000 } = {}) {
    try {
      await this.page.raw.waitForFunction((query, wanted) => {
        const found = window.velmarinTest.find(query);
        if (wanted === 'attached') return found.length > 0;
        if (wanted === 'detached') return found.length === 0;
        if (wanted === 'hidden') return !found.some(window.velmarinTest.visible);
        return found.length > 0 && window.velmarinTest.visible(found[0]);
      }, { timeout, polling: 50 }, this.query, state);
    } catch (error) {
      throw new Error(`${this.describe()} was not ${state} within ${timeout} ms: ${error.message}`);
    }
  }

  describe() {
    const { selector, role, name, hasText } = this.query;
    return (role ? `the ${role} "${name}"` : selector) + (hasText !== undefined ? ` with "${hasText}"` : '');
  }

  async handle(state = 'attached') {
    await this.waitFor({ state });
    return this.page.raw.evaluateHandle((query) => window.velmarinTest.find(query)[0], this.query);
  }

  async count() {
    return this.page.raw.evaluate((query) => window.velmarinTest.find(query).length, this.query);
  }

  async evaluate(fn, arg) { return (await this.handle()).evaluate(fn, arg); }

  async click(options) {
    const handle = await this.handle('visible');
    await this.page.raw.waitForFunction((element) => !element.disabled, { polling: 50 }, handle);
    await handle.click(options);
  }

  async focus() { await (await this.handle()).focus(); }

  async textContent() { return (await this.handle()).evaluate((element) => element.textContent); }

  async getAttribute(name) { return (await this.handle()).evaluate((element, wanted) => element.getAttribute(wanted), name); }

  async isVisible() {
    return this.page.raw.evaluate((query) => {
      const found = window.velmarinTest.find(query);
      return found.length > 0 && window.velmarinTest.visible(found[0]);
    }, this.query);
  }

  async boundingBox() { return (await this.handle('visible')).boundingBox(); }

  // What the element shows now. (Taken without enlarging the viewport to the
  // whole page, which would resize the page under the test.)
  async screenshot() {
    return Buffer.from(await (await this.handle('visible')).screenshot({ captureBeyondViewport: false }));
  }

  async setInputFiles(files) { await (await this.handle()).uploadFile(...[files].flat()); }
}

// A page of the browser, with the calls the tests make.
export class Page {
  constructor(raw) {
    this.raw = raw;
    this.events = new EventEmitter();
    this.keyboard = new Keyboard(raw.keyboard);
    this.mouse = raw.mouse;
    this.touchscreen = raw.touchscreen;
    raw.on('dialog', (dialog) => {
      const answerable = new Dialog(dialog);
      if (this.events.listenerCount('dialog') === 0) {
        answerable.dismiss();
        return;
      }
      this.events.emit('dialog', answerable);
    });
  }

  async catchDownloads() {
    await this.raw.exposeFunction('velmarinDownloaded', (name, base64) => {
      this.events.emit('download', new Download(name, Buffer.from(base64, 'base64')));
    });
    await this.raw.evaluateOnNewDocument(helpersInPage);
  }

  on(event, listener) {
    if (event === 'download' || event === 'dialog') this.events.on(event, listener);
    else this.raw.on(event, listener);
    return this;
  }

  off(event, listener) {
    if (event === 'download' || event === 'dialog') this.events.off(event, listener);
    else this.raw.off(event, listener);
    return this;
  }

  waitForEvent(event, { timeout = 30000 } = {}) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.events.off(event, done);
        reject(new Error(`no ${event} within ${timeout} ms`));
      }, timeout);
      const done = (value) => {
        clearTimeout(timer);
        resolve(value);
      };
      this.events.once(event, done);
    });
  }

  // The page closed, with its context.
  async close() { await this.raw.browserContext().close(); }

  async goto(url) { await this.raw.goto(url, { waitUntil: 'load' }); }

  async reload() { await this.raw.reload({ waitUntil: 'load' }); }

  title() { return this.raw.title(); }

  url() { return this.raw.url(); }

  evaluate(fn, arg) { return arg === undefined ? this.raw.evaluate(fn) : this.raw.evaluate(fn, arg); }

  async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    const options = { timeout, polling: 50 };
    return arg === undefined ? this.raw.waitForFunction(fn, options) : this.raw.waitForFunction(fn, options, arg);
  }

  async addInitScript(fn, arg) { await this.raw.evaluateOnNewDocument(fn, arg); }

  waitForTimeout(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

  locator(selector, { hasText } = {}) { return new Locator(this, { selector, hasText }); }

  getByRole(role, { name, exact = false } = {}) { return new Locator(this, { role, name, exact }); }

  click(selector) { return this.locator(selector).click(); }

  textContent(selector) { return this.locator(selector).textContent(); }

  setInputFiles(selector, files) { return this.locator(selector).setInputFiles(files); }

  // A new size of the viewport, at the same pixel ratio.
  async setViewportSize({ width, height }) { await this.raw.setViewport({ ...this.raw.viewport(), width, height }); }

  async selectOption(selector, value) { await this.raw.select(selector, value); }

  async screenshot() { return Buffer.from(await this.raw.screenshot({ captureBeyondViewport: false })); }
}
