// The site kept for play offline: once the page has been opened, the game
// starts, plays, saves and loads with the network gone; a new version of the
// site put up is taken at the next start. Usage: node offline_test.js SITE_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, tabTo, check, sel, openPage, confirmBox } = require('./browser');

async function main() {
  // A copy of the site, so that a new version can be put up.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'fumac-offline-'));
  fs.cpSync(path.resolve(process.argv[2]), site, { recursive: true });
  const server = await serve(site, { host: true });
  const browser = await launch();
  let step = 'start';
  try {
    const { page, errors } = await openPage(browser);
    page.on('dialog', (d) => d.accept());
    const ok = (name) => { step = name; console.log('ok ' + name); };
    const visible = (control) => page.waitForSelector(sel(control), { visible: true, timeout: 30000 });
    const click = async (...names) => { for (const n of names) await (await visible(n)).click(); };
    const box = (starts) => confirmBox(page, starts);
    const kept = () => page.evaluate(async () => {
      const r = await navigator.serviceWorker.ready;
      const names = await caches.keys();
      return { active: !!r.active, names };
    });

    await page.goto(server.url, { waitUntil: 'load' });
    await visible('Uvod.Text1');
    await page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller;
    }, { timeout: 30000, polling: 200 });
    const first = await kept();
    check(first.active && first.names.length === 1, `the site kept: ${JSON.stringify(first)}`);
    ok('the site kept in the browser');

    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await (await visible('Uvod.Text1')).focus();
    await page.keyboard.type('Olga');
    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('30');
    await page.keyboard.press('Enter');
    await box('Vítej v této hře!');
    await click('Form2.hra', 'Form2.saveaload', 'Form2.pozice2', 'Form2.save2');
    await (await visible('Form2.pozík')).type('Bez sítě');
    await click('Form2.saveok');
    await box('Hra byla úspěšně uložena');
    await page.reload({ waitUntil: 'load' });
    await (await visible('Uvod.Text1')).focus();
    await page.keyboard.type('Jan');
    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('40');
    await page.keyboard.press('Enter');
    await box('Vítej v této hře!');
    await click('Form2.hra', 'Form2.saveaload', 'Form2.pozice2', 'Form2.load2');
    await box('Hra byla úspěšně načtena');
    await click('Form2.ty', 'Form2.pohleddozrcadla');
    await page.waitForFunction((s) => document.querySelector(s).value === 'Olga', { timeout: 20000 }, sel('Form2.named'));
    ok('offline: started, entered, saved, reloaded, loaded');

    // A new version put up: the next start takes it (after one start that
    // fetches it), and the old version's cache is gone.
    await page.setOfflineMode(false);
    const index = path.join(site, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title data-text="title">Fumač</title>',
      '<title data-text="title">Fumač</title><meta name="x-version" content="2">'));
    const sw = path.join(site, 'sw.js');
    fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const VERSION = '([0-9a-f]+)'/, "const VERSION = '$1-2'"));
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(async () => (await caches.keys()).some((k) => k.endsWith('-2')) &&
      (await caches.keys()).length === 1, { timeout: 30000, polling: 200 });
    await page.reload({ waitUntil: 'load' });
    check(await page.$('meta[name="x-version"]'), 'the new version not taken at the next start');
    ok('a new version is taken at the next start');
    check(!errors.length, 'page errors: ' + errors.join('; '));
  } catch (e) {
    console.log(`FAIL ${step}: ${e.stack}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

main();
