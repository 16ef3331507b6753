// Plays the web page in headless Chromium as a player would: keys and mouse
// only, through the page's own elements. Usage: node page_test.js SITE_DIR
// [QT_GEOMETRY_JSON]. Prints "ok STEP" lines and exits 1 at the first fault.
'use strict';

const fs = require('fs');
const path = require('path');
const { serve, launch, tabTo, check, sel, openPage, confirmBox, downloaded, uploadSave } = require('./browser');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
const qtGeometry = process.argv[3];


async function main() {
  const server = await serve(site);
  const browser = await launch();
  let step = 'start';
  let page;
  try {
    const opened = await openPage(browser);
    page = opened.page;
    const errors = opened.errors;
    // A reload or a new start throws away unsaved play only as the player agrees.
    page.on('dialog', (d) => d.accept());
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') console.log('page: ' + m.text()); });
    const ok = (name) => { step = name; console.log('ok ' + name); };

    const box = (starts) => confirmBox(page, starts);
    const visible = (control) => page.waitForSelector(sel(control), { visible: true, timeout: 30000 });
    const menu = async (...names) => {
      for (const n of names) {
        const el = await visible(n);
        await el.click();
      }
    };
    const enterGame = async (name, age) => {
      const field = await visible('Uvod.Text1');
      await field.focus();
      await page.keyboard.type(name);
      await tabTo(page, 'Uvod.Text2');
      await page.keyboard.type(age);
      await page.keyboard.press('Enter');
      await box('Vítej v této hře!');
      await visible('Form2');
    };

    // A site whose module does not come says so instead of loading for ever.
    {
      const { page: broken } = await openPage(browser);
      await broken.setRequestInterception(true);
      broken.on('request', (r) => (r.url().endsWith('.wasm') ? r.respond({ status: 404, body: '' }) : r.continue()));
      await broken.goto(server.url, { waitUntil: 'load' });
      await broken.waitForSelector('#ended', { visible: true, timeout: 20000 });
      // Nor does it take a save file in or give one out: no storage was read.
      const said = await broken.evaluate(() => [document.getElementById('endText').textContent,
        document.getElementById('loading').hidden, document.getElementById('upload').disabled,
        document.getElementById('download').disabled]);
      check(said[0] === 'Hru se nepodařilo načíst.' && said.slice(1).every((x) => x), `a missing module: ${JSON.stringify(said)}`);
      await broken.close();
      ok('a missing module is reported');
    }

    await page.goto(server.url, { waitUntil: 'load' });
    await visible('Uvod.Text1');
    ok('intro shown');

    // Typing goes through the game's key filter and length limit.
    await (await visible('Uvod.Text2')).focus();
    await page.keyboard.type('1a5x7');
    await page.waitForFunction((s) => document.querySelector(s).value.length >= 2, { timeout: 20000 }, sel('Uvod.Text2'));
    const age = await page.$eval(sel('Uvod.Text2'), (e) => e.value);
    check(/^[0-9]+$/.test(age), `age field holds "${age}"`);
    // Backspace is refused there (the field's own rule); Delete goes.
    await page.$eval(sel('Uvod.Text2'), (e) => e.select());
    await page.keyboard.press('Backspace');
    check(await page.$eval(sel('Uvod.Text2'), (e) => e.value) === age, 'Backspace went through the key filter');
    await page.keyboard.press('Delete');
    await page.waitForFunction((s) => document.querySelector(s).value === '', { timeout: 20000 }, sel('Uvod.Text2'));
    ok('key filter');

    await enterGame('Petr', '15');
    check(await page.$eval(sel('Uvod'), (e) => e.hidden), 'intro still shown');
    ok('entered by keyboard, welcome box');

    await menu('Form2.kampůjdeš', 'Form2.Rockclub');
    await box('Za vstup do rokáče');
    ok('Rock Club through the menus');

    await menu('Form2.Rockclub2', 'Form2.odejítdomů');
    // The way home has its event box (what it says is the dice's), then home.
    const said = [await box()];
    for (;;) {
      const state = await page.waitForFunction((s) => (document.querySelector('dialog[open][data-box]') ? 'box'
        : document.querySelector(s).textContent === 'Jsi doma' ? 'home' : false), { timeout: 30000 }, sel('Form2.p'));
      if (await state.jsonValue() === 'home') break;
      said.push(await box());
    }
    check(said.length >= 1, 'no box on the way home');
    ok('home through the menus, road event box');

    // Alt+letter and F10 open the menus from the keyboard.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyT');
    await page.keyboard.up('Alt');
    await page.waitForSelector(`${sel('Form2.ty')}.open`, { timeout: 20000 });
    await page.keyboard.press('Escape');
    await page.keyboard.press('F10');
    await page.waitForSelector('.fw-top.open', { timeout: 20000 });
    await page.keyboard.press('Escape');
    ok('Alt+letter and F10');

    await menu('Form2.ty', 'Form2.pohleddozrcadla');
    await visible('Form2.zrcadlo');
    await page.waitForFunction((n, d) => document.querySelector(n).value === 'Petr' && document.querySelector(d).value !== '',
      { timeout: 20000 }, sel('Form2.named'), sel('Form2.dnya'));
    const saved = await page.evaluate((s) => ({
      name: document.querySelector(s.name).value,
      day: document.querySelector(s.day).value,
      money: document.querySelector(s.money).textContent,
    }), { name: sel('Form2.named'), day: sel('Form2.dnya'), money: sel('Form2.prašule') });
    check(saved.money !== '', 'no money shown');
    ok('mirror open');

    // Music and a sound reach Web Audio.
    await menu('Form2.hra', 'Form2.hudba', 'Form2.Skladba1');
    await page.waitForFunction(() => FumacPage.sounds.some((s) => s.kind === 'music' && s.file === 'skladba1.wav'), { timeout: 30000 });
    check(await page.$eval(sel('Form2.Skladba1'), (e) => e.classList.contains('checked')), 'playing piece not checked');
    const started = await page.evaluate(() => FumacPage.sounds);
    check(started.some((s) => s.kind === 'sound'), 'no sound reached Web Audio: ' + JSON.stringify(started));
    check(started.find((s) => s.kind === 'music').gain === 0.45 || Math.abs(started.find((s) => s.kind === 'music').gain - 0.45) < 1e-6, 'music not at 0.45');
    ok('sound and music in Web Audio');

    // Save into slot 2 under a name. The naming panel is filled (the room
    // does not show through it) and its buttons' captions stand in their
    // middle, as on the desktop.
    await menu('Form2.hra', 'Form2.saveaload', 'Form2.pozice2', 'Form2.save2');
    const nameField = await visible('Form2.pozík');
    const panel = await page.evaluate(() => {
      const back = getComputedStyle(document.querySelector('[data-control="Form2.Savus"]')).backgroundColor;
      const button = document.querySelector('[data-control="Form2.savezrušit"]');
      const range = document.createRange();
      range.selectNodeContents(button);
      const b = button.getBoundingClientRect(), t = range.getBoundingClientRect();
      return { back, off: Math.abs((t.left + t.right) / 2 - (b.left + b.right) / 2) };
    });
    check(!/rgba\(.*, 0\)|transparent/.test(panel.back) && panel.off < 2, `the naming panel: ${JSON.stringify(panel)}`);
    await nameField.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.keyboard.type('Večer v rokáči');
    await (await visible('Form2.saveok')).click();
    await box('Hra byla úspěšně uložena');
    ok('saved into a named slot');

    // A full storage: the save says so as a full disk does, and the old save stays.
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () { throw new DOMException('plno', 'QuotaExceededError'); };
    });
    await menu('Form2.hra', 'Form2.saveaload', 'Form2.pozice2', 'Form2.save2');
    const full = await box();
    check(full.includes('na disku už není místo') && full.includes('zůstala beze změny'), `a full storage says "${full}"`);
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    ok('full storage: the failure message, the old save kept');

    await page.reload({ waitUntil: 'load' });
    await enterGame('Jan', '40');
    await menu('Form2.hra', 'Form2.saveaload');
    await page.waitForFunction((s) => document.querySelector(s).textContent.includes('Večer v rokáči'), {}, sel('Form2.pozice2'));
    await menu('Form2.pozice2', 'Form2.load2');
    await box('Hra byla úspěšně načtena');
    await menu('Form2.ty', 'Form2.pohleddozrcadla');
    await page.waitForFunction((n, d) => document.querySelector(n).value === 'Petr' && document.querySelector(d).value !== '',
      { timeout: 20000 }, sel('Form2.named'), sel('Form2.dnya'));
    const loaded = await page.evaluate((s) => ({
      name: document.querySelector(s.name).value,
      day: document.querySelector(s.day).value,
      money: document.querySelector(s.money).textContent,
    }), { name: sel('Form2.named'), day: sel('Form2.dnya'), money: sel('Form2.prašule') });
    check(JSON.stringify(loaded) === JSON.stringify(saved), `loaded ${JSON.stringify(loaded)}, saved ${JSON.stringify(saved)}`);
    ok('reloaded, loaded the slot: name, day and money as saved');

    // Two tabs of the game share the storage: a save in one takes nothing
    // from the other's saves (here slot 3, saved after the second tab opened).
    {
      const { page: other } = await openPage(browser);
      const otherBox = (starts) => confirmBox(other, starts);
      const otherMenu = async (...names) => {
        for (const n of names) await (await other.waitForSelector(sel(n), { visible: true, timeout: 30000 })).click();
      };
      const enterOther = async () => {
        await other.goto(server.url, { waitUntil: 'load' });
        await (await other.waitForSelector(sel('Uvod.Text1'), { visible: true, timeout: 30000 })).focus();
        await other.keyboard.type('Eva');
        await tabTo(other, 'Uvod.Text2');
        await other.keyboard.type('20');
        await other.keyboard.press('Enter');
        await otherBox('Vítej v této hře!');
      };
      await enterOther();
      await page.bringToFront();
      await menu('Form2.hra', 'Form2.saveaload', 'Form2.pozice3', 'Form2.save3');
      await (await visible('Form2.pozík')).type('Tady');
      await (await visible('Form2.saveok')).click();
      await box('Hra byla úspěšně uložena');
      await other.bringToFront();
      await otherMenu('Form2.hra', 'Form2.saveaload', 'Form2.pozice1', 'Form2.save');
      await (await other.waitForSelector(sel('Form2.pozík'), { visible: true })).type('Tam');
      await otherMenu('Form2.saveok');
      await otherBox('Hra byla úspěšně uložena');
      await enterOther();
      await otherMenu('Form2.hra', 'Form2.saveaload', 'Form2.pozice3', 'Form2.load3');
      await otherBox('Hra byla úspěšně načtena');
      await other.close();
      await page.bringToFront();
      ok('two tabs: a save in one keeps the other\'s');
    }

    // A slot's save file goes to disk and comes back into another slot, as a
    // player moves a game between the browser and the desktop.
    const downloads = fs.mkdtempSync(path.join(require('os').tmpdir(), 'fumac-download-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.select('#slot', 'sav2.dat');
    await page.click('#download');
    const file = await downloaded(downloads);
    const lines = fs.readFileSync(file, 'latin1').split('\r\n');
    check(lines.length > 30 && lines.includes('Petr'), 'the downloaded file is no save of Petr');
    const note = await uploadSave(page, file, 'sav3.dat');
    check(note.startsWith('Nahráno'), `the upload says "${note}"`);
    await menu('Form2.hra', 'Form2.saveaload', 'Form2.pozice3', 'Form2.load3');
    await box('Hra byla úspěšně načtena');
    fs.rmSync(downloads, { recursive: true, force: true });
    ok('a save file downloaded and loaded from disk into another slot');

    // Where the controls of the main window lie, against the desktop window at 100 %.
    if (qtGeometry) {
      await page.select('#zoom', '1');
      const qt = JSON.parse(fs.readFileSync(qtGeometry, 'utf8'));
      const web = await page.evaluate(() => {
        const client = document.querySelector('[data-control="Form2"] .fw-client').getBoundingClientRect();
        const out = {};
        for (const el of document.querySelectorAll('[data-control="Form2"] .fw-client [data-control]')) {
          if (el.hidden || !el.offsetParent) continue;
          const r = el.getBoundingClientRect();
          out[el.dataset.control] = [r.left - client.left, r.top - client.top, r.width, r.height];
        }
        return out;
      });
      let compared = 0;
      for (const [name, r] of Object.entries(qt)) {
        if (!web[name]) continue;
        ++compared;
        const w = web[name];
        check(r.every((v, i) => Math.abs(v - w[i]) <= 2), `${name} at ${w} in the page, ${r} on the desktop`);
      }
      check(compared >= 10, `only ${compared} controls to compare`);
      await page.screenshot({ path: path.join(path.dirname(qtGeometry), 'web-main-window.png') });
      ok(`main window matches the desktop's (${compared} controls)`);
    }

    // Closing the main window by its close box ends the program: an end screen with a way back.
    await (await visible('Form2')).$eval('.fw-close', (b) => b.click());
    for (;;) {
      const ended = await page.$eval('#ended', (e) => !e.hidden);
      if (ended) break;
      if (await page.$('dialog[open][data-box]')) await box();
      else await new Promise((r) => setTimeout(r, 100));
    }
    await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }), page.click('#again')]);
    await visible('Uvod.Text1');
    ok('end screen starts again');

    check(!errors.length, 'page errors: ' + errors.join('; '));
  } catch (e) {
    console.log(`FAIL ${step}: ${e.message}`);
    process.exitCode = 1;
    // What the page looked like then, for whoever reads the failure.
    if (page) {
      const shot = path.join(qtGeometry ? path.dirname(qtGeometry) : require('os').tmpdir(), 'web-failure.png');
      await page.screenshot({ path: shot }).catch(() => {});
      const state = await page.evaluate(() => ({
        open: [...document.querySelectorAll('.open')].map((e) => e.dataset.control),
        boxes: [...document.querySelectorAll('dialog[open] [data-box-text]')].map((e) => e.textContent),
      })).catch(() => ({}));
      console.log(`page then: ${JSON.stringify(state)}; screenshot ${shot}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main();
