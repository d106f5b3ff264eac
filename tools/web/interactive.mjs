// Interactive checks of build-web/quorvel.html in a browser driven as users
// would drive it: pointer, touch, keyboard, screen sizes and pixel ratios,
// the clipboard, downloads, a screen reader's view (axe-core). The page is
// served by a small static server on 127.0.0.1, as any web server would.
//
//   node tools/web/interactive.mjs [build-web/quorvel.html] [--browser chromium|firefox|webkit] [--only TEXT]
//
// --only runs the checks whose names hold TEXT.
//
// The checks are one table. A check marked with what it needs runs only
// where the browser offers it (browsers.mjs): 'touch' (touch emulation),
// 'cdp' (the DevTools protocol: raw touch points, tabs), 'viewport-dpr'
// (emulated window sizes and pixel ratios), 'clipboard-permission' (clipboard
// reads without a prompt) and 'downloads' (saved without asking). An unmarked check
// uses only page.goto, page.evaluate, page.waitForFunction, page.mouse
// (move, down, up, click), page.keyboard (down, up, press) and page.close,
// so any browser with a puppeteer-like page runs it. Every wait polls a
// condition with a deadline. Ends with "N passed, N failed, N skipped".
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browsers.mjs';
import { servePage } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const args = process.argv.slice(2);
const browserArg = args.indexOf('--browser');
const browserName = browserArg >= 0 ? args.splice(browserArg, 2)[1] : 'chromium';
const onlyArg = args.indexOf('--only');
const only = onlyArg >= 0 ? args.splice(onlyArg, 2)[1] : '';
const pagePath = path.resolve(args[0] || path.join(root, 'build-web', 'quorvel.html'));
const axeSource = fs.readFileSync(path.join(here, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');

// Key centres from the layout the program is built from.
const hotspots = {};
for (const line of fs.readFileSync(path.join(root, 'assets/layout/hotspots.tsv'), 'utf8')
  .split('\n').slice(1)) {
  const [name, , , x, y, w, h] = line.split('\t');
  if (name) hotspots[name] = { x: +x + (+w >> 1), y: +y + (+h >> 1) };
}

// The browser comes from browsers.mjs: { browser, features, newPage(),
// grantClipboard(origin), close() }. Downloads go to one directory without
// asking, where the engine can be told so.
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-downloads-'));

// A page at `view`: null for a plain 1000x900 window, or { width, height,
// deviceScaleFactor, hasTouch, isMobile, isLandscape } (only where
// 'viewport-dpr' is supported).
// Every page a check opens is closed when it ends, failed or not (WebKit's
// driver gives the next page only once the last one is closed).
const openPages = new Set();
async function pageAt(engine, view) {
  const page = await engine.newPage();
  const close = page.close.bind(page);
  page.close = async (...args) => {
    if (!openPages.delete(page)) return;
    await close(...args);
  };
  openPages.add(page);
  await page.setViewport(view || { width: 1000, height: 900 });
  return page;
}

// ---- helpers over the common page API --------------------------------------

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// Polls fn() until it gives something truthy, or fails at the deadline;
// `what` (a text, or a function giving one then) says what was awaited.
async function until(fn, what, ms = 8000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end)
      throw new Error(`timed out: ${typeof what === 'function' ? await what() : what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const ready = (page) => page.waitForFunction(
  () => document.body && document.body.dataset.quorvel === 'ready', { timeout: 30000 });
const state = (page) => page.evaluate(() => Module.UTF8ToString(Module._qv_web_state_text()));
const xLine = async (page) => ((await state(page)).match(/^X: +(\S+)/m) || [])[1];
const xIs = (page, want, what) => until(async () => (await xLine(page)) === want,
  async () => `${what || 'X'} is ${want} (it is ${JSON.stringify(await xLine(page))})`);
const number = (digit) => `+${digit}.${'0'.repeat(57)}E+0000`;

// The client point of a key's centre (control name), where the page shows it now.
async function at(page, control) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('quorvel-frame').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 800 };
  });
  return { x: box.left + hotspots[control].x * box.scale,
           y: box.top + hotspots[control].y * box.scale };
}

async function click(page, control, button = 'left') {
  const p = await at(page, control);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}

const pixel = (page, x, y) => page.evaluate((x, y) => Array.from(
  document.getElementById('quorvel-canvas').getContext('2d').getImageData(x, y, 1, 1).data)
  .join(','), x, y);
const panels = (page) => page.evaluate(() => Module.qv.panels.slice());
const said = (page) => page.evaluate(() =>
  document.getElementById('quorvel-said').textContent.replace(/\u00a0$/, ''));

async function typeKeys(page, text) {
  for (const ch of text) await page.keyboard.press(ch);
}

// Runs axe-core in the page; the violations as "id (impact, N nodes)".
async function axeViolations(page) {
  await page.evaluate((source) => { (0, eval)(source); }, axeSource);
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.length }));
  });
  return found.map((v) => `${v.id} (${v.impact}, ${v.nodes} nodes)`);
}

// Every key button's centre, mapped as a pointer event there would be,
// lands on that key (the later of overlapping keys on top); and the button
// there is that key's. Returns the keys that do not.
const keysOffCentre = (page) => page.evaluate(() => {
  const rows = QV_KEY_BUTTONS;
  const wrong = [];
  for (const button of Module.qv.keys) {
    button.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = button.getBoundingClientRect();
    const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    const p = Module.qv.point({ clientX: cx, clientY: cy });
    let hit = -1;
    rows.forEach((row, i) => {
      if (p[0] >= row[3] && p[0] < row[3] + row[5] && p[1] >= row[4] && p[1] < row[4] + row[6]) hit = i;
    });
    const own = +button.dataset.row;
    const shown = document.elementFromPoint(cx, cy);
    // A key partly under a later one keeps its centre when that is clear.
    if (hit !== own && !(hit >= 0 && hit > own)) wrong.push(`${button.dataset.key} maps to ${hit}`);
    else if (hit === own && shown !== button) wrong.push(`${button.dataset.key}: another element on top`);
  }
  return wrong;
});

// What quorvel-keys prints for `tokens`, from the page's own script hook.
async function keysOutput(ctx, tokens) {
  const page = await ctx.newPage(null);
  try {
    await page.goto(`${ctx.url}#keys=${encodeURIComponent(tokens.join(' '))}&seed=1`);
    await page.waitForFunction(() => document.body.dataset.quorvel === 'done', { timeout: 30000 });
    return await page.evaluate(() => document.getElementById('quorvel-keys-output').textContent);
  } finally {
    await page.close();
  }
}

const kept = (text) => text.split('\n').filter((l) => !/^(cue|panel): /.test(l)).join('\n');

// ---- the checks ------------------------------------------------------------
// Each: { name, needs: [], run(ctx) }. ctx: { open(view), newPage(view), url,
// browser, supports }; open() gives a page with the calculator ready.

const phones = [
  { name: '320x568 phone', view: { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: '390x844 phone', view: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: '844x390 phone (landscape)', view: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true } },
];
const screens = [
  ...phones,
  { name: '768x1024 tablet', view: { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: '1024x600 netbook', view: { width: 1024, height: 600, deviceScaleFactor: 1 } },
  { name: '1280x720 laptop', view: { width: 1280, height: 720, deviceScaleFactor: 1 } },
  { name: '1280x900 at ratio 1.25', view: { width: 1280, height: 900, deviceScaleFactor: 1.25 } },
  { name: '1280x900 at ratio 1.5', view: { width: 1280, height: 900, deviceScaleFactor: 1.5 } },
  { name: '1280x900 at ratio 1.75', view: { width: 1280, height: 900, deviceScaleFactor: 1.75 } },
  { name: '1280x900 at ratio 2', view: { width: 1280, height: 900, deviceScaleFactor: 2 } },
  { name: '1000x900 at ratio 3', view: { width: 1000, height: 900, deviceScaleFactor: 3 } },
];

const checks = [
  {
    name: '"Please wait" on the status line until the calculator is ready',
    async run(ctx) {
      const page = await ctx.newPage(null);
      const loaded = Date.now();
      await page.goto(ctx.url);
      const early = await page.evaluate(() => ({
        status: document.getElementById('quorvel-status').textContent,
        ready: document.body.dataset.quorvel === 'ready' }));
      expect(early.ready || early.status === 'Please wait', `the status line says "${early.status}"`);
      await ready(page);
      const times = await page.evaluate(() => Object.assign({}, document.body.dataset));
      console.log(`     ready ${times.readyMs} ms after navigation, ${times.waitMs} ms of it ` +
                  `the please-wait cue: ${times.readyMs - times.waitMs} ms without it ` +
                  `(${Date.now() - loaded} ms by the driver's clock)`);
      const status = await page.evaluate(() => document.getElementById('quorvel-status').textContent);
      expect(status === '', `the status line still says "${status}"`);
      await page.close();
    },
  },
  {
    name: 'clicks, typing, undo and a held right-button help',
    async run(ctx) {
      const page = await ctx.open();
      for (const key of ['PaintBox2', 'enterkey', 'PaintBox3', 'mathadd']) await click(page, key);
      await xIs(page, number(5));
      // The help stays while the right button is held, and goes at its release.
      const before = (await panels(page)).length;
      const p = await at(page, 'sine');
      const bare = await pixel(page, 300, 400);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down({ button: 'right' });
      await until(async () => (await panels(page)).length > before, 'a panel');
      const panel = (await panels(page)).pop();
      expect(panel === 'RC_trigh', `panel ${panel}`);
      const shown = await until(async () => {
        const now = await pixel(page, 300, 400);
        return now !== bare && now;
      }, 'the help drawn');
      await page.mouse.move(p.x + 2, p.y + 1);  // a turn of the loop while held
      await until(async () => (await state(page)) !== '', 'a turn');
      expect(await pixel(page, 300, 400) === shown, 'the help stays while held');
      await page.mouse.up({ button: 'right' });
      await until(async () => (await pixel(page, 300, 400)) === bare, 'the help is erased');
      await page.keyboard.press('Escape');
      await typeKeys(page, '1,5');
      await page.keyboard.press('Enter');
      await typeKeys(page, '4*');
      await xIs(page, number(6));
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      await xIs(page, '4', 'X, the entry again,');
      await page.close();
    },
  },
  {
    // WebKit loses the right button's release after its context click.
    name: 'after a right-button help the next key and the next click work',
    async run(ctx) {
      const page = await ctx.open();
      const p = await at(page, 'sine');
      await page.mouse.move(p.x, p.y);
      await page.mouse.down({ button: 'right' });
      await until(async () => (await panels(page)).includes('RC_trigh'), 'the help');
      await page.mouse.up({ button: 'right' });
      await page.keyboard.press('7');
      await xIs(page, '7', 'X, typed after the help,');
      // Again, now a left click on the spot where the right one was.
      const count = (await panels(page)).length;
      await page.mouse.down({ button: 'right' });
      await until(async () => (await panels(page)).length > count, 'the help again');
      await page.mouse.up({ button: 'right' });
      await click(page, 'PaintBox1');
      await until(async () => /^X: +71$/m.test(await state(page)) || (await xLine(page)) === '1',
                  `a click after the help (X is ${await xLine(page)})`);
      await page.close();
    },
  },
  {
    name: 'the focus scheme: Tab enters as one stop, arrows move, Space and Enter press',
    async run(ctx) {
      const page = await ctx.open();
      const focused = () => page.evaluate(() => {
        const e = document.activeElement;
        return e && e.classList.contains('qv-key') ? e.dataset.key : (e ? `<${e.id || e.tagName}>` : '');
      });
      await page.evaluate(() => document.activeElement && document.activeElement.blur());
      await page.keyboard.press('Tab');
      const first = await focused();
      expect(!first.startsWith('<'), `Tab lands on ${first}, not a key`);
      // Walk to "1" with the arrows, a step at a time towards it.
      for (let i = 0; i < 30; ++i) {
        const where = await page.evaluate(() => {
          const r = document.activeElement.getBoundingClientRect();
          const one = Module.qv.keys.find((b) => b.dataset.key === '1').getBoundingClientRect();
          return { dx: one.left - r.left, dy: one.top - r.top };
        });
        if (Math.abs(where.dx) < 2 && Math.abs(where.dy) < 2) break;
        if (Math.abs(where.dy) > 6) await page.keyboard.press(where.dy > 0 ? 'ArrowDown' : 'ArrowUp');
        else await page.keyboard.press(where.dx > 0 ? 'ArrowRight' : 'ArrowLeft');
      }
      expect((await focused()) === '1', `the arrows reach 1 (at ${await focused()})`);
      await page.keyboard.press('ArrowRight');
      expect((await focused()) === '2', `ArrowRight from 1 gives ${await focused()}`);
      await page.keyboard.press('ArrowDown');
      expect((await focused()) === '5', `ArrowDown from 2 gives ${await focused()}`);
      await page.keyboard.press(' ');
      await xIs(page, '5', 'X after Space on 5');
      await page.keyboard.press('Enter');  // a key has the focus: it presses 5
      await xIs(page, '55', 'X after Enter on 5');
      expect(/^5\s*5$/.test(await said(page)), `the live region says "${await said(page)}"`);
      // Tab leaves the calculator in one step, Shift+Tab comes back to 5.
      await page.keyboard.press('Tab');
      const after = await focused();
      expect(after.startsWith('<'), `Tab stays in the calculator (${after})`);
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      expect((await focused()) === '5', `Shift+Tab returns to ${await focused()}`);
      // With no key focused, Enter is ENTER.
      await page.evaluate(() => document.activeElement.blur());
      await page.keyboard.press('Enter');
      await xIs(page, `+5.5${'0'.repeat(56)}E+0001`);
      await page.close();
    },
  },
  {
    name: 'the live region says X, alerts and help screens by meaning',
    async run(ctx) {
      const page = await ctx.open();
      for (const key of ['PaintBox1', 'PaintBox10', 'PaintBox2', 'PaintBox4']) await click(page, key);
      await until(async () => (await said(page)) === '1024', async () => `"1024" (said "${await said(page)}")`);
      await click(page, 'sine', 'right');
      await until(async () => (await said(page)) === 'help for sine', async () => `"help for sine" (said "${await said(page)}")`);
      await click(page, 'x_inv');
      await until(async () => (await said(page)) === '9.765625E-4', async () => `1/1024 (said "${await said(page)}")`);
      for (const key of ['PaintBox10', 'mathdiv']) await click(page, key);
      await until(async () => (await said(page)) === 'division by zero',
                  `"division by zero" (said "${await said(page)}")`);
      await page.close();
    },
  },
  {
    name: 'Ctrl+C through the copy event where the clipboard API is missing; a failure said',
    async run(ctx) {
      const page = await ctx.open();
      await typeKeys(page, '42');
      await page.evaluate(() => {
        Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true });
        window.copiedText = null;
        window.addEventListener('copy', (e) => { window.copiedText = e.clipboardData.getData('text/plain'); });
      });
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      const text = await until(() => page.evaluate(() => window.copiedText), 'a copy event');
      expect(text === '42', `the copy event carries "${text}"`);
      const status = await page.evaluate(() => document.getElementById('quorvel-status').textContent);
      expect(status === '', `the status line says "${status}"`);
      // A browser that gives no copy event either: the status line says so.
      await page.evaluate(() => window.addEventListener('copy', (e) => e.stopImmediatePropagation(),
                                                        { capture: true }));
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      await until(() => page.evaluate(() => /^Copy failed/.test(
        document.getElementById('quorvel-status').textContent)), 'the failure on the status line');
      await page.close();
    },
  },
  {
    name: 'axe-core finds no violation',
    async run(ctx) {
      const page = await ctx.open();
      const found = await axeViolations(page);
      expect(found.length === 0, found.join(', '));
      await page.close();
    },
  },
  {
    name: 'the keep-state box keeps the stack across a reload; the close key says so',
    async run(ctx) {
      const page = await ctx.open();
      await page.evaluate(() => document.getElementById('quorvel-keep').click());
      for (const key of ['PaintBox7', 'enterkey']) await click(page, key);
      await xIs(page, number(7));
      const text = await until(() => page.evaluate(() => localStorage.getItem('quorvel-state')),
                               'a kept state');
      expect(text.startsWith('quorvel state 1') && text.includes(number(7).slice(1)),
             'the kept text holds X');
      await page.goto(ctx.url);
      await ready(page);
      expect(await page.evaluate(() => document.getElementById('quorvel-keep').checked),
             'the box is still ticked');
      await xIs(page, number(7), 'X after the reload');
      await page.evaluate(() => document.getElementById('quorvel-keep').click());
      await click(page, 'closelbl');
      await until(() => page.evaluate(() => document.body.dataset.quorvel === 'closed'), 'closed');
      const status = await page.evaluate(() => document.getElementById('quorvel-status').textContent);
      expect(/closed/.test(status), `the page says "${status}"`);
      await page.close();
    },
  },

  {
    // A sample of the keyboard bindings, as tools/display_check.sh presses
    // them on the desktop: letters, F-keys with Shift and Ctrl, STORE and
    // RECALL with a register, the help key held over a key; then an override
    // from local storage ("quorvel-keys") after a reload, and the page's note
    // of what the browser keeps.
    name: 'keyboard bindings: a sample, the help key, overrides from local storage',
    async run(ctx) {
      const page = await ctx.open();
      const chord = async (mods, key) => {
        for (const m of mods) await page.keyboard.down(m);
        await page.keyboard.press(key);
        for (const m of mods.slice().reverse()) await page.keyboard.up(m);
      };
      const x = (prefix, what) => until(async () => ((await xLine(page)) || '').startsWith(prefix),
                                        what);
      await page.keyboard.press('Escape');
      await typeKeys(page, '2');
      await page.keyboard.press('Enter');
      await typeKeys(page, '3y');                   // y: y^x
      await x('+8.000000000000000000', 'y^x by y gives 8');
      await typeKeys(page, 'q');                    // q: square root
      await x('+2.828427124746190097', 'sqrt by q');
      await typeKeys(page, 'sc');                   // STORE, then c: R12
      await page.keyboard.press('Escape');
      await typeKeys(page, '1');
      await page.keyboard.press('F3');              // cos 1
      await x('+5.403023058681397174', 'cos by F3');
      await chord(['Shift'], 'F4');                 // atan
      await x('+4.953672892186733', 'atan by Shift+F4');
      await chord(['Control'], 'F2');               // sinh
      await x('+5.158769137273981', 'sinh by Ctrl+F2');
      await typeKeys(page, 'rc');                   // RECALL R12
      await x('+2.828427124746190097', 'RECALL c brings R12 back');
      const before = (await panels(page)).length;
      await page.keyboard.down('F1');
      await page.keyboard.down('F2');
      await until(async () => {
        const now = await panels(page);
        return now.length > before && now[now.length - 1] === 'RC_trigh';
      }, 'F1 with F2: help');
      await page.keyboard.up('F2');
      await page.keyboard.up('F1');
      await page.evaluate(() => localStorage.setItem('quorvel-keys', 'key sqrt = F9\n'));
      try {
        await page.goto(ctx.url);
        await ready(page);
        await page.keyboard.press('Escape');
        await typeKeys(page, '9');
        await page.keyboard.press('F9');
        await x('+3.000000000000000000', 'sqrt by F9 from local storage');
        const note = await page.evaluate(() =>
          document.getElementById('quorvel-key-notes').textContent);
        expect(/tanh \(Ctrl\+F4\)/.test(note), `the page's note says "${note}"`);
      } finally {
        await page.evaluate(() => localStorage.removeItem('quorvel-keys'));
      }
      await page.close();
    },
  },

  // ---- Chromium's emulation and protocol ----
  {
    name: 'Ctrl+C copies X to the clipboard',
    needs: ['clipboard-permission'],
    async run(ctx) {
      await ctx.engine.grantClipboard(ctx.origin);
      const page = await ctx.open();
      await typeKeys(page, '6');
      await page.keyboard.press('Enter');
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      const text = await until(() => page.evaluate(() => navigator.clipboard.readText()
        .catch(() => '')), 'clipboard text');
      expect(text === '6', `clipboard holds "${text}"`);
      await page.close();
    },
  },
  {
    name: 'JOURNAL offers tovm0000.jrnl as a download',
    needs: ['downloads'],
    async run(ctx) {
      const page = await ctx.open();
      await typeKeys(page, '4');
      await page.keyboard.press('Enter');
      await click(page, 'jrnl');
      const file = path.join(downloads, 'tovm0000.jrnl');
      await until(() => fs.existsSync(file) && fs.statSync(file).size > 0, 'the download');
      expect(fs.readFileSync(file, 'latin1').includes('+4.0000'), 'X in the journal');
      await page.close();
    },
  },
  {
    name: 'fit at every screen: natural size where it fits, smaller where not, sharp or smooth',
    needs: ['viewport-dpr'],
    async run(ctx) {
      const problems = [];
      for (const { name, view } of screens) {
        const page = await ctx.open(view);
        const m = await page.evaluate(() => {
          const frame = document.getElementById('quorvel-frame').getBoundingClientRect();
          const canvas = document.getElementById('quorvel-canvas');
          const screen = Module.qv.screen;
          return {
            width: frame.width, height: frame.height, ratio: devicePixelRatio,
            room: Math.min(800, document.documentElement.clientWidth - 16,
                           (innerHeight - 16) * 4 / 3),
            sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
            sharp: canvas.classList.contains('sharp') && getComputedStyle(canvas).visibility === 'visible',
            canvasShown: getComputedStyle(canvas).visibility === 'visible',
            screenWidth: screen && getComputedStyle(screen).display !== 'none' ? screen.width : 0,
          };
        });
        const perPixel = m.width * m.ratio / 800;
        const whole = Math.abs(perPixel - Math.round(perPixel)) < 1e-3;
        const say = (what) => problems.push(`${name}: ${what}`);
        if (m.sideways) say('the page scrolls sideways');
        if (m.width > 800.01) say(`${m.width} CSS px wide, more than its natural size`);
        if (m.width < m.room - 4 / m.ratio - 0.01) say(`${m.width} CSS px wide where ${m.room} fit`);
        if (m.width > m.room + 0.01) say(`${m.width} CSS px wide where only ${m.room} fit`);
        if (Math.abs(m.height * 4 - m.width * 3) > 0.1) say(`${m.width} x ${m.height} is not 4:3`);
        if (whole && !m.sharp) say(`${perPixel} device px per px, not drawn sharp`);
        if (!whole && m.sharp) say(`${perPixel} device px per px, drawn sharp`);
        if (!whole && perPixel > 1 && m.screenWidth !== 800 * Math.ceil(perPixel))
          say(`${perPixel} device px per px drawn from ${m.screenWidth} px, not ${800 * Math.ceil(perPixel)}`);
        if (view.deviceScaleFactor < 2 && view.width >= 1024 && view.height >= 720 && m.width !== 800)
          say(`${m.width} CSS px wide at ratio ${view.deviceScaleFactor}, not 800`);
        // The larger canvas shows what the program drew, each pixel k x k.
        const stale = await page.evaluate(() => {
          const k = Module.qv.screenScale;
          if (!k) return 0;
          const a = document.getElementById('quorvel-canvas').getContext('2d').getImageData(0, 0, 800, 600).data;
          const b = Module.qv.screen.getContext('2d').getImageData(0, 0, 800 * k, 600 * k).data;
          let differ = 0;
          for (let y = 0; y < 600; y += 7) {
            for (let x = 0; x < 800; x += 5) {
              const i = (y * 800 + x) * 4, j = ((y * k + k - 1) * 800 * k + x * k) * 4;
              if (a[i] !== b[j] || a[i + 1] !== b[j + 1] || a[i + 2] !== b[j + 2]) ++differ;
            }
          }
          return differ;
        });
        if (stale) say(`${stale} sampled pixels of the larger canvas differ from the program's`);
        const off = await keysOffCentre(page);
        if (off.length) say(`keys off their centres: ${off.slice(0, 5).join(', ')}`);
        await page.close();
      }
      expect(problems.length === 0, problems.join('; '));
    },
  },
  {
    name: 'axe-core at 1280x720 and 390x844',
    needs: ['viewport-dpr'],
    async run(ctx) {
      const found = [];
      for (const view of [{ width: 1280, height: 720 },
                          { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }]) {
        const page = await ctx.open(view);
        for (const v of await axeViolations(page)) found.push(`${view.width}x${view.height}: ${v}`);
        await page.close();
      }
      expect(found.length === 0, found.join(', '));
    },
  },
  {
    name: 'a click on a scrolled page presses the key under it (X = 5, "1" gives 1)',
    needs: ['viewport-dpr'],
    async run(ctx) {
      for (const view of [{ width: 1024, height: 520 }, { width: 1280, height: 632 }]) {
        const size = `${view.width}x${view.height}`;
        const page = await ctx.open(view);
        await typeKeys(page, '5');
        await page.keyboard.press('Enter');
        await xIs(page, number(5), `${size}: X`);
        // Scrolled as far as the page goes, "1" in view, the focus elsewhere.
        await page.evaluate(() => {
          document.activeElement.blur();
          window.scrollTo(0, document.documentElement.scrollHeight);
        });
        expect(await page.evaluate(() => {
          const one = Module.qv.keys.find((b) => b.dataset.key === '1').getBoundingClientRect();
          return one.top >= 0 && one.bottom <= innerHeight;
        }), `${size}: "1" is out of view`);
        const scrolled = await page.evaluate(() => window.scrollY);
        expect(scrolled > 0, `${size}: the page did not scroll`);
        await click(page, 'PaintBox1');
        await xIs(page, '1', `${size}: X`);
        expect(await page.evaluate(() => window.scrollY) === scrolled,
               `${size}: the page scrolled at the click`);
        await page.close();
      }
    },
  },
  {
    name: 'phones: every key\'s centre maps to it, taps give what quorvel-keys gives, the help switch',
    needs: ['touch', 'viewport-dpr'],
    async run(ctx) {
      const table = [
        ['2', 'enter', '3', '+'],
        ['1', 'point', '5', 'enter', '4', '*', 'sqrt'],
        ['9', 'chs', 'abs', 'x^2', 'r07', 'rcl'],
        ['pi', 'sin', 'angle', 'const-e', 'x<>y', 'label-y'],
      ];
      const rows = await (async () => {
        const page = await ctx.newPage(null);
        await page.goto(ctx.url);
        const out = await page.evaluate(() => QV_KEY_BUTTONS.map((r) => [r[0], r[1]]));
        await page.close();
        return Object.fromEntries(out.map(([control, name]) => [name, control]));
      })();
      const expected = [];
      for (const tokens of table) expected.push(kept(await keysOutput(ctx, tokens)));
      for (const { name, view } of phones) {
        const page = await ctx.open(view);
        const off = await keysOffCentre(page);
        expect(off.length === 0, `${name}: keys off their centres: ${off.join(', ')}`);
        const hint = await page.evaluate(() => document.getElementById('quorvel-hint').textContent);
        expect(/Tap/.test(hint), `${name}: the hint says "${hint}"`);
        for (let i = 0; i < table.length; ++i) {
          await page.goto(ctx.url);
          await ready(page);
          for (const token of table[i]) {
            // A landscape phone shows part of the page: the finger goes
            // where the key is once it is scrolled into view.
            await page.evaluate((control) => Module.qv.keys.find((b) => b.dataset.row ===
              String(QV_KEY_BUTTONS.findIndex((r) => r[0] === control)))
              .scrollIntoView({ block: 'nearest' }), rows[token]);
            const p = await at(page, rows[token]);
            await page.touchscreen.tap(p.x, p.y);
          }
          await until(async () => kept(await state(page)) === expected[i],
                      `${name}: taps ${table[i].join(' ')} give\n${await state(page)}\nnot\n${expected[i]}`);
        }
        // The help switch: the next touches show help until it is off.
        const tapSwitch = async () => {
          const p = await page.evaluate(() => {
            const help = document.getElementById('quorvel-help');
            help.scrollIntoView({ block: 'nearest' });
            const r = help.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
          });
          await page.touchscreen.tap(p.x, p.y);
        };
        await tapSwitch();
        const count = (await panels(page)).length;
        await page.evaluate(() => Module.qv.keys.find((b) => b.dataset.key === 'sin')
          .scrollIntoView({ block: 'nearest' }));
        const sine = await at(page, 'sine');
        await page.touchscreen.touchStart(sine.x, sine.y);
        await until(async () => (await panels(page)).length > count, `${name}: help on a touch`);
        expect((await panels(page)).pop() === 'RC_trigh', `${name}: not the help of sin`);
        await page.touchscreen.touchEnd();
        await tapSwitch();
        expect(await page.evaluate(() => document.getElementById('quorvel-help')
          .getAttribute('aria-pressed')) === 'false', `${name}: the switch stays on`);
        await page.keyboard.press('Escape');
        await page.evaluate(() => Module.qv.keys.find((b) => b.dataset.key === '2')
          .scrollIntoView({ block: 'nearest' }));
        const two = await at(page, 'PaintBox2');
        await page.touchscreen.tap(two.x, two.y);
        await xIs(page, '2', `${name}: X after the switch is off`);
        await page.close();
      }
    },
  },
  {
    name: 'two overlapping touches press one key; pointercancel releases',
    needs: ['touch', 'cdp'],
    async run(ctx) {
      const page = await ctx.open({ width: 1000, height: 900, hasTouch: true, isMobile: true });
      const cdp = await page.createCDPSession();
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map(([p, id]) => ({ x: p.x, y: p.y, id })) });
      const [one, two, three, four, seven, eight] = await Promise.all(
        ['PaintBox1', 'PaintBox2', 'PaintBox3', 'PaintBox4', 'PaintBox7', 'PaintBox8']
          .map((k) => at(page, k)));
      // A finger on 1, a second on 2; the second lifts first.
      await touch('touchStart', [[one, 1]]);
      await touch('touchStart', [[one, 1], [two, 2]]);
      await touch('touchMove', [[one, 1]]);
      await touch('touchEnd', []);
      await xIs(page, '1', 'X after two touches');
      // A finger on 3, a second on 4; the first lifts first.
      await touch('touchStart', [[three, 3]]);
      await touch('touchStart', [[three, 3], [four, 4]]);
      await touch('touchMove', [[four, 4]]);
      await touch('touchEnd', []);
      await touch('touchStart', [[seven, 5]]);
      await touch('touchCancel', []);
      await touch('touchStart', [[eight, 6]]);
      await touch('touchEnd', []);
      await xIs(page, '1378', 'X after the touches and a cancelled one');
      await page.close();
    },
  },
  {
    name: 'a key held across a tab switch is released; clicks and keys work after',
    needs: ['cdp'],
    async run(ctx) {
      const page = await ctx.open();
      const five = await at(page, 'PaintBox5');
      await page.mouse.move(five.x, five.y);
      await page.mouse.down();
      await xIs(page, '5');
      const other = await ctx.browser.newPage();
      await other.bringToFront();
      await until(() => page.evaluate(() => document.hidden), 'the page hidden');
      await other.close();
      await page.bringToFront();
      await until(() => page.evaluate(() => !document.hidden), 'the page shown');
      await page.keyboard.press('3');  // the button is still down in the driver
      await xIs(page, '53', 'X, typed after the switch,');
      await page.mouse.up();
      // The same with a keyboard key held.
      await page.keyboard.down('8');
      await xIs(page, '538');
      const another = await ctx.browser.newPage();
      await another.bringToFront();
      await until(() => page.evaluate(() => document.hidden), 'the page hidden again');
      await another.close();
      await page.bringToFront();
      await until(() => page.evaluate(() => !document.hidden), 'the page shown again');
      await click(page, 'PaintBox2');
      await xIs(page, '5382', 'X, clicked after the switch,');
      await page.keyboard.up('8');
      await page.close();
    },
  },
];

// ---- running ---------------------------------------------------------------

// Runs every check the browser supports; returns the number that failed.
async function main(engine, url, origin) {
  let passed = 0, failed = 0, skipped = 0;
  const ctx = {
    url, origin, engine, browser: engine.browser, supports: engine.features,
    newPage: (view) => pageAt(engine, view),
    async open(view = null) {
      const page = await pageAt(engine, view);
      await page.goto(url);
      await ready(page);
      return page;
    },
  };
  for (const check of checks) {
    if (only && !check.name.includes(only)) continue;
    const missing = (check.needs || []).filter((n) => !engine.features.has(n));
    if (missing.length) {
      skipped += 1;
      console.log(`skip ${check.name} (needs ${missing.join(', ')})`);
      continue;
    }
    const started = Date.now();
    try {
      await check.run(ctx);
      passed += 1;
      console.log(`ok   ${check.name} (${Date.now() - started} ms)`);
    } catch (err) {
      failed += 1;
      console.log(`FAIL ${check.name}: ${err.message}`);
    } finally {
      for (const page of [...openPages]) await page.close().catch(() => {});
    }
  }
  console.log(`${passed} passed, ${failed} failed, ${skipped} skipped (${browserName})`);
  return failed;
}

const server = await servePage(pagePath);
let engine = null;
let failures = 1;
try {
  engine = await launchBrowser(browserName, {
    args: ['--autoplay-policy=no-user-gesture-required'], downloads });
  failures = await main(engine, `${server.origin}/quorvel.html`, server.origin);
} finally {
  if (engine) await engine.close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);
