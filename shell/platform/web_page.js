// The page's script hook (web_main.cpp asks, this answers from the address):
//
//   quorvel.html#keys=2%20enter%203%20%2B&seed=1
//       one script of quorvel-keys tokens; the page writes what quorvel-keys
//       prints into #quorvel-keys-output and the canvas as a PNG data URL
//       into #quorvel-png.
//   quorvel.html#batch=NAME%09TOKENS%0ANAME%09TOKENS...&seed=1
//       many scripts in one load (name, a tab, the tokens; a line each);
//       #quorvel-keys-output gets, for each, "=== NAME", "exit: N", the
//       printed lines, "stderr: " lines and "pixels: " with the SHA-256 of
//       the canvas's RGB bytes, the date label's box blacked out (the form
//       of tests/golden/expected.txt).
// <body data-quorvel="done"> tells that the scripts have run.

mergeInto(LibraryManager.library, {
  $QVPage: {
    request: null,
    results: [],   // batch: a promise of each script's lines
    started: 0,    // performance.now() as the current script started

    parse: function () {
      if (QVPage.request) return QVPage.request;
      var request = { scripts: [], seed: -1, batch: false };
      var hash = (location.hash || '').replace(/^#/, '');
      hash.split('&').forEach(function (part) {
        var eq = part.indexOf('=');
        if (eq < 0) return;
        var key = part.substring(0, eq);
        var value;
        try {
          value = decodeURIComponent(part.substring(eq + 1));
        } catch (err) {
          value = '';
        }
        if (key === 'keys') {
          request.scripts = [{ name: 'keys', tokens: value.split(/\s+/).filter(Boolean) }];
        } else if (key === 'batch') {
          request.batch = true;
          request.scripts = value.split('\n').filter(Boolean).map(function (line) {
            var tab = line.indexOf('\t');
            return { name: line.substring(0, tab), tokens: line.substring(tab + 1).split(/\s+/).filter(Boolean) };
          });
        } else if (key === 'seed' && /^[0-9]+$/.test(value)) {
          request.seed = Math.min(parseInt(value, 10), 4294967295);
        }
      });
      QVPage.request = request;
      return request;
    },

    // The SHA-256 of the canvas's RGB bytes with the date label's box
    // (400, 84)-(680, 110) black, what the golden corpus hashes: a promise
    // of the hex digest. The bytes are taken at once, the digest is the
    // browser's (crypto.subtle, which pages opened from file:// and from
    // 127.0.0.1 have).
    pixelHash: function (canvas) {
      var rgba = canvas.getContext('2d').getImageData(0, 0, 800, 600).data;
      var rgb = new Uint8Array(800 * 600 * 3);
      for (var p = 0, o = 0; p < rgba.length; p += 4, o += 3) {
        var x = (p >> 2) % 800, y = ((p >> 2) / 800) | 0;
        if (x >= 400 && x < 680 && y >= 84 && y < 110) continue;
        rgb[o] = rgba[p];
        rgb[o + 1] = rgba[p + 1];
        rgb[o + 2] = rgba[p + 2];
      }
      if (!(window.crypto && crypto.subtle))
        return Promise.reject(new Error('crypto.subtle is missing (not a secure context)'));
      return crypto.subtle.digest('SHA-256', rgb).then(function (digest) {
        return Array.from(new Uint8Array(digest), function (b) {
          return ('0' + b.toString(16)).slice(-2);
        }).join('');
      });
    },

    lines: function (text, prefix) {
      return text.split('\n').filter(function (line, i, all) {
        return !(i === all.length - 1 && line === '');
      }).map(function (line) { return prefix + line; });
    },
  },

  qv_page_script_count__deps: ['$QVPage'],
  qv_page_script_count: function () {
    return QVPage.parse().scripts.length;
  },

  qv_page_script_seed__deps: ['$QVPage'],
  qv_page_script_seed: function () {
    return QVPage.parse().seed;
  },

  qv_page_script_tokens__deps: ['$QVPage'],
  qv_page_script_tokens: function (index, out, size) {
    QVPage.started = performance.now();
    var text = QVPage.parse().scripts[index].tokens.join('\n');
    if (size > 0) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
  },

  qv_page_script_done__deps: ['$QVPage'],
  qv_page_script_done: function (index, exit_code, out, err) {
    var request = QVPage.parse();
    var ms = performance.now() - QVPage.started;
    var printed = UTF8ToString(out);
    var errors = UTF8ToString(err);
    var canvas = document.getElementById('quorvel-canvas');
    if (!request.batch) {
      document.getElementById('quorvel-keys-output').textContent = printed;
      document.getElementById('quorvel-png').textContent =
        exit_code === 0 ? canvas.toDataURL('image/png') : '';
      document.body.setAttribute('data-exit', String(exit_code));
      document.body.setAttribute('data-script-ms', ms.toFixed(3));
      if (errors) document.body.setAttribute('data-stderr', errors);
      return;
    }
    var lines = ['=== ' + request.scripts[index].name, 'exit: ' + exit_code];
    lines = lines.concat(QVPage.lines(printed, ''), QVPage.lines(errors, 'stderr: '));
    var pixels = exit_code === 0 ? QVPage.pixelHash(canvas) : Promise.resolve('none');
    QVPage.results.push(pixels.then(function (hash) {
      return lines.concat('pixels: ' + hash).join('\n');
    }, function (err) {
      return lines.concat('pixels: unavailable: ' + err.message).join('\n');
    }));
  },

  qv_page_scripts_finished__deps: ['$QVPage'],
  qv_page_scripts_finished: function () {
    Promise.all(QVPage.results).then(function (results) {
      if (QVPage.parse().batch)
        document.getElementById('quorvel-keys-output').textContent = results.join('\n') + '\n';
      document.body.setAttribute('data-quorvel', 'done');
    });
  },
});
