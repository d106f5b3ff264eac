// Main-thread time of the page while idle, in headless Chromium (Debian's,
// through puppeteer-core from tools/web/node_modules): the calculator is
// started, left to come to rest, then watched for a while visible and a
// while hidden (another tab in front). Prints the DevTools Performance
// metric TaskDuration (time the page's main thread was busy) per second of
// each, and the page's size and time to ready.
//
//   node bench/idle_tab.mjs [build-web/quorvel.html] [seconds]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(root, 'tools', 'web', 'package.json'));
const puppeteer = require('puppeteer-core');

const pagePath = path.resolve(process.argv[2] || path.join(root, 'build-web', 'quorvel.html'));
const seconds = Number(process.argv[3] || 20);

const server = http.createServer((req, res) => {
  res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
  fs.createReadStream(pagePath).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/quorvel.html`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-idle-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});

async function taskSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Main-thread milliseconds per second over `s` seconds.
async function busyPerSecond(session, s) {
  const before = await taskSeconds(session);
  const started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, s * 1000));
  const after = await taskSeconds(session);
  return ((after - before) * 1000) / ((Date.now() - started) / 1000);
}

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 800 });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const opened = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.body.getAttribute('data-quorvel') === 'ready',
                             { timeout: 30000 });
  const wallReady = Date.now() - opened;
  const readyMs = await page.evaluate(() => Number(document.body.getAttribute('data-ready-ms')));
  const waitMs = await page.evaluate(() => Number(document.body.getAttribute('data-wait-ms')));
  // The start-up timer ends 1.5 s after the first paint; then rest.
  await new Promise((resolve) => setTimeout(resolve, 3000));
  // The pointer outside the canvas, as for a user working elsewhere.
  await page.mouse.move(890, 790);
  const visible = await busyPerSecond(session, seconds);
  const other = await browser.newPage();
  await other.bringToFront();
  const state = await page.evaluate(() => document.visibilityState);
  await new Promise((resolve) => setTimeout(resolve, 2000));  // past the change itself
  const hidden = await busyPerSecond(session, seconds);
  console.log(`page: ${fs.statSync(pagePath).size} bytes`);
  console.log(`time to ready: ${readyMs} ms after navigation start ` +
              `(${readyMs - waitMs} ms besides the ${waitMs} ms please-wait cue; ` +
              `${wallReady} ms from navigation to seeing it here)`);
  console.log(`visible tab: ${visible.toFixed(2)} ms of main-thread time per second over ${seconds} s`);
  console.log(`hidden tab (${state}): ${hidden.toFixed(2)} ms of main-thread time per second over ${seconds} s`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
