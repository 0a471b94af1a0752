// The page in headless Chromium at a phone's size with touch: it starts, level 1 is played to
// its end by touch drags and the completion menu shows, a reload finds level 2 open, and the
// page reloads from its service worker with the server gone; its ?screen= pictures match the
// desktop's `tessera --screenshot` of the same screen, size and seed (text aside). Prints the
// figures of the visit (bytes, time to the first frame, frame cost at 1080 x 1920, WebAssembly
// memory, picture agreement); asserts only what the game must do.
//
// node browser-test.js --site DIR --cloud PATH-TO-tessera-cloud --tessera PATH-TO-tessera [--seed S]
'use strict';
const assert = require('assert');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync, spawn } = require('child_process');
const puppeteer = require('puppeteer-core');
const { decodePng } = require('./png.js');

const CHROMIUM_FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// 360 x 640 CSS pixels at a ratio of 3: a canvas of 1080 x 1920, the reference size.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PLAY_LIMIT_MS = 240000;
// Pixels of a screen within 16 a channel of the desktop's; the rest is text, which each draws
// with its own rasteriser, and the edges of scaled pictures.
const SAME_PICTURE_SHARE = 0.9;
const SCREENS = ['map', 'level', 'complete', 'continue'];

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

// The chromium on PATH, as puppeteer-core wants a path.
function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer();
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startCloud(binary, site, data, port) {
  const child = spawn(binary, ['--data', data, '--listen', `127.0.0.1:${port}`, '--web', site, '--threads', '4'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  for (let tries = 0; tries < 100; ++tries) {
    try {
      const answer = await fetch(`http://127.0.0.1:${port}/healthz`);
      if (answer.ok) return { child, log: () => log };
    } catch (error) { /* not up yet */ }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  child.kill();
  throw new Error('tessera-cloud did not come up:\n' + log);
}

function stopCloud(cloud) {
  return new Promise((resolve) => {
    cloud.child.once('exit', resolve);
    cloud.child.kill('SIGTERM');
  });
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))] : NaN;
}

async function firstFrame(page) {
  await page.waitForFunction(() => window.tessera && window.tessera.host.firstFrameAt !== null, { timeout: 60000 });
  return page.evaluate(() => window.tessera.host.firstFrameAt);
}

async function where(page, object) {
  return page.evaluate((name) => window.tessera.where(name), object);
}

async function waitShown(page, object, timeout = 20000) {
  await page.waitForFunction((name) => {
    const found = window.tessera.where(name);
    return found !== null && found.shown;
  }, { timeout, polling: 100 }, object);
}

// Canvas pixels to the page's CSS pixels.
function css(point) {
  return { x: point[0] / PHONE.deviceScaleFactor, y: point[1] / PHONE.deviceScaleFactor };
}

async function tap(page, object) {
  const found = await where(page, object);
  assert.ok(found && found.shown, `${object} is not on the screen`);
  await page.touchscreen.tap(found.x / PHONE.deviceScaleFactor, found.y / PHONE.deviceScaleFactor);
}

async function drag(page, from, to) {
  const steps = 6;
  await page.touchscreen.touchStart(from.x, from.y);
  for (let step = 1; step <= steps; ++step) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / steps, from.y + ((to.y - from.y) * step) / steps);
  }
  await page.touchscreen.touchEnd();
}

// Drags the hint's piece whenever the board stands still, until the level ends.
async function playLevel(page) {
  const started = Date.now();
  let moves = 0;
  for (;;) {
    assert.ok(Date.now() - started < PLAY_LIMIT_MS, `level 1 did not end within ${PLAY_LIMIT_MS / 1000} s`);
    const probe = await page.evaluate(() => window.tessera.probe());
    if (probe.state === 'Win' || probe.state === 'PreFailed' || probe.state === 'GameOver') return { state: probe.state, moves };
    if (probe.still && probe.hint) {
      await drag(page, css(probe.hint.from), css(probe.hint.to));
      ++moves;
      await new Promise((resolve) => setTimeout(resolve, 250));
    } else {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}

// The share of pixels within 16 a channel, and the mean difference a channel.
function agreement(web, desktop) {
  assert.strictEqual(`${web.width}x${web.height}`, `${desktop.width}x${desktop.height}`, 'the pictures differ in size');
  let close = 0;
  let total = 0;
  for (let i = 0; i < web.width * web.height; ++i) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const difference = Math.abs(web.rgba[i * 4 + c] - desktop.rgba[i * 4 + c]);
      worst = Math.max(worst, difference);
      total += difference;
    }
    if (worst <= 16) ++close;
  }
  return { share: close / (web.width * web.height), mean: total / (web.width * web.height * 3) };
}

async function compareScreens(page, origin, tessera, scratch) {
  const results = {};
  for (const screen of SCREENS) {
    await page.goto(`${origin}/?screen=${screen}&level=1&seed=1&after=6`);
    await firstFrame(page);
    const url = await page.evaluate(() => document.getElementById('game').toDataURL('image/png'));
    const file = path.join(scratch, `${screen}.png`);
    execFileSync(tessera, ['--screenshot', file, '--screen', screen, '--level', '1', '--seed', '1', '--after', '6',
      '--size', `${PHONE.width * PHONE.deviceScaleFactor}x${PHONE.height * PHONE.deviceScaleFactor}`], { stdio: 'ignore' });
    results[screen] = agreement(decodePng(Buffer.from(url.split(',')[1], 'base64')), decodePng(fs.readFileSync(file)));
  }
  return results;
}

async function main() {
  const site = path.resolve(option('--site', 'build-web/site'));
  const cloudBinary = option('--cloud', 'build/server/tessera-cloud');
  const tessera = option('--tessera', 'build/app/desktop/tessera');
  const seed = option('--seed', '3');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-web-test-'));
  const port = await freePort();
  let cloud = await startCloud(cloudBinary, site, path.join(scratch, 'cloud'), port);
  const args = [...CHROMIUM_FLAGS, `--user-data-dir=${path.join(scratch, 'chromium')}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: option('--chromium', chromiumOnPath()), headless: true, args,
    ignoreDefaultArgs: ['--headless=new'] });
  const figures = {};
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.setViewport(PHONE);
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    let transferred = 0;
    const files = new Map();
    client.on('Network.responseReceived', (event) => files.set(event.requestId, event.response.url));
    client.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
    const origin = `http://127.0.0.1:${port}`;
    await page.goto(`${origin}/?seed=${seed}`);
    figures.firstFrameMs = await firstFrame(page);
    await page.waitForNetworkIdle({ idleTime: 500, timeout: 30000 });
    figures.firstVisitBytes = transferred;
    figures.firstVisitGzipBytes = [...new Set(files.values())].map((url) => new URL(url).pathname)
      .map((name) => path.join(site, name === '/' ? 'index.html' : name))
      .filter((file) => fs.existsSync(file))
      .reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length, 0);

    // The map, level 1's marker, its start menu's Play, then the level by touch.
    await waitShown(page, 'Level1');
    await tap(page, 'Level1');
    await waitShown(page, 'CanvasGlobal/MenuPlay/Image/Play');
    await tap(page, 'CanvasGlobal/MenuPlay/Image/Play');
    await page.waitForFunction(() => window.tessera.probe().state === 'Playing', { timeout: 20000, polling: 100 });
    await page.evaluate(() => {
      window.tessera.frames.length = 0;
      window.tessera.host.finishEachFrame = true;
    });
    const played = await playLevel(page);
    const frames = await page.evaluate(() => {
      window.tessera.host.finishEachFrame = false;
      return window.tessera.frames.slice();
    });
    figures.movesPlayed = played.moves;
    figures.update = { median: percentile(frames.map((f) => f[0]), 0.5), p99: percentile(frames.map((f) => f[0]), 0.99) };
    figures.draw = { median: percentile(frames.map((f) => f[1]), 0.5), p99: percentile(frames.map((f) => f[1]), 0.99) };
    figures.framesMeasured = frames.length;
    figures.wasmMemoryBytes = await page.evaluate(() => HEAP8.buffer.byteLength);
    assert.strictEqual(played.state, 'Win', `level 1 ended ${played.state}, not won (seed ${seed})`);
    await waitShown(page, 'CanvasGlobal/MenuComplete');

    // The win is saved: after a reload level 2 is open.
    await page.reload();
    await firstFrame(page);
    await waitShown(page, 'Level2');
    const lock = await where(page, 'Level2/Lock');
    assert.ok(lock === null || !lock.shown, 'level 2 is still locked after a reload');

    // An account made on the page's own form; the record it saves is the service's.
    const email = `player-${Date.now()}@example.com`;
    const password = 'correct horse battery';
    await tap(page, 'CanvasAccount/Account');
    await waitShown(page, 'LoginPanel/Image/Form/Email').catch((error) => {
      throw new Error(`${error.message}; the page said:\n${logged.slice(-15).join('\n')}`);
    });
    await tap(page, 'LoginPanel/Image/Form/Email');
    await page.keyboard.type(email);
    await tap(page, 'LoginPanel/Image/Form/Password');
    await page.keyboard.type(password);
    await tap(page, 'LoginPanel/Image/Form/CreateAccount');
    await waitShown(page, 'LoginPanel/Image/SignedIn/SaveGame').catch((error) => {
      throw new Error(`${error.message}; the page said:\n${logged.slice(-15).join('\n')}`);
    });
    await tap(page, 'LoginPanel/Image/SignedIn/SaveGame');
    const signIn = await (await fetch(`${origin}/v1/sessions`, {
      method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ email, password }),
    })).json();
    assert.ok(signIn.idToken, `the account made on the page does not sign in: ${JSON.stringify(signIn)}`);
    let record = null;
    for (let tries = 0; tries < 50 && !(record && record.level && record.level['1'] && record.level['1'].star > 0); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 200));
      const answer = await fetch(`${origin}/v1/db/users/${signIn.accountId}`, { headers: { Authorization: `Bearer ${signIn.idToken}` } });
      record = answer.ok ? await answer.json() : null;
    }
    assert.ok(record && record.level && record.level['1'] && record.level['1'].star > 0,
      `the cloud's record does not hold level 1's win: ${JSON.stringify(record)}`);

    // A store the game cannot read is kept aside and the player told; the game starts afresh.
    // This page's own save at leaving must not mend the store before the reload reads it.
    await page.evaluate(() => { window.tessera.host.writeStore = () => {}; });
    await page.evaluate(() => new Promise((resolve, reject) => {
      const transaction = window.tessera.host.database.transaction('store', 'readwrite');
      transaction.objectStore('store').put('{"format":1,"values":{"OpenLevel":{"int":', 'settings');
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    }));
    await page.reload();
    await firstFrame(page);
    const kept = await page.evaluate(() => ({
      notice: document.getElementById('notice').hidden ? null : document.getElementById('notice').textContent,
    }));
    kept.keys = await page.evaluate(() => new Promise((resolve) => {
      const request = window.tessera.host.database.transaction('store', 'readonly').objectStore('store').getAllKeys();
      request.onsuccess = () => resolve(request.result);
    }));
    assert.ok(kept.notice && kept.notice.includes('could not be read'), `no notice of the unreadable store: ${kept.notice}`);
    assert.ok(kept.keys.some((key) => key.startsWith('settings.unreadable-')), `not kept aside: ${kept.keys}`);
    await waitShown(page, 'Level2/Lock');

    // With the server gone, the service worker starts the game.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await stopCloud(cloud);
    cloud = null;
    await page.reload();
    await firstFrame(page);
    await waitShown(page, 'Level2');

    // The same screens as the desktop's screenshots, in a fresh page of their own.
    const shots = await browser.newPage();
    await shots.setViewport(PHONE);
    shots.on('pageerror', (error) => errors.push(error.message));
    figures.screens = await compareScreens(shots, origin, tessera, scratch);
    for (const [screen, result] of Object.entries(figures.screens)) {
      assert.ok(result.share >= SAME_PICTURE_SHARE, `?screen=${screen} differs from the desktop's: ${result.share}`);
    }
    assert.deepStrictEqual(errors, [], 'the page raised errors');
  } finally {
    await browser.close();
    if (cloud) await stopCloud(cloud);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log('web figures (headless Chromium, Canvas 2D, --disable-gpu):');
  console.log(`  first visit: ${figures.firstVisitBytes} bytes transferred, ${figures.firstVisitGzipBytes} gzip -9`);
  console.log(`  navigation to first frame: ${figures.firstFrameMs.toFixed(0)} ms`);
  console.log(`  level 1 at 1080 x 1920, ${figures.framesMeasured} frames, ${figures.movesPlayed} moves by touch:`);
  console.log(`    update median ${figures.update.median.toFixed(3)} ms, p99 ${figures.update.p99.toFixed(3)} ms`);
  console.log(`    draw   median ${figures.draw.median.toFixed(3)} ms, p99 ${figures.draw.p99.toFixed(3)} ms`);
  console.log(`  WebAssembly memory: ${(figures.wasmMemoryBytes / 1048576).toFixed(1)} MiB`);
  for (const [screen, result] of Object.entries(figures.screens)) {
    console.log(`  ?screen=${screen} vs tessera --screenshot: ${(result.share * 100).toFixed(1)} % of pixels within 16, ` +
      `mean difference ${result.mean.toFixed(2)}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
