// Runs the page's script hooks (#keys=, #batch=) in a browser (headless
// Chromium unless --browser names another engine of browsers.mjs) and
// hands back what each page wrote, for golden_browser.py and the script
// bench. Each request is one page load; the page is read once its done
// marker (<body data-quorvel="done">) is up, or reported as unfinished at
// the deadline.
//
//   node tools/web/page_hooks.mjs [--serve] [--jobs N] [--deadline S]
//                                 [--browser chromium|firefox|webkit] PAGE
//
// Standard input: a JSON array of address fragments ("keys=2%20enter...").
// Standard output: a JSON array, one object per fragment, in order:
//   { done, ms, output, png, data, errors }
// done: the marker came; ms: milliseconds from navigation to the marker;
// output, png: the text of #quorvel-keys-output and #quorvel-png; data: the
// body's data- attributes; errors: the page's uncaught errors and console
// errors (with the reason when it did not finish; WebKit's driver tells no
// console errors).
// --serve opens the page from 127.0.0.1 instead of file://.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browsers.mjs';
import { servePage } from './chromium.mjs';

const args = process.argv.slice(2);
let serve = false;
let jobs = 2;
let deadlineMs = 300000;
let pagePath = null;
let browserName = 'chromium';
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--serve') serve = true;
  else if (args[i] === '--jobs') jobs = Math.max(1, parseInt(args[++i], 10));
  else if (args[i] === '--deadline') deadlineMs = parseFloat(args[++i]) * 1000;
  else if (args[i] === '--browser') browserName = args[++i];
  else pagePath = path.resolve(args[i]);
}
if (!pagePath || !fs.existsSync(pagePath)) {
  console.error(`page_hooks: no page ${pagePath || '(none given)'}`);
  process.exit(2);
}
// Read as a stream: a large request on a pipe cannot be read in one go.
let input = '';
process.stdin.setEncoding('utf8');
for await (const chunk of process.stdin) input += chunk;
const fragments = JSON.parse(input);

const server = serve ? await servePage(pagePath) : null;
const base = server ? `${server.origin}/quorvel.html` : pathToFileURL(pagePath).href;
const engine = await launchBrowser(browserName);

async function runOne(fragment) {
  const result = { done: false, ms: null, output: null, png: null, data: {}, errors: [] };
  const page = await engine.newPage();
  page.on('pageerror', (err) => result.errors.push(`page error: ${err.message}`));
  page.on('console', (msg) => {
    if (msg.type() === 'error') result.errors.push(`console: ${msg.text()}`);
  });
  try {
    const started = Date.now();
    await page.goto(`${base}#${fragment}`, { waitUntil: 'domcontentloaded', timeout: deadlineMs });
    // The marker is set by the page's own code; a mutation observer sees it
    // even in a tab that is not in front.
    await page.waitForFunction(() => document.body && document.body.dataset.quorvel === 'done',
                               { polling: 'mutation', timeout: deadlineMs });
    result.ms = Date.now() - started;
    result.done = true;
  } catch (err) {
    result.errors.push(`not done: ${err.message}`);
  }
  try {
    Object.assign(result, await page.evaluate(() => ({
      output: (document.getElementById('quorvel-keys-output') || {}).textContent ?? null,
      png: (document.getElementById('quorvel-png') || {}).textContent ?? null,
      data: Object.assign({}, document.body ? document.body.dataset : {}),
    })));
  } catch (err) {
    result.errors.push(`cannot read the page: ${err.message}`);
  }
  await page.close().catch(() => {});
  return result;
}

const results = new Array(fragments.length);
let next = 0;
async function worker() {
  while (next < fragments.length) {
    const i = next++;
    results[i] = await runOne(fragments[i]);
  }
}
try {
  await Promise.all(Array.from({ length: Math.min(jobs, fragments.length) }, worker));
} finally {
  await engine.close();
  if (server) server.close();
}
process.stdout.write(JSON.stringify(results));
