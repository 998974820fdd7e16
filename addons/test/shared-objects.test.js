'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { addonPath } = require('..');
const { buildFixture } = require('./support');

const ELF_MACHINES = { 'x86-64': 62, AArch64: 183 };
const ET_DYN = 3;

function elfHeader(file) {
  const header = Buffer.alloc(20);
  const fd = fs.openSync(file, 'r');
  try {
    fs.readSync(fd, header, 0, header.length, 0);
  } finally {
    fs.closeSync(fd);
  }
  return {
    magic: header.toString('latin1', 0, 4),
    is64Bit: header[4] === 2,
    littleEndian: header[5] === 1,
    type: header.readUInt16LE(16),
    machine: header.readUInt16LE(18),
  };
}

const objects = [
  { file: addonPath('typing'), machine: 'x86-64' },
  { file: addonPath('util'), machine: 'x86-64' },
  { file: path.join(__dirname, '..', 'build', 'arm64', 'util.node'), machine: 'AArch64' },
];

for (const { file, machine } of objects) {
  test(`${path.relative(path.join(__dirname, '..'), file)} is a 64-bit ${machine} shared object`, () => {
    assert.deepEqual(elfHeader(file), {
      magic: '\x7fELF', is64Bit: true, littleEndian: true, type: ET_DYN, machine: ELF_MACHINES[machine],
    });
  });
}

const records = [
  { name: 'typing', fileName: '../src/type_linux', moduleName: 'TYPING' },
  { name: 'util', fileName: '../src/util_linux', moduleName: 'UTIL' },
];

test('each add-on registers one module record while it loads', async (t) => {
  const probe = buildFixture('register_probe', ['-I/usr/include/node', '-rdynamic', '-ldl']);
  for (const { name, fileName, moduleName } of records) {
    await t.test(name, () => {
      const file = addonPath(name);
      const output = execFileSync(probe, [file], { encoding: 'utf8', timeout: 10000 });
      assert.deepEqual(JSON.parse(output), [
        { version: 1, flags: 0, fileName, registerFunctionIn: file, moduleName },
      ]);
    });
  }
});
