// Figures of the web site: download size (the module and script, and the
// whole site, each raw and gzip-compressed), time from navigation to the
// intro window in headless Chromium, and CPU at rest of the page's renderer
// process with the game entered and the mirror open; and Lighthouse's scores
// (mobile and desktop presets) of the site served as a static host serves it
// (compressed, with cache headers).
//   node bench/web_figures.js [SITE_DIR]   (needs tests/web's npm packages)
//   LIGHTHOUSE=0 leaves Lighthouse out.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, launch, tabTo } = require('../tests/web/browser');

// Lighthouse's scores of the page at url, in the mobile or desktop preset:
// {performance, accessibility, best-practices, seo, lcp (ms), tbt (ms)}.
async function lighthouseScores(url, preset) {
  const { default: lighthouse } = await import(require.resolve('lighthouse', { paths: [path.join(__dirname, '../tests/web')] }));
  const desktop = preset === 'desktop'
    ? (await import(require.resolve('lighthouse/core/config/desktop-config.js', { paths: [path.join(__dirname, '../tests/web')] }))).default
    : undefined;
  const browser = await launch(['--remote-debugging-port=0']);
  try {
    const port = +new URL(browser.wsEndpoint()).port;
    const run = await lighthouse(url, { port, output: 'json', logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] }, desktop);
    const c = run.lhr.categories, a = run.lhr.audits;
    return { performance: Math.round(c.performance.score * 100), accessibility: Math.round(c.accessibility.score * 100),
      'best-practices': Math.round(c['best-practices'].score * 100), seo: Math.round(c.seo.score * 100),
      lcp: a['largest-contentful-paint'].numericValue, tbt: a['total-blocking-time'].numericValue,
      failed: Object.values(a).filter((x) => x.score !== null && x.score < 0.9 && x.scoreDisplayMode !== 'informative' &&
        x.scoreDisplayMode !== 'notApplicable' && x.scoreDisplayMode !== 'manual').map((x) => x.id) };
  } finally {
    await browser.close();
  }
}

const site = path.resolve(process.argv[2] || path.join(__dirname, '../build-web/site'));
const IDLE_SECONDS = +(process.env.IDLE_SECONDS || 20);
const RUNS = 5;

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
function sizes(list) {
  let raw = 0, gz = 0;
  for (const f of list) {
    const b = fs.readFileSync(f);
    raw += b.length;
    gz += zlib.gzipSync(b, { level: 9 }).length;
  }
  return { raw, gz };
}
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];

// CPU ticks (user + system) of this browser's renderer processes, where the
// page runs (other browsers on the machine are left out).
function rendererTicks(browserPid) {
  const procs = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const renderer = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
      procs.set(+pid, { ppid: +f[1], ticks: +f[11] + +f[12], renderer });
    } catch (e) { /* gone meanwhile */ }
  }
  const ours = (pid) => {
    for (let p = pid, n = 0; p > 1 && n < 10; p = procs.get(p)?.ppid, ++n) if (p === browserPid) return true;
    return false;
  };
  let total = 0;
  for (const [pid, p] of procs) if (p.renderer && ours(pid)) total += p.ticks;
  return total;
}

async function main() {
  const core = sizes(['fumac.js', 'fumac.wasm', 'fumac-page.js', 'index.html', 'fumac-page.css'].map((f) => path.join(site, f)));
  const all = sizes(files(site));
  const server = await serve(site);
  const browser = await launch();
  const intro = [];
  let cpu = NaN;
  try {
    for (let i = 0; i < RUNS; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url, { waitUntil: 'domcontentloaded' });
      const ms = await page.waitForFunction(() => {
        const e = document.querySelector('[data-control="Uvod.Text1"]');
        return e && e.offsetParent && performance.now();
      }, { polling: 'mutation', timeout: 20000 });
      intro.push(await ms.jsonValue());
      await context.close();
    }

    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(server.url, { waitUntil: 'load' });
    const field = await page.waitForSelector('[data-control="Uvod.Text1"]', { visible: true });
    await field.focus();
    await page.keyboard.type('Petr');
    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('15');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog[open][data-box]');
    await page.keyboard.press('Enter');
    for (const n of ['Form2.ty', 'Form2.pohleddozrcadla']) await (await page.waitForSelector(`[data-control="${n}"]`, { visible: true })).click();
    await page.waitForSelector('[data-control="Form2.zrcadlo"]', { visible: true });
    await new Promise((r) => setTimeout(r, 3000));
    const hz = 100;  // USER_HZ on Linux
    const a = rendererTicks(browser.process().pid);
    await new Promise((r) => setTimeout(r, IDLE_SECONDS * 1000));
    const b = rendererTicks(browser.process().pid);
    cpu = ((b - a) / hz / IDLE_SECONDS) * 100;
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`module and script (fumac.js, fumac.wasm, page script, page, style): ${kb(core.raw)}, gzip ${kb(core.gz)}`);
  console.log(`whole site (with pictures, sounds, music, lettering): ${kb(all.raw)}, gzip ${kb(all.gz)}`);
  console.log(`navigation to intro shown: median ${median(intro).toFixed(0)} ms of ${RUNS} (${intro.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`CPU at rest, renderer, mirror open, ${IDLE_SECONDS} s: ${cpu.toFixed(2)} % of a core`);
  if (process.env.LIGHTHOUSE !== '0') {
    const host = await serve(site, { host: true });
    try {
      for (const preset of ['mobile', 'desktop']) {
        const r = await lighthouseScores(host.url, preset);
        console.log(`Lighthouse ${preset}: performance ${r.performance} (LCP ${(r.lcp / 1000).toFixed(1)} s, TBT ${r.tbt.toFixed(0)} ms), ` +
          `accessibility ${r.accessibility}, best practices ${r['best-practices']}, SEO ${r.seo}` +
          (r.failed.length ? `; below 0.9: ${r.failed.join(', ')}` : ''));
      }
    } finally {
      host.close();
    }
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
