// A page over a WebDriver session (selenium-webdriver) that answers the part
// of puppeteer's Page the browser checks use, so the same checks drive a
// browser puppeteer cannot launch (WebKitGTK's MiniBrowser):
//
//   goto(url), reload(), evaluate(fn, ...args), $eval(selector, fn, ...args),
//   waitForFunction(fn, { timeout }, ...args), setViewport({ width, height }),
//   click(selector), mouse.move/down/up/click(x, y, { button }),
//   keyboard.down/up/press(key), keyboard.type(text), on(), close()
//
// Functions run in the page as their source text, as puppeteer's do: they
// see only their arguments. Keys are puppeteer's names ('Enter', 'Control',
// 'ArrowLeft', 'a').
import { Key, Origin } from 'selenium-webdriver';

const BUTTONS = { left: 0, middle: 1, right: 2 };
const KEYS = {
  Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Tab: Key.TAB,
  Delete: Key.DELETE, Insert: Key.INSERT, Home: Key.HOME, End: Key.END,
  PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Meta: Key.META, Space: ' ',
};
for (let n = 1; n <= 12; ++n) KEYS[`F${n}`] = Key[`F${n}`];

// The characters a US keyboard types with Shift, and the key that types each.
const US_SHIFTED = {};
[...'~!@#$%^&*()_+{}|:"<>?'].forEach((c, i) => { US_SHIFTED[c] = "`1234567890-=[]\\;',./"[i]; });
for (let c = 65; c <= 90; ++c) US_SHIFTED[String.fromCharCode(c)] = String.fromCharCode(c + 32);

function keyOf(name) {
  if (Object.hasOwn(KEYS, name)) return KEYS[name];
  if ([...name].length === 1) return name;
  throw new Error(`webdriver page: no key "${name}"`);
}

function buttonOf(options = {}) {
  const button = BUTTONS[options.button || 'left'];
  if (button === undefined) throw new Error(`webdriver page: no button "${options.button}"`);
  return button;
}

// The function's result, awaited in the page when it is a promise; an
// exception in the page comes back as one here.
const RUN = `
  const done = arguments[arguments.length - 1];
  const args = Array.prototype.slice.call(arguments, 1, arguments.length - 1);
  new Promise((resolve) => resolve(new Function('return (' + arguments[0] + ')')()
    .apply(null, args)))
    .then((value) => done({ value: value === undefined ? null : value }),
          (err) => done({ error: String(err && err.stack || err) }));`;

export function webdriverPage(driver, { onClose = async () => {} } = {}) {
  // Each action is performed on its own, in order: a WebDriver action list
  // would run the pointer's and the keyboard's steps side by side.
  const act = (build) => build(driver.actions({ async: true })).perform();
  let x = 0;
  let y = 0;
  const moveTo = (a) => a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });

  // Runs the function whose source is given, with these arguments.
  async function run(source, args) {
    const result = await driver.executeAsyncScript(RUN, source, ...args);
    if (result && Object.hasOwn(result, 'error')) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  const page = {
    driver,
    async goto(url) {
      await driver.get(url);
    },
    async reload() {
      await driver.navigate().refresh();
    },
    // fn: a function, or the text of an expression.
    async evaluate(fn, ...args) {
      return run(typeof fn === 'function' ? fn.toString() : `() => (${fn})`, args);
    },
    async $eval(selector, fn, ...args) {
      return run(`(selector, ...args) => {
        const element = document.querySelector(selector);
        if (!element) throw new Error('no element ' + selector);
        return (${fn})(element, ...args);
      }`, [selector, ...args]);
    },
    // Polls until fn gives something truthy, which it returns; fails at the
    // deadline.
    async waitForFunction(fn, options = {}, ...args) {
      const end = Date.now() + (options.timeout ?? 30000);
      for (;;) {
        const value = await page.evaluate(fn, ...args);
        if (value) return value;
        if (Date.now() > end) throw new Error(`waiting for ${fn}: timed out`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    // The window is sized so that the viewport has the size asked for (the
    // window's frame is measured once and added); the device pixel ratio
    // stays the screen's.
    async setViewport({ width, height, deviceScaleFactor = 1 }) {
      const ratio = await page.evaluate(() => devicePixelRatio);
      if (deviceScaleFactor !== ratio) {
        throw new Error(`webdriver page: cannot set the pixel ratio ${deviceScaleFactor}`);
      }
      await driver.manage().window().setRect({ width, height });
      const inner = await page.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] !== width || inner[1] !== height) {
        await driver.manage().window().setRect({ width: 2 * width - inner[0],
                                                 height: 2 * height - inner[1] });
      }
    },
    async click(selector) {
      const element = await driver.findElement({ css: selector });
      await act((a) => a.move({ origin: element }).press(0).release(0));
    },
    mouse: {
      async move(toX, toY) {
        x = toX;
        y = toY;
        await act(moveTo);
      },
      async down(options) {
        await act((a) => a.press(buttonOf(options)));
      },
      async up(options) {
        await act((a) => a.release(buttonOf(options)));
      },
      async click(toX, toY, options) {
        await page.mouse.move(toX, toY);
        await page.mouse.down(options);
        await page.mouse.up(options);
      },
    },
    keyboard: {
      async down(key) {
        await act((a) => a.keyDown(keyOf(key)));
      },
      async up(key) {
        await act((a) => a.keyUp(keyOf(key)));
      },
      async press(key) {
        // WebKitGTK's driver sometimes types a shifted character without
        // its Shift ('*' comes as '8' after a mouse action), so such a
        // character is typed as a person types it: Shift with its key.
        const base = Object.hasOwn(US_SHIFTED, key) ? US_SHIFTED[key] : null;
        if (base) {
          await act((a) => a.keyDown(Key.SHIFT).keyDown(base).keyUp(base).keyUp(Key.SHIFT));
          return;
        }
        const k = keyOf(key);
        await act((a) => a.keyDown(k).keyUp(k));
      },
      async type(text) {
        for (const ch of text) await page.keyboard.press(ch);
      },
    },
    // WebDriver classic has no page events (errors, console): nothing to
    // listen to.
    on() {
      return page;
    },
    async close() {
      await onClose();
    },
  };
  return page;
}
