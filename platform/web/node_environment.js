// Run before the program under node: the program sees node's environment
// (Emscripten otherwise hands it a fixed one of its own).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'undefined' || !process.env) return;
  for (var name in process.env) ENV[name] = process.env[name];
});
