// Checks of the installable site, build-web/site/, in Debian's Chromium
// and, for the offline reload, Firefox ESR and WebKitGTK (browsers.mjs),
// the site served by `python3 -m http.server` on 127.0.0.1 as anyone would:
//
//   node tools/web/site_checks.mjs [build-web/site [build-web/quorvel.html]]
//
// - Chromium finds the site installable (Page.getInstallabilityErrors) and
//   its manifest without errors;
// - after one visit the service worker holds this build, in a cache named
//   after it (the name sw.js gives);
// - with the network off and the server stopped, the page reloads from the
//   service worker and works: it gets ready and typed keys give a result;
// - a new build on the server (the page rewritten, the site written again by
//   cmake/WebSite.cmake) is what the next online start shows, and its cache
//   replaces the old one, so the next offline start shows it too;
// - in Firefox ESR and WebKitGTK too, after one visit the page reloads with
//   the server stopped and works.
//
// The site is copied to a scratch folder first: the new build is written
// there. Every wait polls a condition with a deadline. Ends with
// "N passed, N failed".
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browsers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const siteDir = path.resolve(process.argv[2] || path.join(root, 'build-web', 'site'));
const pagePath = path.resolve(process.argv[3] || path.join(siteDir, '..', 'quorvel.html'));
for (const file of [path.join(siteDir, 'index.html'), path.join(siteDir, 'sw.js'), pagePath]) {
  if (!fs.existsSync(file)) {
    console.error(`site_checks: no ${file} (build it with bash tools/bootstrap.sh web)`);
    process.exit(2);
  }
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-site-'));
const served = path.join(scratch, 'site');
fs.cpSync(siteDir, served, { recursive: true });
// Dated a year back, as a site long on its server: http.server gives no
// Cache-Control, so a browser may keep such a file for weeks (10 % of its
// age) without asking the server again.
const yearAgo = new Date(Date.now() - 365 * 86400000);
for (const name of fs.readdirSync(served)) fs.utimesSync(path.join(served, name), yearAgo, yearAgo);

// Polls until fn() gives something truthy, which it returns.
async function until(fn, what, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

const buildOf = (dir) =>
  fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/const CACHE = '(quorvel-[0-9a-f]+)'/)[1];

// python3 -m http.server on 127.0.0.1; the port it was given (0: any free
// one, read from what it prints). Resolves once it answers.
async function startServer(port) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1',
                                   '--directory', served],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  let printed = '';
  server.stdout.on('data', (chunk) => { printed += chunk; });
  const found = await until(() => {
    if (server.exitCode !== null) throw new Error(`http.server ended (${server.exitCode})`);
    return printed.match(/port (\d+)/);
  }, 'http.server to start');
  const origin = `http://127.0.0.1:${found[1]}`;
  await until(() => fetch(`${origin}/sw.js`).then((r) => r.ok, () => false), 'http.server answers');
  return {
    origin,
    port: +found[1],
    async stop() {
      if (server.exitCode !== null || server.signalCode !== null) return;
      const exited = new Promise((resolve) => server.once('exit', resolve));
      server.kill('SIGTERM');
      await exited;
    },
  };
}

let passed = 0;
let failed = 0;
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    passed += 1;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (err) {
    failed += 1;
    console.log(`FAIL ${name}: ${err.message}`);
  }
}

// The page's state, read in the page.
const ready = (page) => until(() => page.evaluate(() => document.body.dataset.quorvel === 'ready'),
                              'the calculator is ready', 30000);
const xLine = async (page) => ((await page.evaluate(() =>
  Module.UTF8ToString(Module._qv_web_state_text()))).match(/^X: +(\S+)/m) || [])[1];
// The caches of the page's origin, each with the paths it holds.
const kept = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const files = {};
  for (const name of names) {
    files[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
  }
  return { names, files, controlled: !!navigator.serviceWorker.controller };
});
async function keptBuild(page, build) {
  let now = null;
  try {
    return await until(async () => {
      now = await kept(page);
      return now.controlled && now.names.length === 1 && now.files[build]?.length === 5 && now;
    }, `the page controlled, its five files kept in ${build} alone`, 30000);
  } catch (err) {
    throw new Error(`${err.message} (last seen: ${JSON.stringify(now)})`);
  }
}
// Types 2 Enter 3 + and waits for X = 5.
async function works(page) {
  await page.keyboard.press('Escape');
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await page.keyboard.type('3+');
  await until(async () => (await xLine(page)) ===
    '+5.000000000000000000000000000000000000000000000000000000000E+0000', 'X is 5');
}

const firstBuild = buildOf(served);
let server = await startServer(0);
const engine = await launchBrowser('chromium');
try {
  const { origin } = server;
  const page = await engine.newPage();
  const cdp = await page.createCDPSession();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));

  await check('Chromium finds the site installable', async () => {
    await page.goto(`${origin}/`);
    await ready(page);
    const manifest = await cdp.send('Page.getAppManifest');
    expect(manifest.errors.length === 0,
           `manifest errors: ${JSON.stringify(manifest.errors)}`);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.length === 0,
           `installability errors: ${JSON.stringify(installabilityErrors)}`);
  });

  await check(`after one visit the service worker keeps the build (${firstBuild})`, async () => {
    const state = await keptBuild(page, firstBuild);
    const files = state.files[firstBuild].sort().join(' ');
    expect(files === '/ /manifest.webmanifest /quorvel-192.png /quorvel-512.png ' +
                     '/quorvel-maskable-512.png', `kept ${files}`);
  });

  await check('with the network off, the page reloads and works', async () => {
    await server.stop();
    await page.setOfflineMode(true);
    const started = Date.now();
    const response = await page.reload();
    expect(response && response.fromServiceWorker(), 'the page came from the service worker');
    await ready(page);
    console.log(`     ready ${Date.now() - started} ms after the offline reload`);
    await works(page);
  });

  await check('a new build is what the next online start shows, and kept', async () => {
    // The next build: the same page with a mark in its head, written into
    // the served folder as the build would.
    const next = path.join(scratch, 'quorvel.html');
    fs.writeFileSync(next, fs.readFileSync(pagePath, 'latin1')
      .replace('</head>', '<meta name="quorvel-check" content="next build">\n</head>'), 'latin1');
    const written = spawnSync('cmake', [`-DPAGE=${next}`, `-DSOURCE=${path.join(root, 'packaging', 'web')}`,
                                        `-DOUT=${served}`, '-P', path.join(root, 'cmake', 'WebSite.cmake')],
                              { encoding: 'utf8' });
    expect(written.status === 0, `WebSite.cmake failed: ${written.stderr}`);
    const nextBuild = buildOf(served);
    expect(nextBuild !== firstBuild, 'the next build has a name of its own');
    const marked = () => page.evaluate(() => !!document.querySelector('meta[name=quorvel-check]'));

    // A start, not a reload: a reload would ask the server anyway.
    server = await startServer(server.port);
    await page.setOfflineMode(false);
    await page.goto('about:blank');
    const started = Date.now();
    await page.goto(`${origin}/`);
    await ready(page);
    expect(await marked(), 'the online start shows the new build');
    await keptBuild(page, nextBuild);
    console.log(`     the new build kept ${Date.now() - started} ms after the online start`);

    await server.stop();
    await page.setOfflineMode(true);
    const response = await page.reload();
    expect(response && response.fromServiceWorker(), 'the page came from the service worker');
    await ready(page);
    expect(await marked(), 'the offline start shows the new build');
    await works(page);
  });

  await check('no page errors', async () => {
    expect(errors.length === 0, errors.join('; '));
  });
} finally {
  await engine.close();
  await server.stop();
}

// Firefox and WebKit: the same offline reload, each on an origin of its own
// (a server on another port), the server stopped for the reload.
for (const name of ['firefox', 'webkit']) {
  server = await startServer(0);
  const other = await launchBrowser(name);
  try {
    await check(`in ${name}, after one visit the page reloads with the server stopped`, async () => {
      const page = await other.newPage();
      await page.goto(`${server.origin}/`);
      await ready(page);
      await keptBuild(page, buildOf(served));
      await server.stop();
      await page.reload();
      await ready(page);
      await works(page);
      await page.close();
    });
  } finally {
    await other.close();
    await server.stop();
  }
}
fs.rmSync(scratch, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
