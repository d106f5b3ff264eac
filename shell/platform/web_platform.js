// The browser side of the web platform (web_platform.cpp): the page's
// canvas and its fit to the screen, pointer, touch and keyboard events, the
// key buttons over the canvas (keyboard focus and screen readers), CSS
// pointers, Web Audio cues, the clipboard, downloads and the keep-state box.
// Linked with --js-library.
//
// The page's event loop drives the program: input arrives as browser events,
// is queued here and taken at once by a turn of the program's loop
// (qv_web_pump, which reads it with qv_web_next_event); the program asks for
// its next turn with qv_web_schedule (its next timer or animation frame).
// Nothing runs between, and a hidden page has only its timers' turns.

mergeInto(LibraryManager.library, {
  $QV: {
    events: [],          // [type, a, b, c]: 1 press, 2 release, 3 motion, 4 key down, 5 key up
    timer: null,         // the timeout of the next turn
    pumping: false,      // a turn runs
    again: false,        // events came during a turn: one more
    over: false,         // the pointer is over the canvas
    images: {},          // 'WxH' -> ImageData, reused by qv_web_blit
    imageCount: 0,
    held: {},            // KeyboardEvent.code -> key number, while down
    // The press the calculator holds, one at a time: { id, type, held, x, y }
    // with id the pointer's (or 'focus' for Space or Enter on a key button),
    // held our button number -> the browser's `buttons` bit that holds it,
    // and (x, y) where it was last seen, in window points.
    press: null,
    lastButtons: 0,      // the mouse buttons the last pointer event reported down
    mouseId: null,       // the mouse's pointerId, once seen
    helpMode: false,     // the help switch: presses act as the right button
    canvas: null,        // the program's 800 x 600 canvas (the one the checks read)
    screen: null,        // a canvas k times larger, shown where that is smoother
    screenScale: 0,      // k, or 0 while the program's canvas is shown itself
    frame: null,         // the element that holds the canvas and the key buttons
    keys: [],            // the key buttons, in reading order
    said: null,          // the polite live region
    saidFlip: false,
    panelsSaid: 0,       // panels already announced
    panelInCycle: false, // a panel showed since the last press
    releaseDue: false,   // a key's cycle ended since the last announcement
    helpKey: '',         // the spoken name of the key pressed last
    lastPointerAt: -1e9, // performance.now() of the last pointer press or release
    focusReleasedAt: -1e9,
    copyEvent: null,     // the copy event being answered
    copyWanted: false,   // Ctrl+C left to the browser's copy event
    ratio: 0,            // the device pixel ratio the canvas is fitted to
    ctx: null,
    cursors: [],         // CSS cursor values: animated frames
    blueCursor: 'auto',
    cues: {},            // name -> WAVE bytes
    audio: null,         // AudioContext, after the first gesture
    buffers: {},         // name -> AudioBuffer
    playing: null,
    pasted: '',
    copied: null,
    panels: [],
    pasteCode: null,

    // The keystroke of a key-down (shell/platform/key_input.h; numbers from
    // web_keys.js, generated), as the desktop reads it: named keys and the
    // keypad by name and code, with Ctrl and Shift; characters as typed; a
    // Ctrl chord's letter as typed, or by its place where the layout types
    // no Latin letter, and its digit by its place; a non-Latin layout's
    // letter by its place. 0: none (Alt, Meta, Tab, the arrows, Space,
    // dead keys).
    keyStroke: function (e) {
      if (e.altKey || e.metaKey) return 0;
      var ctrl = e.ctrlKey ? QV_STROKE_CTRL : 0;
      var shift = e.shiftKey ? QV_STROKE_SHIFT : 0;
      var named = Object.prototype.hasOwnProperty.call(QV_KEY_CODES, e.code) ? QV_KEY_CODES[e.code]
                : Object.prototype.hasOwnProperty.call(QV_KEY_NAMES, e.key) ? QV_KEY_NAMES[e.key] : 0;
      if (named) return named | ctrl | shift;
      var k = e.key || '';
      var place = e.code && /^Key[A-Z]$/.test(e.code) ? e.code.charAt(3) : '';
      if (ctrl) {
        var c = /^Digit[0-9]$/.test(e.code || '') ? e.code.charAt(5)
              : k.length === 1 && /[a-z]/i.test(k) ? k.toUpperCase() : place;
        return c ? c.charCodeAt(0) | ctrl | shift : 0;
      }
      if (k.length !== 1) return 0;
      var code = k.charCodeAt(0);
      if (code > 32 && code < 127) return code;
      if (place && k.toLowerCase() !== k.toUpperCase()) {  // a letter, not a Latin one
        var caps = e.getModifierState && e.getModifierState('CapsLock');
        return (e.shiftKey !== !!caps ? place : place.toLowerCase()).charCodeAt(0);
      }
      return 0;
    },

    push: function (type, a, b, c) {
      var q = QV.events;
      // Only the latest of a run of motions matters.
      if (type === 3 && q.length && q[q.length - 1][0] === 3) q.pop();
      q.push([type, a, b, c]);
      if (type === 1 || type === 4) QV.panelInCycle = false;
      if (type === 1) QV.helpKey = QV.spokenAt(a, b);
      if ((type === 2 && c !== 1) || type === 5) QV.releaseDue = true;
      QV.pump();
    },

    // The spoken name of the key at window point (x, y) ('' for none); the
    // later of two overlapping keys lies on top.
    spokenAt: function (x, y) {
      var name = '';
      QV_KEY_BUTTONS.forEach(function (row) {
        if (x >= row[3] && x < row[3] + row[5] && y >= row[4] && y < row[4] + row[6]) name = row[2];
      });
      return name;
    },

    // After a turn: a panel that came up is said by its meaning ("division
    // by zero", "help for sine"); else the end of a key's cycle says X as
    // Ctrl+C would copy it ("1024").
    speak: function () {
      if (!QV.said) return;
      var text = '';
      if (QV.panels.length > QV.panelsSaid) {
        var name = QV.panels[QV.panels.length - 1];
        QV.panelsSaid = QV.panels.length;
        QV.panelInCycle = true;
        text = QV_PANEL_MEANINGS[name] || ('help for ' + (QV.helpKey || 'this key'));
      } else if (QV.releaseDue && !QV.panelInCycle && Module['_qv_web_x_text']) {
        text = Module.UTF8ToString(Module['_qv_web_x_text']());
      }
      QV.releaseDue = false;
      if (!text) return;
      // The same words twice are said twice: the region's text must change.
      QV.saidFlip = !QV.saidFlip;
      QV.said.textContent = text + (QV.saidFlip ? '' : '\u00a0');
    },

    // A line on the page's status line (the start-up status keeps its own).
    say: function (message) {
      var line = document.getElementById('quorvel-status');
      if (line) line.textContent = message;
    },

    // A copy that worked takes down the word of one that failed.
    copyWorked: function () {
      var line = document.getElementById('quorvel-status');
      if (line && /^Copy failed/.test(line.textContent)) line.textContent = '';
    },

    // A turn of the program's loop (never one inside another).
    pump: function () {
      if (QV.pumping) {
        QV.again = true;
        return;
      }
      QV.pumping = true;
      try {
        do {
          QV.again = false;
          Module['_qv_web_pump']();
        } while (QV.again);
      } finally {
        QV.pumping = false;
      }
      QV.speak();
    },

    // Window point (0..799, 0..599) of a pointer event, where the calculator
    // is at the moment of the event.
    point: function (e) {
      var r = QV.frame.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * 800 / r.width);
      var y = Math.floor((e.clientY - r.top) * 600 / r.height);
      return [Math.max(0, Math.min(799, x)), Math.max(0, Math.min(599, y))];
    },

    // The calculator's size on the page: 800 x 600 CSS pixels where that
    // fits the window, less where it does not (never more, and never wider
    // than the page), a whole number of device pixels wide. Drawn at a
    // whole number of device pixels per pixel it is shown sharp (nearest
    // pixel); otherwise it is drawn at the next whole number of device
    // pixels per pixel into a larger canvas and the browser's smooth filter
    // takes that down: at a ratio of 1.25 the 800 CSS pixels are 1000
    // device pixels, from a canvas of 1600. Browser zoom changes the ratio
    // and is met the same way.
    fitCanvas: function () {
      var ratio = window.devicePixelRatio || 1;
      var page = document.documentElement;
      var room = Math.min(1, (page.clientWidth - 16) / 800, (window.innerHeight - 16) / 600);
      var wide = Math.max(8, Math.floor(800 * Math.max(room, 0.01) * ratio + 1e-6));
      wide -= wide % 4;  // the height, 3/4 of it, is whole too
      var perPixel = wide / 800;
      var whole = Math.abs(perPixel - Math.round(perPixel)) < 1e-6;
      var k = whole ? 0 : Math.ceil(perPixel);
      if (k < 2) k = 0;
      QV.ratio = ratio;
      QV.frame.style.width = (wide / ratio) + 'px';
      QV.frame.style.height = (wide * 3 / 4 / ratio) + 'px';
      QV.canvas.classList.toggle('sharp', whole);
      if (k !== QV.screenScale) {
        QV.screenScale = k;
        if (k) {
          if (!QV.screen) {
            QV.screen = document.createElement('canvas');
            QV.screen.setAttribute('aria-hidden', 'true');
            QV.frame.insertBefore(QV.screen, QV.canvas.nextSibling);
          }
          QV.screen.width = 800 * k;
          QV.screen.height = 600 * k;
          QV.drawScreen(0, 0, 800, 600);
        }
        if (QV.screen) QV.screen.style.display = k ? 'block' : 'none';
        QV.canvas.style.visibility = k ? 'hidden' : 'visible';
      }
    },

    // Copies a rectangle of the program's canvas onto the larger one, each
    // pixel k x k.
    drawScreen: function (x, y, w, h) {
      var k = QV.screenScale;
      if (!k) return;
      var g = QV.screen.getContext('2d', { alpha: false });
      g.imageSmoothingEnabled = false;
      g.drawImage(QV.canvas, x, y, w, h, x * k, y * k, w * k, h * k);
    },

    // ---- the key buttons over the canvas ----
    // One transparent button per key, in reading order, named for screen
    // readers. The calculator is one stop of Tab (a roving tabindex: the key
    // that had the focus last keeps tabindex 0); inside it the arrow keys
    // move the focus and Space, or Enter, presses the focused key.
    makeKeys: function () {
      var layer = document.createElement('div');
      layer.id = 'quorvel-keys';
      layer.setAttribute('role', 'group');
      layer.setAttribute('aria-label', 'Calculator keys');
      var order = QV_KEY_BUTTONS.map(function (row, i) { return i; });
      var band = function (i) { var r = QV_KEY_BUTTONS[i]; return Math.round((r[4] + r[6] / 2) / 12); };
      order.sort(function (a, b) {
        return band(a) - band(b) || QV_KEY_BUTTONS[a][3] - QV_KEY_BUTTONS[b][3];
      });
      QV.keys = order.map(function (i) {
        var row = QV_KEY_BUTTONS[i];
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'qv-key';
        button.tabIndex = row[1] === '7' ? 0 : -1;  // Tab first lands on the keypad
        button.setAttribute('aria-label', row[2]);
        button.dataset.key = row[1];
        button.dataset.row = String(i);
        button.style.left = (row[3] / 8) + '%';
        button.style.top = (row[4] / 6) + '%';
        button.style.width = (row[5] / 8) + '%';
        button.style.height = (row[6] / 6) + '%';
        layer.appendChild(button);
        return button;
      });
      QV.frame.appendChild(layer);
      // A screen reader's activation (a click that no pointer press made):
      // a whole press of the key.
      layer.addEventListener('click', function (e) {
        var button = e.target.closest ? e.target.closest('.qv-key') : null;
        var now = performance.now();
        if (!button || now - QV.lastPointerAt < 1000 || now - QV.focusReleasedAt < 300) return;
        e.preventDefault();
        QV.rove(button, false);
        QV.pressKeyButton(button, 'click');
        QV.releaseFocusPress('click');
      });
    },

    keyButton: function (target) {
      return target && target.classList && target.classList.contains('qv-key') ? target : null;
    },

    // Gives `button` the calculator's tab stop (and the focus).
    rove: function (button, focus) {
      QV.keys.forEach(function (b) { b.tabIndex = b === button ? 0 : -1; });
      if (focus) button.focus();
    },

    // The key the arrow `dir` leads to from `button`: the nearest whose
    // centre lies that way, a step across counting twice a step along.
    neighbour: function (button, dir) {
      var centre = function (b) {
        var r = QV_KEY_BUTTONS[+b.dataset.row];
        return [r[3] + r[5] / 2, r[4] + r[6] / 2];
      };
      var from = centre(button);
      var best = null, bestScore = Infinity;
      QV.keys.forEach(function (b) {
        if (b === button) return;
        var c = centre(b);
        var dx = c[0] - from[0], dy = c[1] - from[1];
        var along = dir === 'ArrowRight' ? dx : dir === 'ArrowLeft' ? -dx : dir === 'ArrowDown' ? dy : -dy;
        var across = dir === 'ArrowRight' || dir === 'ArrowLeft' ? Math.abs(dy) : Math.abs(dx);
        if (along < 4) return;
        var score = along + 2 * across;
        if (score < bestScore) { bestScore = score; best = b; }
      });
      return best;
    },

    // Space or Enter on a key button: the key's press at its centre (the
    // right button while the help switch is on), released by the key's up.
    pressKeyButton: function (button, code) {
      if (QV.press) return;
      var r = QV_KEY_BUTTONS[+button.dataset.row];
      var x = r[3] + (r[5] >> 1), y = r[4] + (r[6] >> 1);
      var b = QV.helpMode ? 1 : 0;
      QV.press = { id: 'focus', code: code, held: {}, x: x, y: y };
      QV.press.held[b] = 0;
      QV.push(1, x, y, b);
    },

    releaseFocusPress: function (code) {
      if (!QV.press || QV.press.id !== 'focus' || QV.press.code !== code) return false;
      QV.focusReleasedAt = performance.now();
      QV.releaseHeld();
      return true;
    },

    // ---- lost releases ----
    // Releases every button the calculator's press holds where it was last
    // seen, as if lifted there, so the key's cycle completes.
    releaseHeld: function () {
      var press = QV.press;
      if (!press) return;
      QV.press = null;
      Object.keys(press.held).forEach(function (b) { QV.push(2, press.x, press.y, +b); });
    },

    // A pointer event of the holding pointer whose `buttons` lacks a held
    // button tells that its release was lost: released where it was.
    releaseLifted: function (e) {
      var press = QV.press;
      if (!press || press.id !== e.pointerId || typeof e.buttons !== 'number') return;
      Object.keys(press.held).forEach(function (b) {
        if (e.buttons & press.held[b]) return;
        delete press.held[b];
        QV.push(2, press.x, press.y, +b);
      });
      if (!Object.keys(press.held).length) QV.press = null;
    },

    // Losing the focus (another tab or window) releases what is held: the
    // pointer's buttons and the keyboard's keys.
    releaseAll: function () {
      QV.releaseHeld();
      var held = QV.held;
      QV.held = {};
      QV.pasteCode = null;
      Object.keys(held).forEach(function (code) { QV.push(5, held[code], 0, 0); });
    },

    setHelpMode: function (on) {
      QV.helpMode = on;
      var button = document.getElementById('quorvel-help');
      if (button) button.setAttribute('aria-pressed', on ? 'true' : 'false');
    },

    // Web Audio starts only after a user gesture; until then, and if it
    // never starts, cues are silent and nothing else changes.
    startAudio: function () {
      if (QV.audio) return;
      try {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        QV.audio = new Context();
        if (QV.audio.resume) QV.audio.resume().catch(function () {});
        Object.keys(QV.cues).forEach(function (name) {
          var bytes = QV.cues[name].slice(0);
          QV.audio.decodeAudioData(bytes.buffer).then(function (buffer) {
            QV.buffers[name] = buffer;
          }, function () {});
        });
      } catch (err) {
        QV.audio = null;
      }
    },

    listen: function () {
      var frame = QV.frame;
      var buttonOf = [0, 2, 1];  // browser left, middle, right -> 0 left, 1 right, 2 middle
      var bitOf = [1, 4, 2];     // browser button -> its bit of `buttons`
      // A button goes down: from pointerdown, or from a pointermove that
      // reports a button change while another button counts as down (the
      // browser's chorded press).
      function pressButton(e) {
        QV.lastPointerAt = performance.now();
        // Mapped now, where the calculator is as the finger lands; the focus
        // then moves without scrolling the page under it.
        var p = QV.point(e);
        if (e.pointerType === 'touch') QV.touchHint();
        if (document.activeElement !== frame) frame.focus({ preventScroll: true });
        // One key at a time: a second finger (or any other pointer) while
        // a press is held is ignored, and so is its lift.
        if (QV.press && QV.press.id !== e.pointerId) return;
        QV.releaseLifted(e);
        var b = buttonOf[e.button];
        if (QV.helpMode && b === 0) b = 1;
        // Another button after a context click: the right one has lifted.
        if (e.button !== 2) QV.releaseContextClick();
        // A new press of a button still held here: its release was lost.
        if (QV.press && QV.press.held[b] !== undefined) {
          delete QV.press.held[b];
          QV.push(2, QV.press.x, QV.press.y, b);
          if (!Object.keys(QV.press.held).length) QV.press = null;
        }
        try { frame.setPointerCapture(e.pointerId); } catch (err) {}
        if (!QV.press) QV.press = { id: e.pointerId, type: e.pointerType, held: {}, x: 0, y: 0 };
        QV.press.held[b] = bitOf[e.button];
        QV.press.x = p[0];
        QV.press.y = p[1];
        QV.push(1, p[0], p[1], b);
      }
      // A button comes up: pointerup, or a chorded pointermove.
      function liftButton(e) {
        var press = QV.press;
        if (!press || press.id !== e.pointerId) return;
        QV.lastPointerAt = performance.now();
        var p = QV.point(e);
        press.x = p[0];
        press.y = p[1];
        Object.keys(press.held).forEach(function (b) {
          if (press.held[b] !== bitOf[e.button]) return;
          delete press.held[b];
          QV.push(2, p[0], p[1], +b);
        });
        if (!Object.keys(press.held).length) QV.press = null;
        QV.releaseLifted(e);
      }
      frame.addEventListener('pointerdown', function (e) {
        QV.startAudio();
        if (e.button > 2) return;
        e.preventDefault();
        QV.lastButtons = e.buttons;
        if (e.pointerType === 'mouse') QV.mouseId = e.pointerId;
        pressButton(e);
      });
      frame.addEventListener('pointerup', function (e) {
        if (e.button > 2) return;
        e.preventDefault();
        QV.lastButtons = e.buttons;
        liftButton(e);
      });
      frame.addEventListener('pointercancel', function (e) {
        if (QV.press && QV.press.id === e.pointerId) QV.releaseHeld();
      });
      frame.addEventListener('pointermove', function (e) {
        if (e.pointerType === 'mouse') QV.mouseId = e.pointerId;
        if (QV.press && QV.press.id !== e.pointerId) return;
        // A mouse button changing while another counts as down comes as a
        // move naming that button. WebKit, which never ends the right
        // button's context click, sends every later click this way.
        // Only a bit that `buttons` gains counts as a press: WebKit names
        // the right button in plain moves after its context click.
        if (e.pointerType === 'mouse' && e.button >= 0 && e.button <= 2) {
          var held = QV.press && QV.press.held[buttonOf[e.button]] !== undefined;
          var bit = bitOf[e.button];
          if (e.buttons & bit) {
            if (!held && !(QV.lastButtons & bit)) { QV.startAudio(); pressButton(e); }
          } else if (held) {
            liftButton(e);
          } else {
            // The lift of a button not down here: after a context click
            // that is how WebKit ends the right button.
            QV.releaseContextClick();
          }
          QV.lastButtons = e.buttons;
        }
        QV.releaseLifted(e);
        var p = QV.point(e);
        if (QV.press) {
          QV.press.x = p[0];
          QV.press.y = p[1];
        }
        QV.over = true;
        QV.push(3, p[0], p[1], 0);
      });
      // The pointer animates only over the canvas, and nothing is drawn
      // while the page is hidden: a turn takes each change.
      frame.addEventListener('pointerenter', function () { QV.over = true; QV.pump(); });
      frame.addEventListener('pointerleave', function () { QV.over = false; QV.pump(); });
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) QV.releaseAll();
        QV.pump();
      });
      window.addEventListener('blur', function () { QV.releaseAll(); });
      frame.addEventListener('contextmenu', function (e) {
        e.preventDefault();
        if (e.button !== 2 || !(e.buttons & 2)) return;  // the menu key, or a menu at the lift
        // Once WebKit has lost one right-button release it reports the next
        // right press only by this event (its pointerdown never comes, as
        // it counts the button as still down): the press starts here.
        if ((!QV.press || QV.press.held[1] === undefined) && QV.mouseId !== null) {
          QV.startAudio();
          pressButton({ button: 2, buttons: e.buttons, pointerId: QV.mouseId, pointerType: 'mouse',
                        clientX: e.clientX, clientY: e.clientY });
        }
        if (QV.press && QV.press.type === 'mouse' && QV.press.held[1] === 2) QV.press.contextClick = true;
      });
      frame.addEventListener('auxclick', function (e) { e.preventDefault(); });
      var help = document.getElementById('quorvel-help');
      if (help) help.addEventListener('click', function () { QV.setHelpMode(!QV.helpMode); });
      document.addEventListener('keydown', function (e) {
        var target = e.target;
        if (target && target.tagName === 'INPUT') return;
        var focused = QV.keyButton(target);
        var plain = !(e.ctrlKey || e.altKey || e.metaKey);
        // The focus scheme: arrows move between the keys, Space and Enter
        // press the focused key.
        if (focused && plain && /^Arrow(Up|Down|Left|Right)$/.test(e.key)) {
          e.preventDefault();
          var next = QV.neighbour(focused, e.key);
          if (next) QV.rove(next, true);
          return;
        }
        var activates = plain && (e.key === ' ' || e.key === 'Enter');
        if (focused && activates) {
          e.preventDefault();
          QV.startAudio();
          if (!e.repeat) {
            QV.releaseLostRight();
            QV.pressKeyButton(focused, e.code || e.key);
          }
          return;
        }
        // Space and Enter on the page's other buttons are theirs.
        if (activates && target && target.tagName === 'BUTTON') return;
        var key = QV.keyStroke(e);
        // The page's bindings decide (its calculator's, with the overrides
        // from local storage): keystrokes bound to nothing keep the browser's
        // own meaning.
        var bound = key ? Module['_qv_web_key_target'](key) : -1;
        if (bound < 0) return;
        QV.startAudio();
        if (!e.repeat) QV.releaseLostRight();
        if (bound === QV_PASTE_TARGET && key === QV_PASTE_STROKE) {
          // Ctrl+V: the browser's paste event brings the text, no permission asked.
          QV.pasteCode = e.code || 'paste';
          return;
        }
        if (bound === QV_COPY_TARGET && key === QV_COPY_STROKE && !(navigator.clipboard && navigator.clipboard.writeText)) {
          // No clipboard API (plain http from another address): the
          // browser's copy event takes the text. Where it never comes,
          // the status line says that the copy failed.
          if (e.repeat) return;
          QV.copyWanted = true;
          setTimeout(function () {
            if (!QV.copyWanted) return;
            QV.copyWanted = false;
            QV.say('Copy failed: this browser gives the page no clipboard.');
          }, 0);
          return;
        }
        e.preventDefault();
        if (e.repeat || QV.held[e.code || e.key] !== undefined) return;
        QV.held[e.code || e.key] = key;
        QV.push(4, key, 0, 0);
      });
      document.addEventListener('keyup', function (e) {
        var code = e.code || e.key;
        if (QV.releaseFocusPress(code)) {
          e.preventDefault();  // no click of the focused button besides
          return;
        }
        var key = QV.held[code];
        if (key === undefined) return;
        delete QV.held[code];
        e.preventDefault();
        QV.push(5, key, 0, 0);
      });
      document.addEventListener('copy', function (e) {
        if (e.target && e.target.tagName === 'INPUT') return;
        // Text the user selected on the page is theirs to copy.
        if (!QV.copyWanted && window.getSelection && String(window.getSelection())) return;
        QV.copyWanted = false;
        if (!e.clipboardData) return;
        var copy = QV_COPY_STROKE;
        QV.copyEvent = e;
        try {
          QV.push(4, copy, 0, 0);
          QV.push(5, copy, 0, 0);
        } finally {
          QV.copyEvent = null;
        }
      });
      document.addEventListener('paste', function (e) {
        if (e.target && e.target.tagName === 'INPUT') return;
        var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
        e.preventDefault();
        QV.pasted = text || '';
        var code = QV.pasteCode;
        QV.pasteCode = null;
        var paste = QV_PASTE_STROKE;
        QV.push(4, paste, 0, 0);
        if (code && QV.held[code] === undefined) QV.held[code] = paste;
        else QV.push(5, paste, 0, 0);  // pasted from a menu: a whole key press
      });
    },

    // WebKit (and browsers on macOS) treat a right press as a context
    // click: `contextmenu` comes, and the right button's pointerup never
    // does, even with the menu prevented. A later pointer event tells the
    // release by its `buttons` (releaseLifted) or by pressing the button
    // again (pointerdown); a key typed before any such event counts as the
    // release too. Holding the right button and typing cannot mean
    // anything else: while a help screen is held the calculator takes no
    // keys, so in a browser that does deliver the release this only takes
    // the help down at the key rather than at the lift.
    releaseLostRight: function () {
      var press = QV.press;
      if (!press || press.type !== 'mouse' || press.held[1] !== 2) return;
      delete press.held[1];
      QV.push(2, press.x, press.y, 1);
      if (!Object.keys(press.held).length) QV.press = null;
    },

    // The right button's press that became a context click (see the
    // contextmenu listener) ends at the next sign of any button's change.
    releaseContextClick: function () {
      var press = QV.press;
      if (!press || !press.contextClick || press.held[1] !== 2) return;
      delete press.held[1];
      QV.push(2, press.x, press.y, 1);
      if (!Object.keys(press.held).length) QV.press = null;
    },

    // The hint speaks of touch once a finger is seen.
    touchHint: function () {
      var hint = document.getElementById('quorvel-hint');
      if (hint && hint.dataset.touch && hint.textContent !== hint.dataset.touch)
        hint.textContent = hint.dataset.touch;
    },
  },

  qv_web_init__deps: ['$QV'],
  qv_web_init: function (interactive) {
    QV.canvas = document.getElementById('quorvel-canvas');
    QV.frame = document.getElementById('quorvel-frame') || QV.canvas.parentNode;
    QV.ctx = QV.canvas.getContext('2d', { alpha: false });
    QV.canvas.width = 800;
    QV.canvas.height = 600;
    QV.fitCanvas();
    window.addEventListener('resize', QV.fitCanvas);
    if (interactive) {
      QV.said = document.getElementById('quorvel-said');
      QV.makeKeys();
      QV.listen();
    }
    Module.qv = QV;
  },

  // Copies the w x h rectangle at (x, y) of the 800-pixel-wide canvas
  // bitmap (0x00RRGGBB words at `pixels`) onto the page's canvas.
  qv_web_blit__deps: ['$QV'],
  qv_web_blit: function (pixels, x, y, w, h) {
    if (w <= 0 || h <= 0) return;
    // Another screen or zoom: fit again (the logo's frames come often).
    if (window.devicePixelRatio !== QV.ratio) QV.fitCanvas();
    // One image per size, kept: the logo's frames come ten times a second
    // and would otherwise leave that much garbage.
    var key = w + 'x' + h;
    var image = QV.images[key];
    if (!image) {
      if (++QV.imageCount > 32) {
        QV.images = {};
        QV.imageCount = 1;
      }
      image = QV.images[key] = QV.ctx.createImageData(w, h);
    }
    var out = image.data;
    var words = HEAPU32;
    var o = 0;
    for (var row = 0; row < h; ++row) {
      var i = (pixels >> 2) + (y + row) * 800 + x;
      for (var col = 0; col < w; ++col) {
        var p = words[i + col];
        out[o] = (p >> 16) & 255;
        out[o + 1] = (p >> 8) & 255;
        out[o + 2] = p & 255;
        out[o + 3] = 255;
        o += 4;
      }
    }
    QV.ctx.putImageData(image, x, y);
    QV.drawScreen(x, y, w, h);
  },

  qv_web_now_ms: function () {
    return performance.now();
  },

  // The next turn of the program's loop in timeout_ms (-1: only on events).
  qv_web_schedule__deps: ['$QV'],
  qv_web_schedule: function (timeout_ms) {
    if (QV.timer !== null) clearTimeout(QV.timer);
    QV.timer = null;
    if (timeout_ms >= 0) {
      QV.timer = setTimeout(function () {
        QV.timer = null;
        QV.pump();
      }, timeout_ms);
    }
  },

  // 1: the page is hidden; 2: the pointer is over the canvas.
  qv_web_page_state__deps: ['$QV'],
  qv_web_page_state: function () {
    return (document.hidden ? 1 : 0) | (QV.over ? 2 : 0);
  },

  // Takes the oldest queued event into out[0..2]; returns its type or 0.
  qv_web_next_event__deps: ['$QV'],
  qv_web_next_event: function (out) {
    var e = QV.events.shift();
    if (!e) return 0;
    HEAP32[out >> 2] = e[1];
    HEAP32[(out >> 2) + 1] = e[2];
    HEAP32[(out >> 2) + 2] = e[3];
    return e[0];
  },

  // The pointer strip's frames (`count` of 32 x 32, 0xAARRGGBB) and the
  // blue pointer, as CSS cursors with their hot spot at the top left.
  qv_web_set_pointer_images__deps: ['$QV'],
  qv_web_set_pointer_images: function (strip, strip_width, blue) {
    function cursor(pixels, stride, left) {
      var c = document.createElement('canvas');
      c.width = 32;
      c.height = 32;
      var g = c.getContext('2d');
      var image = g.createImageData(32, 32);
      for (var y = 0; y < 32; ++y) {
        for (var x = 0; x < 32; ++x) {
          var p = HEAPU32[(pixels >> 2) + y * stride + left + x];
          var o = (y * 32 + x) * 4;
          image.data[o] = (p >> 16) & 255;
          image.data[o + 1] = (p >> 8) & 255;
          image.data[o + 2] = p & 255;
          image.data[o + 3] = (p >>> 24) & 255;
        }
      }
      g.putImageData(image, 0, 0);
      return 'url(' + c.toDataURL('image/png') + ') 0 0, auto';
    }
    QV.cursors = [];
    for (var left = 0; left + 32 <= strip_width; left += 32)
      QV.cursors.push(cursor(strip, strip_width, left));
    QV.blueCursor = cursor(blue, 32, 0);
    return QV.cursors.length;
  },

  // -2 hidden, -1 the blue pointer, else the animated pointer's frame.
  qv_web_set_cursor__deps: ['$QV'],
  qv_web_set_cursor: function (which) {
    if (!QV.frame) return;
    QV.frame.style.cursor = which === -2 ? 'none'
                           : which === -1 ? QV.blueCursor
                           : (QV.cursors[which] || 'auto');
  },

  qv_web_add_cue__deps: ['$QV'],
  qv_web_add_cue: function (name, data, size) {
    QV.cues[UTF8ToString(name)] = HEAPU8.slice(data, data + size);
  },

  qv_web_play_cue__deps: ['$QV'],
  qv_web_play_cue: function (name) {
    var buffer = QV.buffers[UTF8ToString(name)];
    if (!QV.audio || !buffer) return;
    try {
      if (QV.playing) QV.playing.stop();
      var source = QV.audio.createBufferSource();
      source.buffer = buffer;
      source.connect(QV.audio.destination);
      source.start();
      QV.playing = source;
    } catch (err) {}
  },

  qv_web_stop_cue__deps: ['$QV'],
  qv_web_stop_cue: function () {
    try {
      if (QV.playing) QV.playing.stop();
    } catch (err) {}
    QV.playing = null;
  },

  qv_web_note_panel__deps: ['$QV'],
  qv_web_note_panel: function (name) {
    QV.panels.push(UTF8ToString(name));
  },

  // The browser's clipboard API (the key press that asked for it is the
  // user gesture it needs); false when the page has none.
  qv_web_set_clipboard__deps: ['$QV'],
  // Within the page's copy event, that event takes the text (plain http
  // from another address has no clipboard API). A copy that fails says so
  // on the page's status line.
  qv_web_set_clipboard: function (text) {
    var value = UTF8ToString(text);
    QV.copied = value;
    var failed = 'Copy failed: the browser did not let the page write the clipboard.';
    if (QV.copyEvent && QV.copyEvent.clipboardData) {
      try {
        QV.copyEvent.clipboardData.setData('text/plain', value);
        QV.copyEvent.preventDefault();
        QV.copyWorked();
        return 1;
      } catch (err) {}
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).then(QV.copyWorked, function () { QV.say(failed); });
      return 1;
    }
    QV.say(failed);
    return 0;
  },

  // The text of the last paste event, as UTF-8 into out (cut to size - 1
  // bytes); returns its full length in bytes.
  qv_web_pasted_text__deps: ['$QV'],
  qv_web_pasted_text: function (out, size) {
    var length = lengthBytesUTF8(QV.pasted);
    if (size > 0) stringToUTF8(QV.pasted, out, size);
    return length;
  },

  // Offers the file at `path` (in the program's file system) as a download.
  qv_web_offer_download__deps: ['$FS'],
  qv_web_offer_download: function (path) {
    var name = UTF8ToString(path);
    try {
      var bytes = FS.readFile(name);
      var blob = new Blob([bytes], { type: 'text/plain' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name.substring(name.lastIndexOf('/') + 1);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    } catch (err) {}
  },

  // Page status: 'ready' once the calculator answers, 'closed' after the
  // close key, 'failed' with the start-up error.
  qv_web_status: function (status, message) {
    var page = document.getElementById('quorvel-status');
    var what = UTF8ToString(status);
    document.body.setAttribute('data-quorvel', what);
    if (page) page.textContent = UTF8ToString(message);
    if (what === 'ready') document.body.setAttribute('data-ready-ms', performance.now().toFixed(0));
  },

  // The keep-state box: the saved text ('' when the box is off or nothing
  // is saved) and saving, which does nothing while the box is off.
  qv_web_saved_state: function (out, size) {
    var text = '';
    try {
      if (localStorage.getItem('quorvel-keep') === '1') text = localStorage.getItem('quorvel-state') || '';
    } catch (err) {}
    if (size > 0) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
  },
  // Key lines as in quorvel.conf ("key sin = F2"), kept in local storage
  // under "quorvel-keys": the page's bindings start from the desktop's
  // defaults and take these lines over them.
  qv_web_key_config: function (out, size) {
    var text = '';
    try {
      text = localStorage.getItem('quorvel-keys') || '';
    } catch (err) {}
    if (size > 0) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
  },
  // The bindings the page cannot take (the browser keeps their keys), one
  // "name (keystroke)" a line: shown under the canvas.
  qv_web_show_key_notes: function (text) {
    var notes = UTF8ToString(text).split('\n').filter(function (l) { return l; });
    var old = document.getElementById('quorvel-key-notes');
    if (old) old.parentNode.removeChild(old);
    if (!notes.length || !QV.canvas) return;
    var p = document.createElement('p');
    p.id = 'quorvel-key-notes';
    p.textContent = 'Keys the browser keeps, so the page has no keyboard binding for: ' +
                    notes.join(', ') + '. The desktop program has them; a line such as ' +
                    '"key tanh = Ctrl+Shift+F9" in localStorage "quorvel-keys" gives another.';
    QV.canvas.parentNode.insertBefore(p, QV.canvas.nextSibling);
  },
  qv_web_save_state: function (text) {
    try {
      if (localStorage.getItem('quorvel-keep') === '1')
        localStorage.setItem('quorvel-state', UTF8ToString(text));
    } catch (err) {}
  },
});
