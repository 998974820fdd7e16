'use strict';
// The keys go through a private Xvfb to an X client of our own that holds the
// keyboard focus and reports each key event with the first keysym of its key
// code. It puts upper-case V and C first on spare key codes, so a look-up of
// the lower-case letters would show up as "v" or "c".
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { after, before, describe, test } = require('node:test');
const { buildFixture, lineReader, startXvfb, stop } = require('./support');

const sequences = {
  imitateEnter: ['press Return', 'release Return'],
  imitateCtrlV: ['press Control_L', 'press V', 'release V', 'release Control_L'],
  imitateCtrlC: ['press Control_L', 'press C', 'release C', 'release Control_L'],
};
const argumentLists = [[], [1, 'text', { key: 'Return' }, () => 1]];

describe('keys sent to the focused X window', () => {
  let xvfb;
  let recorder;
  let lines;
  let typing;

  async function recorded() {
    recorder.stdin.write('sync\n');
    return lines.until('synced');
  }

  before(async () => {
    // -terminate: should a key function end this process, the recorder
    // sees the end of its input and exits, and the server follows it.
    xvfb = await startXvfb(['-terminate']);
    process.env.DISPLAY = xvfb.display;
    recorder = spawn(buildFixture('key_recorder', ['-lX11']), [],
      { stdio: ['pipe', 'pipe', 'inherit'] });
    lines = lineReader(recorder.stdout);
    assert.equal(await lines.next(), 'ready');
    typing = require('..').typing;
  });

  after(async () => {
    if (recorder) await stop(recorder);
    if (xvfb) await xvfb.stop();
  });

  for (const [name, keys] of Object.entries(sequences)) {
    for (const args of argumentLists) {
      test(`${name} with ${args.length} arguments returns 0 and sends ${keys.join(', ')}`, async () => {
        assert.equal(typing[name].apply({ receiver: true }, args), 0);
        assert.deepEqual(await recorded(), keys);
      });
    }
  }

  test('a key missing from the keyboard map: nothing sent, an Error thrown', async () => {
    recorder.stdin.write('unmap C\n');
    assert.equal(await lines.next(), 'done');
    assert.throws(() => typing.imitateCtrlC(), { name: 'Error', message: /has no key for C$/ });
    assert.deepEqual(await recorded(), []);
    assert.equal(typing.imitateEnter(), 0);
    assert.deepEqual(await recorded(), sequences.imitateEnter);
  });
});
