// What the page tests and the figures share: a static server for the site
// and headless Chromium driven through puppeteer-core.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.wav': 'audio/wav', '.opus': 'audio/ogg', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// Serves the folder on a free port of localhost; resolves to {url, close}.
// As a static host does (`host: true`): text compressed with gzip when the
// browser takes it, and cache headers (the page itself checked every time).
function serve(root, { host = false } = {}) {
  const packed = new Map();
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, path.normalize(rel === '/' ? '/index.html' : rel));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const headers = { 'Content-Type': type };
    if (!host) {
      res.writeHead(200, headers);
      fs.createReadStream(file).pipe(res);
      return;
    }
    headers['Cache-Control'] = /\.html$/.test(file) || file.endsWith('sw.js') ? 'no-cache' : 'public, max-age=86400';
    const compressible = /^text\/|javascript|json|wasm|svg|manifest/.test(type);
    if (compressible && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const key = file + '@' + fs.statSync(file).mtimeMs;
      if (!packed.has(key)) packed.set(key, require('zlib').gzipSync(fs.readFileSync(file), { level: 9 }));
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
      res.writeHead(200, headers).end(packed.get(key));
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(), server });
  }));
}

function launch(more = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required', ...more],
  });
}

// Presses Tab until the control has the focus (the game's order, whatever
// lies between); fails after a round of the window.
async function tabTo(page, control, most = 20) {
  for (let i = 0; i < most; ++i) {
    await page.keyboard.press('Tab');
    const at = await page.waitForFunction((c) => {
      const e = document.activeElement;
      return e && e.dataset && e.dataset.control === c ? true : FumacPage.idle ? 'no' : false;
    }, { timeout: 20000 }, control);
    if (await at.jsonValue() === true) return;
  }
  throw new Error(`Tab never reached ${control}`);
}

function check(cond, what) {
  if (!cond) throw new Error(what);
}

const sel = (control) => `[data-control="${control}"]`;

// A fresh page at the tests' size, the errors of its script collected; its
// browser asks for these languages (a Czech player's unless told).
async function openPage(browser, languages = ['cs-CZ', 'cs']) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.evaluateOnNewDocument((l) => Object.defineProperty(navigator, 'languages', { get: () => l }), languages);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  return { page, errors };
}

// Until the page has taken every input (or waits in a box it opened).
const idle = (page) =>
  page.waitForFunction(() => FumacPage.idle || document.querySelector('dialog[open][data-box]'), { timeout: 20000 });

// A key as the player presses it, with modifiers held around it.
async function press(page, key, mods = []) {
  for (const m of mods) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of mods.slice().reverse()) await page.keyboard.up(m);
  await idle(page);
}

// The open message box: its text checked to begin as given (when given), the
// rest of the page shut out while it is open; Enter confirms it. Resolves to
// its text once it is gone.
async function confirmBox(page, starts) {
  const d = await page.waitForSelector('dialog[open][data-box]', { timeout: 30000 });
  const text = await d.$eval('[data-box-text]', (e) => e.textContent);
  if (starts !== undefined) check(text.startsWith(starts), `box says "${text}", expected "${starts}…"`);
  check(await page.$eval('#scene', (e) => e.matches(':modal') || !!document.querySelector('dialog:modal')), 'box not modal');
  await page.keyboard.press('Enter');
  await page.waitForFunction((t) => ![...document.querySelectorAll('dialog[open][data-box] [data-box-text]')]
    .some((e) => e.textContent === t), { timeout: 30000 }, text);
  await idle(page);
  return text;
}

// The file a download put into the folder (the first that is whole).
async function downloaded(dir) {
  for (let i = 0; i < 100; ++i) {
    const done = fs.readdirSync(dir).filter((f) => !f.endsWith('.crdownload'));
    if (done.length) return path.join(dir, done[0]);
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('nothing downloaded');
}

// The page's own question (a file to replace a saved game): its text, after
// choosing the first answer (yes) or the second.
async function answer(page, yes) {
  const d = await page.waitForSelector('dialog[open][data-question]', { timeout: 20000 });
  const text = await d.$eval('[data-box-text]', (e) => e.textContent);
  await d.$eval(`.box-buttons button:nth-child(${yes ? 1 : 2})`, (b) => b.click());
  await page.waitForSelector('dialog[open][data-question]', { hidden: true, timeout: 20000 });
  return text;
}

// A save file picked in the page's bar for the slot (sav.dat, sav2.dat,
// sav3.dat); when the slot holds a game the page asks, and `replace`
// answers. Resolves to the note the page then shows.
async function uploadSave(page, file, slotFile, replace = true) {
  await page.select('#slot', slotFile);
  await page.$eval('#note', (e) => { e.textContent = ''; });
  await (await page.$('#uploadFile')).uploadFile(file);
  const what = await page.waitForFunction(() => (document.querySelector('dialog[open][data-question]') ? 'ask'
    : document.getElementById('note').textContent), { timeout: 20000 });
  if (await what.jsonValue() === 'ask') await answer(page, replace);
  const note = await page.waitForFunction(() => document.getElementById('note').textContent, { timeout: 20000 });
  return note.jsonValue();
}

// axe-core's audit of what the page shows now: fails with every violation
// (its rule, and the elements it found) named.
async function audit(page, where) {
  const { AxePuppeteer } = require('@axe-core/puppeteer');
  const result = await new AxePuppeteer(page).analyze();
  const found = result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(', ')}`);
  check(!found.length, `axe on ${where}: ${found.join('; ')}`);
}

module.exports = { audit, serve, launch, tabTo, check, sel, openPage, idle, press, confirmBox, downloaded, answer, uploadSave };
