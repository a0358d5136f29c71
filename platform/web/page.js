// The page around the editor. The editor (velmarind.js) runs on the canvas as
// it runs in a desktop window; its seasons and settings are kept in the
// browser's own storage (IndexedDB) between visits. The controls beside the
// canvas hand it files (as a file dropped onto a desktop window is handed),
// and the text commands (velmarin-commands.js, a fresh instance for each
// command) make the sheet, the text form and the game's files. Nothing leaves
// the user's computer: after loading, the page makes no request at all.
'use strict';

const Home = '/home/player';
const Seasons = Home + '/seasons';
const Incoming = '/incoming';
const Shots = '/shots';

function $(id) { return document.getElementById(id); }

function report(text, failed) {
  const status = $('status');
  status.textContent = text;
  status.classList.toggle('error', !!failed);
}

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function baseName(name) { return name.replace(/^.*[\\/]/, ''); }

// ---- the editor ------------------------------------------------------------

let editorRunning = false;
let syncing = null;
let syncAgain = false;

// The browser's storage follows every file the editor writes (a season, the
// settings) moments after it was written.
// `done` runs once the storage holds what the files hold now.
let whenStored = [];
function keepStored(done) {
  if (done) whenStored.push(done);
  if (syncing) {
    syncAgain = true;
    return;
  }
  syncing = setTimeout(() => {
    const waiting = whenStored;
    whenStored = [];
    FS.syncfs(false, (error) => {
      syncing = null;
      if (error) report('The browser refused to keep the seasons: ' + error, true);
      listSeasons();
      for (const callback of waiting) callback(error);
      if (syncAgain) {
        syncAgain = false;
        keepStored();
      }
    });
  }, 100);
}

var Module = {
  canvas: $('canvas'),
  arguments: [],
  preRun: [function () {
    ENV.HOME = Home;
    ENV.XDG_CONFIG_HOME = Home + '/.config';
    ENV.XDG_PICTURES_DIR = Shots;
    ENV.VELMARIND_DATA = Seasons;
    FS.mkdirTree(Home);
    FS.mkdir(Incoming);
    FS.mkdir(Shots);
    FS.mount(IDBFS, {}, Home);
    addRunDependency('storage');
    FS.syncfs(true, (error) => {
      if (error) report('The seasons kept in this browser could not be read: ' + error, true);
      FS.mkdirTree(Seasons);
      FS.mkdirTree(Home + '/.config/velmarind');
      // The window is the old screen's own size, 320 x 240 pixels of 4:3
      // shape; the browser enlarges it with sharp pixels.
      const settings = Home + '/.config/velmarind/velmarind.toml';
      if (!FS.analyzePath(settings).exists) {
        FS.writeFile(settings, '[window]\nwidth = 320\nheight = 240\nscale = "sharp"\n');
      }
      removeRunDependency('storage');
    });
  }],
  onRuntimeInitialized: function () {
    listSeasons();
    startEditor(Module.arguments);
    openLinkInAddress();
  },
  onFileWritten: function (path) {
    if (path.startsWith(Home + '/')) keepStored();
  },
  // The editor's window closed: the editor ends within this same turn of the
  // browser (main returns), and then the page says so.
  onWindowClosed: function () { setTimeout(editorEnded, 0); },
  onExit: function () { editorEnded(); },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.info(text); },
};

// Calls one of the editor's own functions for the page (app/web/) with a
// path. They are called directly, not through ccall, which takes the editor,
// waiting for the next frame as it always is between two, for busy.
function callEditor(name, ...texts) {
  const pointers = texts.map((text) => {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = Module._malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  });
  try {
    return Module['_' + name](...pointers);
  } finally {
    pointers.forEach((pointer) => Module._free(pointer));
  }
}

// The editor ends as on the desktop (Quit, Ctrl+Q, after its question about
// unsaved changes); the page then says so in the canvas's place, with a
// button that starts it again, on the season it ended on where that is kept
// in the browser (else on the built-in one). A season given to the page
// meanwhile starts it too.
let endedOn = null;
function editorEnded() {
  if (!editorRunning) return;
  editorRunning = false;
  endedOn = document.title.replace(/^\*/, '').replace(/ - Velmarind$/, '');
  $('canvas').hidden = true;
  $('ended').hidden = false;
  $('restart').focus();
}

function startEditor(args) {
  $('ended').hidden = true;
  $('canvas').hidden = false;
  fitCanvas();
  editorRunning = true;
  Module.callMain(args);
  Module.canvas.focus();
}

$('restart').addEventListener('click', () => {
  // A season of the data folder by its name, as the command line names it.
  const kept = /^[^/\\]+$/.test(endedOn || '') && FS.analyzePath(Seasons + '/' + endedOn + '.vlm').exists;
  startEditor(kept ? [endedOn] : []);
  Module.canvas.focus();
});

function ensureEditor() {
  if (!editorRunning) startEditor([]);
}

// Hands the editor a file as a drop onto its window: a season file is
// loaded, a text season imported, a game opens the Game panel; with unsaved
// changes the editor asks first.
function giveToEditor(name, bytes) {
  ensureEditor();
  const path = Incoming + '/' + baseName(name);
  FS.writeFile(path, bytes);
  callEditor('velmarin_web_drop', path);
  window.dispatchEvent(new Event('velmarin-input'));  // the editor's wait for input ends
  Module.canvas.focus();
}

// ---- season links ------------------------------------------------------------

// PAGE#CODE opens its season in the editor as a new, unsaved one (after the
// editor's question when the season has unsaved changes; a bad link is said
// on its panel). The fragment is then cleared from the address bar, so that a
// reload does not open it again over the edits.
function openLinkInAddress() {
  const code = location.hash.slice(1);
  if (!code) return;
  history.replaceState(null, '', location.pathname + location.search);
  ensureEditor();
  callEditor('velmarin_web_open_link', code);
  window.dispatchEvent(new Event('velmarin-input'));  // the editor's wait for input ends
  Module.canvas.focus();
}
window.addEventListener('hashchange', openLinkInAddress);

// Share: the season's link (this page, #CODE) on the clipboard, and shown
// selected in a field for browsers that give the page no clipboard.
$('share').addEventListener('click', () => {
  ensureEditor();
  const link = UTF8ToString(callEditor('velmarin_web_season_link', location.href.split('#')[0]));
  const field = $('share-link');
  field.value = link;
  $('share-box').hidden = false;
  field.focus();
  field.select();
  const selected = () => report('The season\'s link is selected below: copy it (Ctrl+C) and send it.');
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(link).then(
      () => report('The season\'s link is on the clipboard (' + link.length + ' characters).'), selected);
  } else {
    selected();
  }
});

function seasonNow() {
  const path = '/tmp/season.vlm';
  if (callEditor('velmarin_web_save_current', path) !== 0) {
    throw new Error('the season could not be written');
  }
  const bytes = FS.readFile(path);
  FS.unlink(path);
  return bytes;
}

// The season's name for its downloads, from the title ("NAME - Velmarind",
// "*" in front while unsaved, a note in brackets after a name of the game's
// or of a file opened by its path): a file's name without its season
// extension, every letter of any script kept, only the characters that some
// file system refuses replaced.
function seasonName() {
  return downloadNameOf(document.title);
}

function downloadNameOf(title) {
  const name = title.replace(/^\*/, '').replace(/ - Velmarind$/, '').replace(/^Velmarind$/, '')
    .replace(/ \([^()]*\)$/, '').replace(/\.(vlm|toml|json)$/i, '');
  const safe = name.replace(/[\u0000-\u001f\u007f/\\:*?"<>|]/g, '_').replace(/^[\s.]+|[\s.]+$/g, '');
  return safe === '' ? 'season' : safe;
}

// ---- the text commands -------------------------------------------------------

let commandsCode = null;

function loadCommands() {
  commandsCode = fetch('velmarin-commands.wasm')
    .then((response) => response.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes));
  return commandsCode;
}

// Runs one text command on files in memory: `files` maps names in the
// command's folder to their bytes (seasons go to data/). Resolves to its exit
// code, its messages and the files named in `wanted`.
async function runCommand(args, files, wanted) {
  const code = await commandsCode;
  const messages = [];
  let exitCode = 0;
  const instance = await VelmarinCommands({
    noInitialRun: true,
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(code, imports).then((made) => receive(made));
      return {};
    },
    print: (text) => messages.push(text),
    printErr: (text) => messages.push(text),
    onExit: (status) => { exitCode = status; },
    preRun: [(module) => {
      module.ENV.VELMARIND_DATA = '/work/data';
      module.FS.mkdirTree('/work/data');
      module.FS.chdir('/work');
      for (const [name, bytes] of Object.entries(files)) module.FS.writeFile('/work/' + name, bytes);
    }],
  });
  try {
    const returned = instance.callMain(args);
    if (typeof returned === 'number') exitCode = returned;
  } catch (error) {
    if (!(error && error.name === 'ExitStatus')) throw error;
    exitCode = error.status;
  }
  const out = {};
  for (const name of wanted) {
    const path = '/work/' + name;
    if (instance.FS.analyzePath(path).exists) out[name] = instance.FS.readFile(path);
  }
  return { exitCode, messages: messages.join('\n'), files: out };
}

function commandFailed(result, what) {
  const text = result.messages.replace(/\x1b\[[0-9;]*[A-Za-z]/g, '').trim();
  const last = text.split('\n').filter((line) => line.trim() !== '').pop() || 'it failed';
  report(what + ': ' + last, true);
}

// ---- the controls ------------------------------------------------------------

// Files dropped onto the page or picked by Open. The game's files (a .exe, and
// a file of a names file's 1,484 bytes) go to the Game dialog, which opens
// with them: the editor's own Game panel could write only into the page's
// memory. The first other file goes to the editor as a drop onto its window
// (a season is opened; anything else is named on its panel as neither).
const NamesFileBytes = 1484;
async function takeFiles(files) {
  let forEditor = null;
  let forGame = false;
  for (const file of files) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {  // a folder is handed over as a file that cannot be read
      report(file.name + ' could not be read (the page opens files, not folders).', true);
      continue;
    }
    const which = /\.exe$/i.test(file.name) ? 'exe'
      : !/\.(vlm|toml|json)$/i.test(file.name) && bytes.length === NamesFileBytes ? 'names' : null;
    if (which) {
      chooseGameFile(which, baseName(file.name), bytes, null);
      forGame = true;
    } else if (!forEditor) {
      forEditor = { name: file.name, bytes };
    }
  }
  if (forEditor) giveToEditor(forEditor.name, forEditor.bytes);
  if (forGame) openGame();
}

$('open').addEventListener('change', async (event) => {
  const files = [...event.target.files];
  event.target.value = '';
  await takeFiles(files);
});

document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  await takeFiles([...event.dataTransfer.files]);
});

$('new').addEventListener('click', async () => {
  const result = await runCommand(['--export', ':1994', '1994.toml'], {}, ['1994.toml']);
  if (result.exitCode !== 0 || !result.files['1994.toml']) return commandFailed(result, 'New');
  giveToEditor('1994.toml', result.files['1994.toml']);
});

$('save').addEventListener('click', async () => {
  const name = seasonName();
  const asText = $('save-as').value;
  try {
    const season = seasonNow();
    if (asText === 'vlm') return download(name + '.vlm', season);
    // The command's own file name: the season's may read as an option.
    const made = 'season.' + asText;
    const result = await runCommand(['--export', 'current', made, '--format', asText], { 'data/current.vlm': season },
      [made]);
    if (result.exitCode !== 0) return commandFailed(result, 'Save');
    download(name + '.' + asText, result.files[made], 'text/plain');
  } catch (error) {
    report('Save: ' + error.message, true);
  }
});

$('sheet').addEventListener('click', async () => {
  const name = seasonName();
  const result = await runCommand(['--sheet', 'current', 'sheet.png'], { 'data/current.vlm': seasonNow() },
    ['sheet.png']);
  if (result.exitCode !== 0) return commandFailed(result, 'Sheet');
  download(name + '.png', result.files['sheet.png'], 'image/png');
});

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else $('stage').requestFullscreen().catch((error) => report('Full screen: ' + error.message, true));
}
$('fullscreen').addEventListener('click', toggleFullscreen);

// The keys the page takes are the editor's, from its one key table
// (velmarin_web_key_list), and only while the canvas has the focus (SDL
// listens on the canvas alone): every other key, and the keys the table
// leaves to the browser (F5, Ctrl+R, Ctrl+F, Ctrl+plus, Cmd+any key, ...),
// never reach SDL, which would prevent the browser's own action.
let keyTable = null;
function keysOfTable() {
  if (!keyTable) {
    keyTable = { editor: new Set(), browser: new Set() };
    for (const line of UTF8ToString(Module._velmarin_web_key_list()).split('\n')) {
      const [place, name] = line.split('\t');
      if (name) keyTable[place === 'browser' ? 'browser' : 'editor'].add(name);
    }
  }
  return keyTable;
}

// A key press as the key table names it: "Ctrl+Shift+Z", "PageUp", "Ctrl+plus".
const KeyNames = {
  Escape: 'Esc', Delete: 'Del', Insert: 'Ins', ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up',
  ArrowDown: 'Down', '+': 'plus', '=': 'plus', '-': 'minus', '_': 'minus',
};
function chordOf(event) {
  const key = KeyNames[event.key] || (event.key.length === 1 ? event.key.toUpperCase() : event.key);
  const held = (event.ctrlKey ? 'Ctrl+' : '') + (event.altKey ? 'Alt+' : '') +
    (event.shiftKey && (event.ctrlKey || event.altKey) ? 'Shift+' : '');
  return held + key;
}

const ModifierKeys = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'CapsLock']);
// Whether the editor takes the key: a key of its table, a modifier (SDL
// follows what is held), or a key that types a character (AltGr's too) or
// composes one (a dead key, an input method's).
function editorTakes(event) {
  const tables = keysOfTable();
  if (event.metaKey) return false;
  const chord = chordOf(event);
  if (tables.browser.has(chord) || tables.browser.has(chord.replace('Shift+', ''))) return false;
  if (tables.editor.has(chord) || ModifierKeys.has(event.key)) return true;
  const typing = [...event.key].length === 1 && (!event.ctrlKey || event.altKey);
  return typing || event.key === 'Dead' || event.key === 'Process' || event.isComposing;
}

window.addEventListener('keydown', (event) => {
  if (!editorRunning || (document.activeElement !== Module.canvas && document.activeElement !== $('typing'))) return;
  if (!editorTakes(event)) {
    event.stopImmediatePropagation();  // the browser's: SDL never sees it
    return;
  }
  // F11 is the page's full screen, F12 the screenshot, which arrives as a
  // file in the screenshot folder and is handed to the browser as a download.
  if (event.key === 'F11' || (event.key === 'Enter' && event.altKey)) {
    event.preventDefault();
    event.stopImmediatePropagation();
    toggleFullscreen();
  } else if (event.key === 'F12') {
    event.preventDefault();
    collectShots(Date.now() + 2000);
  } else if (event.key === 'F3' || (event.ctrlKey && (event.key === 'g' || event.key === 'G'))) {
    // The editor's keys for its Game panel open the page's Game dialog.
    event.preventDefault();
    event.stopImmediatePropagation();
    openGame();
  }
}, true);

// While a field of the editor takes the keys, the page's text input has the
// focus: a touch screen opens its keyboard for it, and the text that comes
// without key presses (an on-screen keyboard's, an input method's, a
// compose sequence's, a paste) reaches the field as typed text, through the
// same transliteration as typed keys. Key presses there reach the editor as
// on the canvas (SDL listens on the stage that holds both), and the text they
// type is the editor's alone: the input stays empty.
Module.onTextEntry = (taking) => {
  const typing = $('typing');
  if (taking && document.activeElement === Module.canvas) typing.focus({ preventScroll: true });
  else if (!taking && document.activeElement === typing) Module.canvas.focus({ preventScroll: true });
};

function typeForEditor(text) {
  if (!editorRunning || !text) return;
  callEditor('velmarin_web_type_text', text);
  window.dispatchEvent(new Event('velmarin-input'));  // the editor's wait for input ends
}

$('typing').addEventListener('beforeinput', (event) => {
  if (event.inputType === 'insertCompositionText') return;  // typed when the composition ends
  event.preventDefault();
  if (event.inputType === 'insertText' || event.inputType === 'insertReplacementText') {
    typeForEditor(event.data);
  } else if (event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop') {
    typeForEditor(event.dataTransfer && event.dataTransfer.getData('text/plain').replace(/[\r\n]+/g, ' '));
  }
});
$('typing').addEventListener('compositionend', (event) => {
  typeForEditor(event.data);
  event.target.value = '';
});

function collectShots(until) {
  const names = FS.readdir(Shots).filter((name) => name.endsWith('.png'));
  for (const name of names) {
    download(name, FS.readFile(Shots + '/' + name), 'image/png');
    FS.unlink(Shots + '/' + name);
    report('Screenshot ' + name + ' downloaded.');
  }
  if (names.length === 0 && Date.now() < until) setTimeout(() => collectShots(until), 50);
}

// The quit question becomes the browser's own.
window.addEventListener('beforeunload', (event) => {
  if (editorRunning && Module._velmarin_web_unsaved() === 1) {
    event.preventDefault();
    event.returnValue = '';
  }
});

// ---- the seasons kept in this browser ------------------------------------------

function listSeasons() {
  const list = $('seasons');
  list.replaceChildren();
  let names = [];
  try {
    names = FS.readdir(Seasons).filter((name) => /\.vlm$/i.test(name)).sort();
  } catch (error) {
    names = [];
  }
  for (const name of names) {
    const item = document.createElement('li');
    const label = document.createElement('span');
    label.textContent = name;
    const get = document.createElement('button');
    get.type = 'button';
    get.textContent = 'Download';
    get.setAttribute('aria-label', 'Download ' + name);
    get.addEventListener('click', () => download(name, FS.readFile(Seasons + '/' + name)));
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Delete';
    remove.setAttribute('aria-label', 'Delete ' + name);
    remove.addEventListener('click', () => {
      if (!confirm('Delete ' + name + ' from this browser?')) return;
      FS.unlink(Seasons + '/' + name);
      listSeasons();
      keepStored((error) => { if (!error) report(name + ' was deleted from this browser.'); });
    });
    item.append(label, get, remove);
    list.appendChild(item);
  }
  $('seasons-none').hidden = names.length > 0;
}

// ---- the game ----------------------------------------------------------------

const game = { exe: null, exeName: '', names: null, namesName: '', exeHandle: null, namesHandle: null };

// One of the game's two files ('exe' or 'names'), with the handle to write
// back into it where it was picked with one (else null).
function chooseGameFile(which, name, bytes, handle) {
  game[which] = bytes;
  game[which + 'Name'] = name;
  game[which + 'Handle'] = handle;
}

function openGame() {
  showGame();
  if (!$('game-dialog').open) $('game-dialog').showModal();
}
$('game').addEventListener('click', openGame);
$('game-close').addEventListener('click', () => $('game-dialog').close());

async function pickedFile(input) {
  const file = input.files[0];
  return file ? { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) } : null;
}

// Where the browser lets the page write back into the picked files (the File
// System Access API), the two files are picked that way; elsewhere by the
// plain file inputs, and the results come back as downloads.
const canWriteBack = typeof window.showOpenFilePicker === 'function';

async function pickWithHandle(which) {
  const [handle] = await window.showOpenFilePicker();
  const file = await handle.getFile();
  chooseGameFile(which, file.name, new Uint8Array(await file.arrayBuffer()), handle);
  showGame();
}

for (const which of ['exe', 'names']) {
  const input = $('game-' + which);
  input.addEventListener('change', async () => {
    const picked = await pickedFile(input);
    if (!picked) return;
    chooseGameFile(which, picked.name, picked.bytes, null);
    showGame();
  });
  if (canWriteBack) {
    $('game-' + which + '-pick').hidden = false;
    $('game-' + which + '-pick').addEventListener('click', () => pickWithHandle(which).catch(() => {}));
  }
}

function showGame() {
  $('game-chosen').textContent = (game.exeName || 'no game.exe') + ', ' + (game.namesName || 'no names file');
  const ready = game.exe && game.names;
  $('game-write').disabled = !ready;
  $('game-read').disabled = !ready;
}

function gameFiles() {
  return { 'GAME.EXE': game.exe, NAMES: game.names };
}

$('game-write').addEventListener('click', async () => {
  if (!confirm('Write the season into ' + game.exeName + '?')) return;
  const result = await runCommand(['/m', 'current', 'GAME', 'NAMES'],
    Object.assign(gameFiles(), { 'data/current.vlm': seasonNow() }), ['GAME.EXE', 'NAMES']);
  if (result.exitCode !== 0) return commandFailed(result, 'Write');
  const written = [[game.exeName, result.files['GAME.EXE'], 'exe'], [game.namesName, result.files.NAMES, 'names']];
  if (game.exeHandle && game.namesHandle) {
    download('original-' + game.exeName, game.exe);
    download('original-' + game.namesName, game.names);
    for (const [, bytes, which] of written) {
      const writable = await game[which + 'Handle'].createWritable();
      await writable.write(bytes);
      await writable.close();
    }
    report('The season was written into ' + game.exeName + ' and ' + game.namesName +
      '; the originals were downloaded first.');
  } else {
    for (const [name, bytes] of written) download(name, bytes);
    report('Put the downloaded ' + game.exeName + ' and ' + game.namesName +
      ' into the game\'s folder, over the old ones (keep those first).');
  }
  game.exe = result.files['GAME.EXE'];
  game.names = result.files.NAMES;
});

// Read is the editor's own, as its Game panel's: the season of the game comes
// in unsaved, after the editor's question when the season in it has unsaved
// changes, and what goes wrong is said on the editor's panel.
$('game-read').addEventListener('click', () => {
  ensureEditor();
  const folder = Incoming + '/game';
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  const exe = folder + '/' + baseName(game.exeName || 'game.exe');
  const names = folder + '/' + baseName(game.namesName || 'names');
  FS.writeFile(exe, game.exe);
  FS.writeFile(names, game.names);
  $('game-dialog').close();
  callEditor('velmarin_web_read_game', exe, names);
  window.dispatchEvent(new Event('velmarin-input'));  // the editor's wait for input ends
  Module.canvas.focus();
});

// The canvas fills the space it has in the 4:3 shape. Its bitmap has the
// screen's real pixels of that box (the box times the device pixel ratio),
// in which the editor draws its sharp picture as in a desktop window; the box
// is given the bitmap's size in CSS pixels, so that one is exactly the other.
// A new size of the space (a resize, a rotation, Full screen) or of the ratio
// (a zoom, another screen) is drawn before the browser shows the next frame.
const MinimumPixels = [320, 240];  // the window's own minimum
function fitCanvas() {
  const space = $('stage').getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const boxWidth = Math.min(space.width, space.height * 4 / 3);
  const width = Math.max(MinimumPixels[0], Math.round(boxWidth * ratio));
  const height = Math.max(MinimumPixels[1], Math.round(width * 3 / 4));
  Module.canvasPixels = [width, height];
  Module.canvas.style.width = Math.min(boxWidth, width / ratio) + 'px';
  Module.canvas.style.height = Math.min(boxWidth * 3 / 4, height / ratio) + 'px';
  if (editorRunning && Module._velmarin_web_canvas_resized) Module._velmarin_web_canvas_resized();
}
new ResizeObserver(fitCanvas).observe($('stage'));
function followPixelRatio() {
  matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', () => {
    fitCanvas();
    followPixelRatio();
  }, { once: true });
}
followPixelRatio();

showGame();
loadCommands();
