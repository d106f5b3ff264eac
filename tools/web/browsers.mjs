// The three engines the page is checked in, each launched from Debian's own
// build (no browser is downloaded):
//
//   chromium  /usr/bin/chromium, headless, puppeteer-core over the DevTools
//             protocol (chromium.mjs);
//   firefox   /usr/bin/firefox-esr, headless, puppeteer-core over WebDriver
//             BiDi;
//   webkit    WebKitGTK's MiniBrowser under its own Xvfb, driven by
//             WebKitWebDriver (webkit2gtk-driver) through selenium-webdriver,
//             its pages answering as puppeteer's do (webdriver_page.mjs).
//
// launchBrowser(name, { args, downloads }) resolves to
//   { name, features, browser, newPage(), grantClipboard(origin), close() }
// browser: puppeteer's Browser (null for webkit); downloads: a directory
// that downloads go to without asking, where the engine can be told so;
// grantClipboard lets the origin's pages read and write the clipboard
// without asking, where the engine has the feature.
// features: what a check may need beyond the common page API, by the marks
// the checks carry:
//   cdp                   the DevTools protocol (page.createCDPSession)
//   touch                 touch input (page.touchscreen, Input.dispatchTouchEvent)
//   viewport-dpr          setViewport with a device pixel ratio
//   clipboard-permission  the clipboard read by the page without a prompt
//                         (granted by grantClipboard)
//   downloads             downloads saved into the given directory
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';
import { webdriverPage } from './webdriver_page.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

const FEATURES = {
  chromium: ['cdp', 'touch', 'viewport-dpr', 'clipboard-permission', 'downloads'],
  firefox: ['viewport-dpr', 'clipboard-permission', 'downloads'],
  webkit: [],
};

export async function launchBrowser(name, options = {}) {
  const launch = { chromium: chromiumEngine, firefox: firefoxEngine, webkit: webkitEngine }[name];
  if (!launch) throw new Error(`no browser "${name}" (${ENGINES.join(', ')})`);
  const engine = await launch(options);
  return { name, features: new Set(FEATURES[name]), ...engine };
}

// Polls until fn() resolves to something truthy, which it returns; an
// exception in fn ends the wait at once.
async function until(fn, what, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${ms} ms: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function chromiumEngine({ args = [], downloads } = {}) {
  const chromium = await launchChromium(args);
  const browser = chromium.browser;
  if (downloads) {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  return {
    browser,
    newPage: () => browser.newPage(),
    grantClipboard: (origin) => browser.defaultBrowserContext().overridePermissions(origin, [
      'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']),
    close: () => chromium.close(),
  };
}

async function firefoxEngine({ downloads } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-firefox-'));
  const prefs = {
    'media.autoplay.default': 0,              // the page's sound starts like Chromium's
    'browser.shell.checkDefaultBrowser': false,
    'dom.events.testing.asyncClipboard': true,  // reads without the paste prompt
  };
  if (downloads) {
    Object.assign(prefs, {
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.alwaysOpenPanel': false,
      'browser.download.start_downloads_in_tmp_dir': false,
    });
  }
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    timeout: 120000,
    protocolTimeout: 600000,
    extraPrefsFirefox: prefs,
  });
  // Tabs are opened and closed one at a time: Firefox fails a tab asked for
  // while another is being closed ("BrowsingContext does no longer exist").
  let queue = Promise.resolve();
  const inTurn = (fn) => {
    const done = queue.then(fn);
    queue = done.catch(() => {});
    return done;
  };
  return {
    browser,
    async newPage() {
      const page = await inTurn(() => browser.newPage());
      const close = page.close.bind(page);
      page.close = (options) => inTurn(() => close(options));
      return page;
    },
    async grantClipboard() {},   // the pref above
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

function miniBrowser() {
  for (const lib of fs.readdirSync('/usr/lib')) {
    for (const version of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
      const file = path.join('/usr/lib', lib, version, 'MiniBrowser');
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no MiniBrowser (install webkit2gtk-driver)');
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Ends a child this module started and waits (with a deadline) for its exit.
async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
  await exited;
  clearTimeout(timer);
}

// An X server of its own: Xvfb picks a free display and writes its number
// on descriptor 3 once it accepts clients.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let errors = '';
  xvfb.stderr.on('data', (chunk) => { errors += chunk; });
  let written = '';
  xvfb.stdio[3].on('data', (chunk) => { written += chunk; });
  try {
    const display = await until(async () => {
      if (xvfb.exitCode !== null) throw new Error(`Xvfb ended (${xvfb.exitCode})`);
      return /^\d+\n/.test(written) && `:${written.trim()}`;
    }, 'Xvfb\'s display', 30000);
    return { xvfb, display };
  } catch (err) {
    await stop(xvfb);
    throw new Error(`${err.message}\n${errors}`);
  }
}

async function webkitEngine() {
  const { Builder } = await import('selenium-webdriver');
  const binary = miniBrowser();
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  // The driver's and the browser's complaints (no D-Bus session, no sound
  // card) are kept, and shown only when the driver does not start.
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, DISPLAY: display, NO_AT_BRIDGE: '1' },
  });
  let said = '';
  driverProcess.stderr.on('data', (chunk) => { said = (said + chunk).slice(-4000); });
  const server = `http://127.0.0.1:${port}`;
  const sessions = new Set();
  async function close() {
    for (const driver of sessions) await driver.quit().catch(() => {});
    sessions.clear();
    await stop(driverProcess);
    await stop(xvfb);
  }
  try {
    await until(async () => {
      if (driverProcess.exitCode !== null) {
        throw new Error(`WebKitWebDriver ended (${driverProcess.exitCode})`);
      }
      return fetch(`${server}/status`).then((response) => response.ok, () => false);
    }, 'WebKitWebDriver', 30000);
  } catch (err) {
    await close();
    throw new Error(`${err.message}\n${said}`);
  }
  // Each page is a session of its own, one MiniBrowser window, and the
  // driver holds one session at a time: a page asked for while another is
  // open comes once that one is closed.
  let free = Promise.resolve();
  return {
    browser: null,
    async newPage() {
      const previous = free;
      let release;
      free = new Promise((resolve) => { release = resolve; });
      await previous;
      let driver;
      try {
        driver = await new Builder().usingServer(server).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary, args: ['--automation'] },
        }).build();
      } catch (err) {
        release();
        throw err;
      }
      sessions.add(driver);
      await driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
      return webdriverPage(driver, {
        async onClose() {
          sessions.delete(driver);
          await driver.quit().finally(release);
        },
      });
    },
    async grantClipboard() {
      throw new Error('no clipboard grant in WebKitGTK');
    },
    close,
  };
}
