// What the game asks of the page (app/web/WebHost.h): a Canvas 2D painter for the shared draw
// commands, Web Audio for the synthesised sounds, and IndexedDB for the settings store.
'use strict';

const BAR_COLOUR = 'rgb(14, 11, 36)';
// How many tinted and scaled copies of pictures are kept before they are made afresh.
const TINT_CACHE_LIMIT = 600;
const SCALED_CACHE_LIMIT = 400;
// A clip sounds at most twice at a time and not again within 40 ms, as on the desktop.
const CLIP_VOICES = 2;
const CLIP_GAP_SECONDS = 0.04;

function byte(channel) {
  return Math.max(0, Math.min(255, Math.round(channel * 255)));
}

class TesseraHost {
  constructor(canvas, notice, typing) {
    this.typing = typing;
    this.canvas = canvas;
    this.notice = notice;
    this.context = canvas.getContext('2d', { alpha: false });
    this.pictures = [];
    this.tinted = new Map();
    this.scaled = new Map();
    this.clipped = false;
    this.firstFrameAt = null;
    // A canvas's drawing lands when the browser composites; a benchmark that wants a frame's
    // whole cost reads a pixel back at its end, which waits for it.
    this.finishEachFrame = false;
    this.sounds = new Map();
    this.voices = new Map();
    this.music = null;
    this.musicGain = null;
    this.audio = null;
    this.database = null;
    this.storedDocument = null;
  }

  // Pictures --------------------------------------------------------------------------------

  addPicture(id, rgba, width, height) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const pixels = new ImageData(new Uint8ClampedArray(rgba), width, height);
    picture.getContext('2d').putImageData(pixels, 0, 0);
    this.pictures[id] = picture;
  }

  // The picture with its colours multiplied by the tint, as SDL's colour modulation does.
  tint(id, r, g, b) {
    const key = id * 16777216 + byte(r) * 65536 + byte(g) * 256 + byte(b);
    let copy = this.tinted.get(key);
    if (copy) return copy;
    if (this.tinted.size >= TINT_CACHE_LIMIT) this.tinted.clear();
    const picture = this.pictures[id];
    copy = document.createElement('canvas');
    copy.width = picture.width;
    copy.height = picture.height;
    const context = copy.getContext('2d');
    context.drawImage(picture, 0, 0);
    context.globalCompositeOperation = 'multiply';
    context.fillStyle = `rgb(${byte(r)}, ${byte(g)}, ${byte(b)})`;
    context.fillRect(0, 0, copy.width, copy.height);
    context.globalCompositeOperation = 'destination-in';
    context.drawImage(picture, 0, 0);
    this.tinted.set(key, copy);
    return copy;
  }

  beginFrame(x, y, width, height) {
    const context = this.context;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    if (x > 0 || y > 0 || width < this.canvas.width || height < this.canvas.height) {
      context.fillStyle = BAR_COLOUR;
      context.fillRect(0, 0, this.canvas.width, this.canvas.height);
    }
  }

  backdrop(id, x, y, width, height) {
    this.context.globalAlpha = 1;
    this.context.drawImage(this.pictures[id], x, y, width, height);
  }

  clip(x, y, width, height) {
    const context = this.context;
    if (this.clipped) {
      context.restore();
      this.clipped = false;
    }
    if (width <= 0 || height <= 0) return;
    context.save();
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
    this.clipped = true;
  }

  picture(id, cx, cy, w, h, angle, flips, r, g, b, a, inset, border) {
    if (a <= 0) return;
    const context = this.context;
    let picture = this.pictures[id];
    if (r < 0.998 || g < 0.998 || b < 0.998) picture = this.tint(id, r, g, b);
    context.globalAlpha = Math.min(a, 1);
    const left = cx - w / 2;
    const top = cy - h / 2;
    if (inset > 0) {
      this.sliced(picture, left, top, w, h, inset, border);
    } else if (angle === 0 && flips === 0) {
      // Snapped to whole pixels, as the desktop's software renderer does, and drawn from a
      // copy made at that size: an unscaled copy is a plain blend, a scaled draw filters.
      const width = Math.round(w);
      const height = Math.round(h);
      if (width > 0 && height > 0) context.drawImage(this.scaledCopy(picture, width, height), Math.round(left), Math.round(top));
    } else {
      context.translate(cx, cy);
      if (angle !== 0) context.rotate((angle * Math.PI) / 180);
      if (flips !== 0) context.scale(flips & 1 ? -1 : 1, flips & 2 ? -1 : 1);
      context.drawImage(picture, -w / 2, -h / 2, w, h);
      context.setTransform(1, 0, 0, 1, 0, 0);
    }
  }

  scaledCopy(picture, width, height) {
    if (picture.width === width && picture.height === height) return picture;
    let sizes = this.scaled.get(picture);
    if (!sizes) {
      if (this.scaled.size >= SCALED_CACHE_LIMIT) this.scaled.clear();
      sizes = new Map();
      this.scaled.set(picture, sizes);
    }
    const key = width * 65536 + height;
    let copy = sizes.get(key);
    if (!copy) {
      copy = document.createElement('canvas');
      copy.width = width;
      copy.height = height;
      const context = copy.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(picture, 0, 0, width, height);
      sizes.set(key, copy);
    }
    return copy;
  }

  // Corners keep their size, edges stretch one way, the middle both.
  sliced(picture, left, top, w, h, inset, border) {
    const sourceX = [0, inset, picture.width - inset, picture.width];
    const sourceY = [0, inset, picture.height - inset, picture.height];
    const targetX = [left, left + border, left + w - border, left + w];
    const targetY = [top, top + border, top + h - border, top + h];
    for (let row = 0; row < 3; ++row) {
      for (let col = 0; col < 3; ++col) {
        const width = targetX[col + 1] - targetX[col];
        const height = targetY[row + 1] - targetY[row];
        const sourceWidth = sourceX[col + 1] - sourceX[col];
        const sourceHeight = sourceY[row + 1] - sourceY[row];
        if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) continue;
        this.context.drawImage(picture, sourceX[col], sourceY[row], sourceWidth, sourceHeight,
          targetX[col], targetY[row], width, height);
      }
    }
  }

  // Centred on its object, each line too; the outline a stroke of a fourteenth of the size,
  // as the desktop's font outline.
  text(text, cx, cy, size, angle, r, g, b, a, outline, or, og, ob, oa) {
    const context = this.context;
    context.globalAlpha = Math.min(a, 1);
    context.font = `bold ${size}px TesseraSans, "DejaVu Sans", sans-serif`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    const lines = text.split('\n');
    const lineHeight = size * 1.164;
    if (angle !== 0) {
      context.translate(cx, cy);
      context.rotate((angle * Math.PI) / 180);
      cx = 0;
      cy = 0;
    }
    const first = cy - ((lines.length - 1) * lineHeight) / 2;
    if (outline) {
      context.lineJoin = 'round';
      context.lineWidth = 2 * Math.max(1, size / 14);
      context.strokeStyle = `rgba(${byte(or)}, ${byte(og)}, ${byte(ob)}, ${oa})`;
      lines.forEach((line, index) => context.strokeText(line, cx, first + index * lineHeight));
    }
    context.fillStyle = `rgb(${byte(r)}, ${byte(g)}, ${byte(b)})`;
    lines.forEach((line, index) => context.fillText(line, cx, first + index * lineHeight));
    context.setTransform(1, 0, 0, 1, 0, 0);
  }

  endFrame() {
    if (this.clipped) {
      this.context.restore();
      this.clipped = false;
    }
    if (this.finishEachFrame) this.context.getImageData(0, 0, 1, 1);
    if (this.firstFrameAt === null) this.firstFrameAt = performance.now();
  }

  // Sound -----------------------------------------------------------------------------------

  // Made at once but suspended: browsers let it sound only after a touch or a key.
  startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.audio = new Context();
    this.musicGain = this.audio.createGain();
    this.musicGain.connect(this.audio.destination);
    const resume = () => {
      if (this.audio.state !== 'running') this.audio.resume();
    };
    for (const event of ['pointerdown', 'keydown', 'touchend']) window.addEventListener(event, resume, true);
  }

  hasSound(name) {
    return this.sounds.has(name);
  }

  addSound(name, samples, rate) {
    if (!this.audio) return;
    const buffer = this.audio.createBuffer(1, Math.max(samples.length, 1), rate);
    buffer.copyToChannel(samples, 0);
    this.sounds.set(name, buffer);
  }

  playSound(name, volume) {
    const buffer = this.sounds.get(name);
    if (!buffer || !this.audio || this.audio.state !== 'running') return;
    const now = this.audio.currentTime;
    const voices = (this.voices.get(name) || []).filter((end) => end > now);
    if (voices.length >= CLIP_VOICES) return;
    if (voices.some((end) => now - (end - buffer.duration) < CLIP_GAP_SECONDS)) return;
    const source = this.audio.createBufferSource();
    source.buffer = buffer;
    const gain = this.audio.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(this.audio.destination);
    source.start();
    voices.push(now + buffer.duration);
    this.voices.set(name, voices);
  }

  playMusic(name, loop, volume) {
    this.stopMusic();
    const buffer = this.sounds.get(name);
    if (!buffer || !this.audio) return;
    this.music = this.audio.createBufferSource();
    this.music.buffer = buffer;
    this.music.loop = loop;
    this.musicGain.gain.value = volume;
    this.music.connect(this.musicGain);
    this.music.start();
  }

  stopMusic() {
    if (this.music) this.music.stop();
    this.music = null;
  }

  musicVolume(volume) {
    if (this.musicGain) this.musicGain.gain.value = volume;
  }

  // Settings store --------------------------------------------------------------------------

  // Reads the store's document before the game starts; no IndexedDB (a private window of
  // some browsers) leaves the game on a store that lasts the visit, and says so.
  openStore() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('tessera', 1);
      } catch (error) {
        this.tell('This browser keeps no saved games here (' + error + '); progress lasts this visit only.');
        resolve();
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore('store');
      request.onerror = () => {
        this.tell('This browser keeps no saved games here; progress lasts this visit only.');
        resolve();
      };
      request.onsuccess = () => {
        this.database = request.result;
        const read = this.database.transaction('store', 'readonly').objectStore('store').get('settings');
        read.onsuccess = () => {
          this.storedDocument = typeof read.result === 'string' ? read.result : read.result === undefined ? null : String(read.result);
          resolve();
        };
        read.onerror = () => resolve();
      };
    });
  }

  readStore() {
    return this.storedDocument;
  }

  // The whole document in one transaction: it lands whole or not at all.
  writeStore(document) {
    this.storedDocument = document;
    if (!this.database) return;
    const transaction = this.database.transaction('store', 'readwrite', { durability: 'strict' });
    transaction.objectStore('store').put(document, 'settings');
    transaction.onerror = () => console.error('tessera: the settings could not be written: ' + transaction.error);
  }

  keepStoreAside(reason) {
    const name = 'settings.unreadable-' + new Date().toISOString();
    if (this.database && this.storedDocument !== null) {
      const transaction = this.database.transaction('store', 'readwrite', { durability: 'strict' });
      transaction.objectStore('store').put(this.storedDocument, name);
    }
    this.tell('Your saved game in this browser could not be read (' + reason + '). It was kept aside as "' +
      name + '" and a new one was started.');
    return name;
  }

  tell(message) {
    if (!this.notice) return;
    this.notice.textContent = message;
    this.notice.hidden = false;
  }

  // Typing ---------------------------------------------------------------------------------

  // A field of the game has the focus: a hidden text input takes it, so a phone shows its
  // keyboard (the call comes inside the touch that focused the field, as phones require).
  textInput(typing) {
    if (!this.typing) return;
    if (typing) {
      this.typing.value = '';
      this.typing.focus({ preventScroll: true });
    } else {
      this.typing.blur();
    }
  }

  // Cloud service ------------------------------------------------------------------------------

  // One request, waited for: the game's cloud jobs are written as a sequence of requests, and
  // a page has no thread of its own to wait on. The service is on this origin, so answers are
  // quick; a request that fails is status 0, as no answer on the desktop. (A waited-for
  // request in a page can have no time limit of its own; the browser's applies.)
  http(method, url, headers, body) {
    const request = new XMLHttpRequest();
    try {
      request.open(method, url, false);
      for (const [name, value] of headers) request.setRequestHeader(name, value);
      if (body && method !== 'GET' && method !== 'DELETE') request.setRequestHeader('Content-Type', 'application/json');
      request.send(method === 'GET' || method === 'DELETE' ? null : body);
      return JSON.stringify({ status: request.status, body: request.responseText || '',
        etag: request.getResponseHeader('ETag') || '' });
    } catch (error) {
      return JSON.stringify({ status: 0, body: '', etag: '', error: String(error) });
    }
  }

  readLocal(key) {
    try {
      return localStorage.getItem(key);
    } catch (error) {
      return null;
    }
  }

  writeLocal(key, text) {
    try {
      if (text === null) {
        localStorage.removeItem(key);
      } else {
        localStorage.setItem(key, text);
      }
      return true;
    } catch (error) {
      return false;
    }
  }

  openUrl(url) {
    window.open(url, '_blank', 'noopener');
  }
}
