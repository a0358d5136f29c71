// The page around the editor: its seasons kept in the browser's own storage
// (IndexedDB) between visits, and the controls beside the canvas.
'use strict';
var Module = {
  canvas: document.getElementById('canvas'),
  arguments: [],
  preRun: [function () {
    ENV.VELMARIND_DATA = '/seasons';
    ENV.HOME = '/home/player';
    FS.mkdir('/seasons');
    FS.mount(IDBFS, {}, '/seasons');
    addRunDependency('seasons');
    FS.syncfs(true, function (error) {
      if (error) report('The seasons kept in this browser could not be read: ' + error);
      removeRunDependency('seasons');
    });
  }],
  onRuntimeInitialized: function () { Module.callMain(Module.arguments); },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  setStatus: function () {},
};

function report(text) { document.getElementById('status').textContent = text; }

document.getElementById('fullscreen').addEventListener('click', function () {
  Module.canvas.requestFullscreen();
});
