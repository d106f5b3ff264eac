// The browser side of the web platform (web_platform.cpp): the page's
// canvas, pointer and keyboard events, CSS pointers, Web Audio cues, the
// clipboard, downloads and the keep-state box. Linked with --js-library.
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
    canvas: null,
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
      QV.pump();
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
    },

    // Window point (0..799, 0..599) of a pointer event.
    point: function (e) {
      var r = QV.canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * 800 / r.width);
      var y = Math.floor((e.clientY - r.top) * 600 / r.height);
      return [Math.max(0, Math.min(799, x)), Math.max(0, Math.min(599, y))];
    },

    // Whole device pixels per canvas pixel: the canvas keeps its 800 x 600
    // pixels and is shown at floor(devicePixelRatio) times, nearest pixel.
    fitCanvas: function () {
      var ratio = window.devicePixelRatio || 1;
      var scale = Math.max(1, Math.floor(ratio));
      QV.ratio = ratio;
      QV.canvas.style.width = (800 * scale / ratio) + 'px';
      QV.canvas.style.height = (600 * scale / ratio) + 'px';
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
      var canvas = QV.canvas;
      var buttonOf = [0, 2, 1];  // browser left, middle, right -> 0 left, 1 right, 2 middle
      canvas.addEventListener('pointerdown', function (e) {
        QV.startAudio();
        if (e.button > 2) return;
        e.preventDefault();
        canvas.focus();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        var p = QV.point(e);
        QV.push(1, p[0], p[1], buttonOf[e.button]);
      });
      canvas.addEventListener('pointerup', function (e) {
        if (e.button > 2) return;
        e.preventDefault();
        var p = QV.point(e);
        QV.push(2, p[0], p[1], buttonOf[e.button]);
      });
      canvas.addEventListener('pointermove', function (e) {
        var p = QV.point(e);
        QV.over = true;
        QV.push(3, p[0], p[1], 0);
      });
      // The pointer animates only over the canvas, and nothing is drawn
      // while the page is hidden: a turn takes each change.
      canvas.addEventListener('pointerenter', function () { QV.over = true; QV.pump(); });
      canvas.addEventListener('pointerleave', function () { QV.over = false; QV.pump(); });
      document.addEventListener('visibilitychange', function () { QV.pump(); });
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      canvas.addEventListener('auxclick', function (e) { e.preventDefault(); });
      document.addEventListener('keydown', function (e) {
        if (e.target && e.target.tagName === 'INPUT') return;
        var key = QV.keyStroke(e);
        // The page's bindings decide (its calculator's, with the overrides
        // from local storage): keystrokes bound to nothing keep the browser's
        // own meaning.
        var target = key ? Module['_qv_web_key_target'](key) : -1;
        if (target < 0) return;
        QV.startAudio();
        if (target === QV_PASTE_TARGET && key === QV_PASTE_STROKE) {
          // Ctrl+V: the browser's paste event brings the text, no permission asked.
          QV.pasteCode = e.code || 'paste';
          return;
        }
        e.preventDefault();
        if (e.repeat || QV.held[e.code || e.key] !== undefined) return;
        QV.held[e.code || e.key] = key;
        QV.push(4, key, 0, 0);
      });
      document.addEventListener('keyup', function (e) {
        var code = e.code || e.key;
        var key = QV.held[code];
        if (key === undefined) return;
        delete QV.held[code];
        e.preventDefault();
        QV.push(5, key, 0, 0);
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
  },

  qv_web_init__deps: ['$QV'],
  qv_web_init: function (interactive) {
    QV.canvas = document.getElementById('quorvel-canvas');
    QV.ctx = QV.canvas.getContext('2d', { alpha: false });
    QV.canvas.width = 800;
    QV.canvas.height = 600;
    QV.fitCanvas();
    window.addEventListener('resize', QV.fitCanvas);
    if (interactive) QV.listen();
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
    if (!QV.canvas) return;
    QV.canvas.style.cursor = which === -2 ? 'none'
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
  qv_web_set_clipboard: function (text) {
    var value = UTF8ToString(text);
    QV.copied = value;
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch(function () {});
      return 1;
    }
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
