// Starts the game in the page: the host, the settings read from IndexedDB and the font loaded
// before the module runs; then pointer events, keys, resizing, visibility and the frame loop.
(() => {
'use strict';

// Engine key numbers (platform/engine/Key.h).
const KEYS = { Escape: 0, ' ': 1, Enter: 2, Tab: 3, Backspace: 4, ArrowLeft: 5, ArrowRight: 6, ArrowUp: 7, ArrowDown: 8 };
const KEY_A = 9;
const KEY_DIGIT0 = 35;
// Frames kept for the figures the tests print.
const FRAMES_KEPT = 20000;

function keyNumber(event) {
  if (event.key in KEYS) return KEYS[event.key];
  if (/^Key[A-Z]$/.test(event.code)) return KEY_A + event.code.charCodeAt(3) - 65;
  if (/^Digit[0-9]$/.test(event.code)) return KEY_DIGIT0 + event.code.charCodeAt(5) - 48;
  return -1;
}

function start() {
  const canvas = document.getElementById('game');
  const host = new TesseraHost(canvas, document.getElementById('notice'), document.getElementById('typing'));
  const query = new URLSearchParams(location.search);
  // The cloud service answers on the page's own origin unless the address names another.
  const args = ['--cloud', query.get('cloud') || location.origin];
  for (const name of ['seed', 'screen', 'level', 'after']) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  }
  const frames = [];
  window.tessera = { host, frames, ready: false };

  window.Module = {
    host,
    arguments: args,
    canvas,
    preRun: [() => {
      addRunDependency('tessera-store');
      host.openStore().then(() => removeRunDependency('tessera-store'));
      addRunDependency('tessera-font');
      document.fonts.load('bold 32px TesseraSans').catch(() => {}).then(() => removeRunDependency('tessera-font'));
    }],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    onRuntimeInitialized: () => {
      host.startAudio();
      play(canvas, host, frames);
    },
  };
  const script = document.createElement('script');
  script.src = 'tessera.js';
  document.body.appendChild(script);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

function play(canvas, host, frames) {
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    Module._tessera_resize(width, height);
  };
  fit();
  // The game starts after this (main runs once the page is set up), at the canvas's size.
  new ResizeObserver(fit).observe(canvas);
  window.addEventListener('orientationchange', fit);

  // One pointer plays: the first finger down, or the mouse's main button.
  let playing = null;
  const at = (event) => {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * (canvas.width / box.width), (event.clientY - box.top) * (canvas.height / box.height)];
  };
  canvas.addEventListener('pointerdown', (event) => {
    if (playing !== null || event.button !== 0) return;
    playing = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    Module._tessera_pointer(0, ...at(event));
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (playing === null || event.pointerId === playing) Module._tessera_pointer(1, ...at(event));
  });
  const up = (event) => {
    if (event.pointerId !== playing) return;
    playing = null;
    Module._tessera_pointer(2, ...at(event));
  };
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // While a field has the focus the hidden input takes the characters (a phone's keyboard
  // types there); the keys still reach the game, which keeps them for the field.
  const typing = document.getElementById('typing');
  typing.addEventListener('input', () => {
    if (!typing.value) return;
    const bytes = lengthBytesUTF8(typing.value) + 1;
    const text = _malloc(bytes);
    stringToUTF8(typing.value, text, bytes);
    Module._tessera_text(text);
    _free(text);
    typing.value = '';
  });
  const key = (down) => (event) => {
    const number = keyNumber(event);
    if (number < 0 || event.repeat) return;
    Module._tessera_key(number, down ? 1 : 0);
    const typed = document.activeElement === typing && event.key.length === 1;
    if (!typed) event.preventDefault();
  };
  window.addEventListener('keydown', key(true));
  window.addEventListener('keyup', key(false));

  document.addEventListener('visibilitychange', () => Module._tessera_hidden(document.hidden ? 1 : 0));
  window.addEventListener('pagehide', (event) => {
    if (event.persisted) {
      Module._tessera_hidden(1);
    } else {
      Module._tessera_leave();
    }
  });
  window.addEventListener('pageshow', (event) => {
    if (event.persisted) Module._tessera_hidden(0);
  });

  let last = null;
  const frame = (now) => {
    const seconds = last === null ? 1 / 60 : (now - last) / 1000;
    last = now;
    Module._tessera_frame(seconds);
    frames.push([Module._tessera_update_ms(), Module._tessera_draw_ms()]);
    if (frames.length > FRAMES_KEPT) frames.shift();
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  window.tessera.ready = true;
  window.tessera.probe = () => JSON.parse(UTF8ToString(Module._tessera_probe()));
  window.tessera.where = (path) => {
    const bytes = lengthBytesUTF8(path) + 1;
    const text = _malloc(bytes);
    stringToUTF8(path, text, bytes);
    const answer = JSON.parse(UTF8ToString(Module._tessera_where(text)));
    _free(text);
    return answer;
  };
}

start();
})();
