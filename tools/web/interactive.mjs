// Interactive checks of build-web/quorvel.html in Debian's Chromium through
// the DevTools protocol (puppeteer-core; no browser is downloaded). The page
// is served by a small static server on 127.0.0.1, as any web server would.
//
//   node tools/web/interactive.mjs [--browser chromium|firefox|webkit] [build-web/quorvel.html]
//
// In Firefox and WebKit (browsers.mjs) the checks that need what only
// Chromium offers here (their marks: the DevTools protocol, touch, a set
// pixel ratio, clipboard reads without a prompt, downloads) are skipped.
//
// Clicks keys, holds the right button for a help screen, types with the
// keyboard (`*` multiplies, `,` is the point), copies X with Ctrl+C, saves
// the journal as a download and closes the calculator. Ends with
// "N passed, N failed".
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browsers.mjs';
import { servePage } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const argv = process.argv.slice(2);
const browserAt = argv.indexOf('--browser');
const browserName = browserAt >= 0 ? argv.splice(browserAt, 2)[1] : 'chromium';
const pagePath = path.resolve(argv[0] || path.join(root, 'build-web', 'quorvel.html'));

// Key centres from the layout the program is built from.
const hotspots = {};
for (const line of fs.readFileSync(path.join(root, 'assets/layout/hotspots.tsv'), 'utf8')
  .split('\n').slice(1)) {
  const [name, , , x, y, w, h] = line.split('\t');
  if (name) hotspots[name] = { x: +x + (+w >> 1), y: +y + (+h >> 1) };
}

const server = await servePage(pagePath);
const origin = server.origin;
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-downloads-'));

const engine = await launchBrowser(browserName, {
  args: ['--autoplay-policy=no-user-gesture-required'], downloads });
console.log(`in ${browserName}`);
let passed = 0;
let failed = 0;
let skipped = 0;

// marks: what the check needs beyond the common page API (browsers.mjs); it
// is skipped in an engine that lacks one.
async function check(name, body, marks = []) {
  const missing = marks.filter((mark) => !engine.features.has(mark));
  if (missing.length) {
    skipped += 1;
    console.log(`skip ${name} (needs ${missing.join(', ')})`);
    return;
  }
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

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

try {
  if (engine.features.has('clipboard-permission')) await engine.grantClipboard(origin);
  const page = await engine.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  const loaded = Date.now();
  await page.goto(`${origin}/quorvel.html`);

  const state = () => page.evaluate(() => Module.UTF8ToString(Module._qv_web_state_text()));
  const xLine = async () => ((await state()).match(/^X: +(\S+)/m) || [])[1];
  // Polls until fn() returns something truthy.
  async function until(fn, what, ms = 8000) {
    const end = Date.now() + ms;
    for (;;) {
      const value = await fn();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out: ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  const box = await page.$eval('#quorvel-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 800 };
  });
  const at = (name) => ({ x: box.left + hotspots[name].x * box.scale,
                          y: box.top + hotspots[name].y * box.scale });
  async function click(name, button = 'left') {
    const p = at(name);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down({ button });
    await page.mouse.up({ button });
  }
  const pixel = (x, y) => page.evaluate((x, y) => Array.from(
    document.getElementById('quorvel-canvas').getContext('2d').getImageData(x, y, 1, 1).data)
    .join(','), x, y);

  await check('the calculator is ready', async () => {
    await until(() => page.evaluate(() => document.body.dataset.quorvel === 'ready'),
                'ready', 15000);
    const times = await page.evaluate(() => Object.assign({}, document.body.dataset));
    console.log(`     ready ${times.readyMs} ms after navigation, ${times.waitMs} ms of it ` +
                `the please-wait cue: ${times.readyMs - times.waitMs} ms without it ` +
                `(${Date.now() - loaded} ms by the driver's clock)`);
  });

  await check('clicks on keys: 2 ENTER 3 +', async () => {
    for (const key of ['PaintBox2', 'enterkey', 'PaintBox3', 'mathadd']) await click(key);
    await until(async () => (await xLine()) ===
      '+5.000000000000000000000000000000000000000000000000000000000E+0000', 'X is 5');
  });

  await check('right-button hold shows the help screen until released', async () => {
    const before = await page.evaluate(() => Module.qv.panels.length);
    const p = at('sine');
    await page.mouse.move(p.x, p.y);
    await page.mouse.down({ button: 'right' });
    await until(() => page.evaluate((n) => Module.qv.panels.length > n, before), 'a panel');
    const panel = await page.evaluate(() => Module.qv.panels[Module.qv.panels.length - 1]);
    expect(panel === 'RC_trigh', `panel ${panel}`);
    const held = await pixel(300, 400);
    await new Promise((r) => setTimeout(r, 600));
    expect(await pixel(300, 400) === held, 'the help stays while held');
    await page.mouse.up({ button: 'right' });
    await until(async () => (await pixel(300, 400)) !== held, 'the help is erased');
  });

  await check('typing: 1,5 Enter 4 * gives 6', async () => {
    await page.keyboard.press('Escape');
    await page.keyboard.type('1,5');
    await page.keyboard.press('Enter');
    await page.keyboard.type('4*');
    await until(async () => (await xLine()) ===
      '+6.000000000000000000000000000000000000000000000000000000000E+0000', 'X is 6');
  });

  await check('Ctrl+C copies X', async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    const text = await until(() => page.evaluate(() => navigator.clipboard.readText()
      .catch(() => '')), 'clipboard text');
    expect(text === '6', `clipboard holds "${text}"`);
  }, ['clipboard-permission']);

  await check('Ctrl+Z undoes the multiplication', async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await until(async () => (await xLine()) === '4', 'X is the entry 4 again');
    await page.keyboard.press('Enter');
    await until(async () => (await xLine()) ===
      '+4.000000000000000000000000000000000000000000000000000000000E+0000', 'X is 4');
  });

  await check('JOURNAL offers tovm0000.jrnl as a download', async () => {
    await click('jrnl');
    const file = path.join(downloads, 'tovm0000.jrnl');
    await until(() => fs.existsSync(file) && fs.statSync(file).size > 0, 'the download');
    expect(fs.readFileSync(file, 'latin1').includes('+4.0000'), 'X in the journal');
  }, ['downloads']);

  await check('whole device pixels per canvas pixel at any pixel ratio', async () => {
    for (const [ratio, pixels] of [[2, 1600], [1.5, 800], [3, 2400], [1, 800]]) {
      await page.setViewport({ width: 1000, height: 900, deviceScaleFactor: ratio });
      await until(() => page.$eval('#quorvel-canvas', (c, pixels) =>
        Math.abs(c.getBoundingClientRect().width * devicePixelRatio - pixels) < 0.5, pixels),
      `${pixels} device pixels wide at ratio ${ratio}`, 3000);
    }
  }, ['viewport-dpr']);

  await check('the keep-state box keeps the stack across a reload', async () => {
    await page.click('#quorvel-keep');
    for (const key of ['PaintBox7', 'enterkey']) await click(key);
    const seven = '+7.000000000000000000000000000000000000000000000000000000000E+0000';
    await until(async () => (await xLine()) === seven, 'X is 7');
    const kept = await until(() => page.evaluate(() => localStorage.getItem('quorvel-state')),
                             'a kept state');
    expect(kept.startsWith('quorvel state 1') && kept.includes(seven.slice(1)),
           'the kept text holds X');
    await page.reload();
    await until(() => page.evaluate(() => document.body.dataset.quorvel === 'ready'),
                'ready again', 15000);
    expect(await page.$eval('#quorvel-keep', (b) => b.checked), 'the box is still ticked');
    await until(async () => (await xLine()) === seven, 'X is 7 after the reload');
  });

  await check('the close key ends the calculator and says so', async () => {
    await click('closelbl');
    await until(() => page.evaluate(() => document.body.dataset.quorvel === 'closed'), 'closed');
    const said = await page.$eval('#quorvel-status', (e) => e.textContent);
    expect(/closed/.test(said), `the page says "${said}"`);
  });
} finally {
  await engine.close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped in ${browserName}`);
process.exit(failed ? 1 : 0);
