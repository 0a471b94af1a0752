// Recorded games played again by the WebAssembly build (under Node) end as they do natively:
// the golden corpus's replays and one fresh `tessera-sim bot --record` game per shipped level,
// each replayed by the native `tessera-sim replay` and by tessera-web-replay.js, whose answers
// ({"same","recorded","replayed"}) must be identical and say "same".
//
// node --no-experimental-fetch replay-test.js --sim PATH --web-replay PATH
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

const ROOT = path.resolve(__dirname, '../../..');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  return { code: result.status, out: result.stdout.trim(), err: result.stderr.trim() };
}

function main() {
  const sim = option('--sim', path.join(ROOT, 'build/app/sim/tessera-sim'));
  const webReplay = option('--web-replay', path.join(ROOT, 'build-web/site-tools/tessera-web-replay.js'));
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-replays-'));
  const games = [];
  try {
    const corpus = path.join(ROOT, 'tests/golden/corpus');
    for (const name of fs.readdirSync(path.join(corpus, 'replays')).sort()) {
      games.push({ file: path.join(corpus, 'replays', name), levels: path.join(corpus, 'levels') });
    }
    const levels = path.join(ROOT, 'data/levels');
    const numbers = fs.readdirSync(levels).filter((name) => /^[0-9]+$/.test(name));
    for (const level of numbers) {
      execFileSync(sim, ['bot', '--level', level, '--runs', '1', '--seed', '7', '--levels', levels, '--record', scratch],
        { stdio: 'ignore' });
    }
    for (const name of fs.readdirSync(scratch).filter((file) => file.endsWith('.json')).sort()) {
      games.push({ file: path.join(scratch, name), levels });
    }
    assert.ok(games.length > 20, `only ${games.length} recorded games were found`);
    const differ = [];
    for (const game of games) {
      const native = run(sim, ['replay', game.file, '--levels', game.levels]);
      const web = run(process.execPath, ['--no-experimental-fetch', webReplay, game.file, '--levels', game.levels]);
      if (native.out !== web.out || native.code !== web.code || native.code !== 0) {
        differ.push(`${path.basename(game.file)}:\n  native ${native.out} ${native.err}\n  web    ${web.out} ${web.err}`);
      }
    }
    assert.deepStrictEqual(differ, [], 'replays that end differently:\n' + differ.join('\n'));
    console.log(`replays: ${games.length} recorded games end the same natively and in WebAssembly`);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main();
