'use strict';
// Each add-on is loaded on first use: a host needs only the one built for it
// (typing on x86-64, util on AArch64).
const path = require('node:path');

function addonPath(name) {
  return path.join(__dirname, 'build', 'Release', `${name}.node`);
}

module.exports = { addonPath };
for (const name of ['typing', 'util']) {
  Object.defineProperty(module.exports, name, {
    enumerable: true,
    get: () => require(addonPath(name)),
  });
}
