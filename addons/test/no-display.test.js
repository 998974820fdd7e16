'use strict';
// Without a usable X display each key function throws an Error that says
// why, and the process goes on.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const { typing } = require('..');
const { startXvfb } = require('./support');

// A display number that no X server holds (no lock file).
function displayWithoutServer() {
  let number = 1000;
  while (fs.existsSync(`/tmp/.X${number}-lock`)) number++;
  return `:${number}`;
}

const cases = [
  { name: 'DISPLAY not set', display: () => undefined, message: /^cannot open the X display: DISPLAY is not set$/ },
  { name: 'no X server at DISPLAY', display: displayWithoutServer, message: /^cannot open the X display ":\d+"$/ },
  { name: 'an X server without XTEST', xvfbArgs: ['-noreset', '-extension', 'XTEST'], message: /has no XTEST extension$/ },
];

for (const { name, display, xvfbArgs, message } of cases) {
  test(name, async () => {
    const xvfb = xvfbArgs && await startXvfb(xvfbArgs);
    try {
      const value = xvfb ? xvfb.display : display();
      if (value === undefined) delete process.env.DISPLAY;
      else process.env.DISPLAY = value;
      for (const key of Object.keys(typing)) {
        assert.throws(() => typing[key](), { name: 'Error', message }, key);
      }
    } finally {
      if (xvfb) await xvfb.stop();
    }
  });
}
