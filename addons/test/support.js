'use strict';
// Shared pieces of the add-on tests: building the C fixtures, a private Xvfb
// display, and reading a child's output line by line with time-outs.
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const fixtures = path.join(__dirname, 'fixtures');
const WAIT_MS = 10000;

let buildDir;

// Compiles test/fixtures/<name>.c into a temporary folder that goes away
// with this process; returns the program's path.
function buildFixture(name, flags = []) {
  if (!buildDir) {
    buildDir = fs.mkdtempSync(path.join(os.tmpdir(), 'addons-test-'));
    process.on('exit', () => fs.rmSync(buildDir, { recursive: true, force: true }));
  }
  const program = path.join(buildDir, name);
  execFileSync('cc', ['-std=gnu11', '-Wall', '-Wextra', '-o', program,
    path.join(fixtures, `${name}.c`), ...flags], { stdio: 'inherit', timeout: 60000 });
  return program;
}

function withTimeout(promise, what, ms = WAIT_MS) {
  let timer;
  const expired = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out: ${what}`)), ms);
  });
  return Promise.race([promise, expired]).finally(() => clearTimeout(timer));
}

// Lines of a stream, taken one at a time: next() waits for the next line.
function lineReader(stream) {
  const waiting = [];
  const ready = [];
  let ended = false;
  const lines = readline.createInterface({ input: stream });
  lines.on('line', (line) => (waiting.length ? waiting.shift().resolve(line) : ready.push(line)));
  lines.on('close', () => {
    ended = true;
    for (const w of waiting.splice(0)) w.reject(new Error('output ended'));
  });
  return {
    next() {
      if (ready.length) return Promise.resolve(ready.shift());
      if (ended) return Promise.reject(new Error('output ended'));
      return withTimeout(new Promise((resolve, reject) => waiting.push({ resolve, reject })),
        'waiting for a line of output');
    },
    // Lines up to, not including, the line `last`.
    async until(last) {
      const taken = [];
      for (let line = await this.next(); line !== last; line = await this.next()) taken.push(line);
      return taken;
    },
  };
}

function exited(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => child.once('exit', resolve));
}

// Ends a child: SIGTERM, then SIGKILL if it has not gone within the wait.
async function stop(child) {
  child.kill('SIGTERM');
  await withTimeout(exited(child), `end of ${child.spawnfile}`).catch(() => {
    child.kill('SIGKILL');
    return exited(child);
  });
}

// Starts Xvfb on a display number that it picks itself; returns the
// display name (":N") and a stop function.
async function startXvfb(extraArgs) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp',
    '-screen', '0', '640x480x24', ...extraArgs], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  try {
    const number = await lineReader(server.stdio[3]).next();
    return { display: `:${number}`, stop: () => stop(server) };
  } catch (error) {
    await stop(server);
    throw error;
  }
}

module.exports = { buildFixture, lineReader, startXvfb, stop };
