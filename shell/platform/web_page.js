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
    results: [],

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

    // SHA-256 of a byte array, as hex.
    sha256: function (bytes) {
      var k = [
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2];
      var h = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];
      var length = bytes.length;
      var padded = new Uint8Array(((length + 9 + 63) >> 6) << 6);
      padded.set(bytes);
      padded[length] = 0x80;
      var bits = length * 8;
      var view = new DataView(padded.buffer);
      view.setUint32(padded.length - 8, Math.floor(bits / 4294967296));
      view.setUint32(padded.length - 4, bits >>> 0);
      var w = new Int32Array(64);
      for (var block = 0; block < padded.length; block += 64) {
        for (var i = 0; i < 16; ++i) w[i] = view.getInt32(block + i * 4);
        for (i = 16; i < 64; ++i) {
          var a15 = w[i - 15], a2 = w[i - 2];
          var s0 = ((a15 >>> 7) | (a15 << 25)) ^ ((a15 >>> 18) | (a15 << 14)) ^ (a15 >>> 3);
          var s1 = ((a2 >>> 17) | (a2 << 15)) ^ ((a2 >>> 19) | (a2 << 13)) ^ (a2 >>> 10);
          w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
        }
        var a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (i = 0; i < 64; ++i) {
          var S1 = ((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7));
          var t1 = (hh + S1 + ((e & f) ^ (~e & g)) + k[i] + w[i]) | 0;
          var S0 = ((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10));
          var t2 = (S0 + ((a & b) ^ (a & c) ^ (b & c))) | 0;
          hh = g; g = f; f = e; e = (d + t1) | 0; d = c; c = b; b = a; a = (t1 + t2) | 0;
        }
        h[0] = (h[0] + a) | 0; h[1] = (h[1] + b) | 0; h[2] = (h[2] + c) | 0; h[3] = (h[3] + d) | 0;
        h[4] = (h[4] + e) | 0; h[5] = (h[5] + f) | 0; h[6] = (h[6] + g) | 0; h[7] = (h[7] + hh) | 0;
      }
      return h.map(function (x) { return ('0000000' + (x >>> 0).toString(16)).slice(-8); }).join('');
    },

    // The canvas's RGB bytes with the date label's box (400, 84)-(680, 110)
    // black: what the golden corpus hashes.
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
      return QVPage.sha256(rgb);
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
    var text = QVPage.parse().scripts[index].tokens.join('\n');
    if (size > 0) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
  },

  qv_page_script_done__deps: ['$QVPage'],
  qv_page_script_done: function (index, exit_code, out, err) {
    var request = QVPage.parse();
    var printed = UTF8ToString(out);
    var errors = UTF8ToString(err);
    var canvas = document.getElementById('quorvel-canvas');
    if (!request.batch) {
      document.getElementById('quorvel-keys-output').textContent = printed;
      document.getElementById('quorvel-png').textContent =
        exit_code === 0 ? canvas.toDataURL('image/png') : '';
      document.body.setAttribute('data-exit', String(exit_code));
      if (errors) document.body.setAttribute('data-stderr', errors);
      return;
    }
    var lines = ['=== ' + request.scripts[index].name, 'exit: ' + exit_code];
    lines = lines.concat(QVPage.lines(printed, ''), QVPage.lines(errors, 'stderr: '));
    lines.push('pixels: ' + (exit_code === 0 ? QVPage.pixelHash(canvas) : 'none'));
    QVPage.results.push(lines.join('\n'));
  },

  qv_page_scripts_finished__deps: ['$QVPage'],
  qv_page_scripts_finished: function () {
    if (QVPage.parse().batch)
      document.getElementById('quorvel-keys-output').textContent = QVPage.results.join('\n') + '\n';
    document.body.setAttribute('data-quorvel', 'done');
  },
});
