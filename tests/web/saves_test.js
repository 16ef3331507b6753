// The player's saves in the page: slots' names as they are typed, save files
// carried to and from disk (only a save is taken, a slot's game replaced
// only when asked, and only once the storage keeps it), two tabs on one
// storage, and the browser's warning before unsaved play is thrown away.
// Usage: node saves_test.js SITE_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, tabTo, check, sel, openPage, idle, confirmBox, downloaded, uploadSave } = require('./browser');

async function main() {
  const server = await serve(path.resolve(process.argv[2]));
  const browser = await launch();
  const files = fs.mkdtempSync(path.join(os.tmpdir(), 'fumac-saves-'));
  let step = 'start';
  try {
    const { page, errors } = await openPage(browser);
    const ok = (name) => { step = name; console.log('ok ' + name); };
    // What a page of the game does, in whichever tab.
    const on = (p) => {
      const visible = (control) => p.waitForSelector(sel(control), { visible: true, timeout: 30000 });
      const click = async (...names) => { for (const n of names) await (await visible(n)).click(); };
      const box = (starts) => confirmBox(p, starts);
      return {
        visible, click, box,
        async enter(name) {
          await p.goto(server.url, { waitUntil: 'load' });
          await (await visible('Uvod.Text1')).focus();
          await p.keyboard.type(name);
          await tabTo(p, 'Uvod.Text2');
          await p.keyboard.type('20');
          await p.keyboard.press('Enter');
          await box('Vítej v této hře!');
          await visible('Form2');
        },
        async save(slot, name) {
          const n = slot === 1 ? '' : String(slot);
          await click('Form2.hra', 'Form2.saveaload', `Form2.pozice${slot}`, `Form2.save${n}`);
          const field = await visible('Form2.pozík');
          await field.click({ clickCount: 3 });
          await p.keyboard.press('Backspace');
          if (name) await p.keyboard.type(name);
          await idle(p);
          await click('Form2.saveok');
          return box();
        },
        async load(slot) {
          const n = slot === 1 ? '' : String(slot);
          await click('Form2.hra', 'Form2.saveaload', `Form2.pozice${slot}`, `Form2.load${n}`);
          return box();
        },
        // The slots' names as the menu shows them.
        names: () => p.evaluate(() => [1, 2, 3].map((i) =>
          document.querySelector(`[data-control="Form2.pozice${i}"] > span`).textContent)),
        // The name of the game being played, as the mirror shows it.
        async player() {
          await click('Form2.ty', 'Form2.pohleddozrcadla');
          // The mirror shows the state at its timer's next ticks.
          await new Promise((r) => setTimeout(r, 300));
          await p.waitForFunction((s) => document.querySelector(s).value !== '', { timeout: 20000 }, sel('Form2.named'));
          const name = await p.$eval(sel('Form2.named'), (e) => e.value);
          await p.keyboard.press('Escape');
          await idle(p);
          return name;
        },
      };
    };
    const a = on(page);

    // No warning before anything is played; one once the game is played
    // and not saved; none after a save.
    let asked = 0;
    page.on('dialog', async (d) => { if (d.type() === 'beforeunload') ++asked; await d.accept(); });
    await a.enter('Ada');
    await page.reload({ waitUntil: 'load' });
    check(asked === 0, 'a warning before any play');
    await a.enter('Ada');
    await a.player();
    await page.reload({ waitUntil: 'load' });
    check(asked === 1, `${asked} warnings before unsaved play was thrown away`);
    await a.enter('Ada');
    await a.player();
    check(await a.save(2, 'Adina') === 'Hra byla úspěšně uložena', 'the save failed');
    await page.reload({ waitUntil: 'load' });
    check(asked === 1, 'a warning after the play was saved');
    ok('the browser warns only before unsaved play is thrown away');

    // A slot saved with no name keeps a menu row as high as the others; a
    // letter the save cannot hold is refused with a word to the player.
    await a.enter('Ada');
    await a.click('Form2.hra', 'Form2.saveaload', 'Form2.pozice1', 'Form2.save');
    const field = await a.visible('Form2.pozík');
    await field.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.$eval('#note', (e) => { e.textContent = ''; });
    await page.keyboard.type('Ñ');
    await idle(page);
    const refused = await page.$eval('#note', (e) => e.textContent);
    check(refused.includes('Ñ') && await page.$eval(sel('Form2.pozík'), (e) => e.value) === '', `a refused letter: "${refused}"`);
    await a.click('Form2.saveok');
    await a.box('Hra byla úspěšně uložena');
    await a.click('Form2.hra', 'Form2.saveaload');
    const rows = await page.evaluate(() => [1, 2, 3].map((i) =>
      document.querySelector('[data-control="Form2.pozice' + i + '"]').getBoundingClientRect().height));
    check(rows[0] >= rows[1] - 0.5 && rows[1] > 12, `the slots' rows: ${rows}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await idle(page);
    ok('a slot with no name keeps its row; a letter the save cannot hold is refused, saying so');

    // A download carries the slot's name and says where the desktop game
    // takes it; an upload gives the name back.
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: files });
    await page.select('#slot', 'sav2.dat');
    await page.click('#download');
    const save = await downloaded(files);
    check(path.basename(save) === 'sav2 – Adina.dat', `the download is called ${path.basename(save)}`);
    const said = await page.$eval('#note', (e) => e.textContent);
    check(said.includes('sav2.dat') && said.includes('Data'), `the download says "${said}"`);
    const moved = path.join(files, 'moved', path.basename(save));
    fs.mkdirSync(path.dirname(moved));
    fs.renameSync(save, moved);
    let note = await uploadSave(page, moved, 'sav3.dat');
    check(note.startsWith('Nahráno do pozice 3 („Adina“)'), `the upload says "${note}"`);
    await a.click('Form2.hra', 'Form2.saveaload');
    check((await a.names())[2] === 'Adina', `the slots' names: ${await a.names()}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    ok('a download carries the slot\'s name and says where it goes; an upload takes the name back');

    // Only a save is taken: a text file, random bytes, a short save are
    // refused with the reason, and the slot keeps its game.
    const bad = {
      'notes.txt': Buffer.from('Nákup: chleba, mléko\r\n', 'latin1'),
      'random.dat': Buffer.from(Array.from({ length: 3000 }, (_, i) => (i * 7919 + 13) % 256)),
      'short.dat': Buffer.from(fs.readFileSync(moved, 'latin1').split('\r\n').slice(0, 20).join('\r\n'), 'latin1'),
    };
    for (const [name, bytes] of Object.entries(bad)) {
      const file = path.join(files, name);
      fs.writeFileSync(file, bytes);
      note = await uploadSave(page, file, 'sav2.dat');
      check(note.includes('není uložená hra') && note.includes('beze změny'), `${name}: "${note}"`);
    }
    check(await a.load(2) === 'Hra byla úspěšně načtena' && await a.player() === 'Ada', 'slot 2 lost its game');
    // A slot with a game is replaced only when the player says so.
    const other = path.join(files, 'other', 'sav.dat');
    fs.mkdirSync(path.dirname(other));
    fs.writeFileSync(other, fs.readFileSync(moved, 'latin1').replace('\r\nAda\r\n', '\r\nOto\r\n'), 'latin1');
    note = await uploadSave(page, other, 'sav2.dat', false);
    check(note.includes('beze změny'), `kept: "${note}"`);
    check(await a.load(2) === 'Hra byla úspěšně načtena' && await a.player() === 'Ada', 'slot 2 replaced unasked');
    ok('an upload takes only a save, and replaces a game only when asked');

    // A storage that refuses or is full: the upload says the file could not
    // be kept, and after a reload the slot holds its old game.
    for (const refusal of ['QuotaExceededError', 'SecurityError']) {
      await page.evaluate((name) => {
        window.realPut = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function () { throw new DOMException('ne', name); };
      }, refusal);
      note = await uploadSave(page, other, 'sav2.dat');
      await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
      check(!note.startsWith('Nahráno') && note.includes('nepodařilo'), `${refusal}: "${note}"`);
    }
    await a.enter('Ema');
    { const l = await a.load(2), who = await a.player(); check(l === 'Hra byla úspěšně načtena' && who === 'Ada', `a refused upload replaced the save: ${l} ${who}`); }
    ok('an upload the storage refuses says so and changes nothing');

    // Two tabs: one opened before the other saves learns of the save (the
    // slots' names, the game in the slot), and naming a slot changes only
    // that slot's name.
    {
      const { page: second } = await openPage(browser);
      second.on('dialog', (d) => d.accept());
      const b = on(second);
      // Each tab played in front (a tab behind runs its timers slowly).
      await page.bringToFront();
      await a.enter('Ema');
      await second.bringToFront();
      await b.enter('Bob');
      await page.bringToFront();
      await a.save(3, 'A-tri');
      await second.bringToFront();
      await second.waitForFunction((s) => document.querySelector(s).textContent === 'A-tri', { timeout: 20000 },
        `${sel('Form2.pozice3')} > span`);
      await b.save(1, 'B-jedna');
      { const l = await b.load(3), who = await b.player(); check(l === 'Hra byla úspěšně načtena' && who === 'Ema', `the other tab's save not loaded: ${l} ${who}`); }
      await page.bringToFront();
      await page.waitForFunction((s) => document.querySelector(s).textContent === 'B-jedna', { timeout: 20000 },
        `${sel('Form2.pozice1')} > span`);
      await a.save(2, 'A-dva');
      await second.close();
      await page.reload({ waitUntil: 'load' });
      await a.enter('Eva');
      const names = await a.names();
      check(names.join('|') === 'B-jedna|A-dva|A-tri', `the slots' names after two tabs: ${names.join(' | ')}`);
      ok('two tabs learn of each other\'s saves and keep each other\'s slot names');
    }

    check(!errors.length, 'page errors: ' + errors.join('; '));
  } catch (e) {
    console.log(`FAIL ${step}: ${e.stack}`);
    process.exitCode = 1;
  } finally {
    fs.rmSync(files, { recursive: true, force: true });
    await browser.close();
    server.close();
  }
}

main();
