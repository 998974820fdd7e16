'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { addonPath } = require('..');

const addons = [
  { name: 'typing', keys: ['imitateCtrlC', 'imitateCtrlV', 'imitateEnter'] },
  { name: 'util', keys: [] },
];

for (const { name, keys } of addons) {
  test(`${name} fills the exports object it is given with ${keys.length ? keys.join(', ') : 'nothing'}`, () => {
    const exports = {};
    const module = { exports };
    process.dlopen(module, addonPath(name));
    assert.equal(module.exports, exports);
    assert.deepEqual(Reflect.ownKeys(exports), keys);
    for (const key of keys) assert.equal(typeof exports[key], 'function');
  });
}
