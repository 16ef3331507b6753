// The whole way in the page, by the player's clicks and keys: the intro, the
// home town, a saved game carried in from disk, the phone, the station, the
// train to the second town, Karel and the fight there; axe-core finds no
// fault of accessibility on any of them, nor in a message box. The station is known to a player who
// has traded with Big Daddy; the test gets there as such a player would
// bring it: its own save, downloaded, that one line set, and loaded back
// from disk through the page and the game's menus.
// Usage: node journey_test.js SITE_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { audit, serve, launch, tabTo, check, sel, openPage, idle, press, confirmBox, downloaded, uploadSave } = require('./browser');

const STATION_KNOWN_LINE = 31;  // "nadraziznamo" in the save file's layout
const PHONE_LINE = 36;          // "telefon": 1 when the player has bought one
const HEALTH_LINE = 12;         // "zivotnost": full, so that no beating on the road ends the game

async function main() {
  const server = await serve(path.resolve(process.argv[2]));
  const browser = await launch();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'fumac-journey-'));
  let step = 'start';
  try {
    const { page, errors } = await openPage(browser);
    page.on('dialog', (d) => d.accept());
    const ok = (name) => { step = name; console.log('ok ' + name); };
    const visible = (control) => page.waitForSelector(sel(control), { visible: true, timeout: 30000 });
    const click = async (...names) => { for (const n of names) await (await visible(n)).click(); };
    const box = (starts) => confirmBox(page, starts);
    const key = (k) => press(page, k);
    const focused = () => page.evaluate(() => document.activeElement?.dataset?.control || '');

    await page.goto(server.url, { waitUntil: 'load' });
    await (await visible('Uvod.Text1')).focus();
    await audit(page, 'the intro');
    await page.keyboard.type('Petr');
    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('15');
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog[open][data-box]', { timeout: 20000 });
    await audit(page, 'a message box');
    await box('Vítej v této hře!');
    ok('intro');

    // What the page's bar offers beside the game: the credits, with the
    // game's terms, the sound font's notice and the fonts' licences.
    {
      const href = await page.$eval('#bar a#credits', (a) => a.href);
      const { page: credits } = await openPage(browser);
      await credits.goto(href, { waitUntil: 'load' });
      const links = await credits.$$eval('a[href]', (as) => as.map((a) => a.href));
      const texts = await Promise.all(links.map((l) => credits.evaluate((u) => fetch(u).then((r) => (r.ok ? r.text() : '')), l)));
      const all = texts.join('\n');
      for (const needed of ['FluidR3', 'Permission is hereby granted', 'All rights reserved', 'SIL Open Font License', 'GNU General Public License'])
        check(all.includes(needed), `the credits lack "${needed}"`);
      await audit(credits, 'the credits');
      await credits.close();
    }
    ok('the credits: the game\'s terms, the sound font\'s notice, the fonts\' licences');

    // The player's game, saved, on disk, with the station known, and back.
    await click('Form2.hra', 'Form2.saveaload', 'Form2.pozice1', 'Form2.save');
    await (await visible('Form2.pozík')).type('Cesta');
    await click('Form2.saveok');
    await box('Hra byla úspěšně uložena');
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.select('#slot', 'sav.dat');
    await page.click('#download');
    const file = await downloaded(downloads);
    check(path.basename(file) === 'sav – Cesta.dat', `the download is called ${path.basename(file)}`);
    const lines = fs.readFileSync(file, 'latin1').split('\r\n');
    check(lines[STATION_KNOWN_LINE - 1] === '0', `the station's line holds "${lines[STATION_KNOWN_LINE - 1]}"`);
    lines[STATION_KNOWN_LINE - 1] = '1';
    lines[PHONE_LINE - 1] = '1';
    lines[HEALTH_LINE - 1] = '100';
    fs.writeFileSync(file, lines.join('\r\n'), 'latin1');
    const note = await uploadSave(page, file, 'sav.dat');
    check(note.startsWith('Nahráno do pozice 1 („Cesta“)'), `the upload says "${note}"`);
    await click('Form2.hra', 'Form2.saveaload', 'Form2.pozice1', 'Form2.load');
    await box('Hra byla úspěšně načtena');
    ok('a saved game with the station known, loaded from disk');

    await click('Form2.ty', 'Form2.pohleddozrcadla');
    await visible('Form2.zrcadlo');
    await audit(page, 'the home window with the mirror');
    await key('Escape');
    const phoneMenu = await page.$eval(sel('Form2.použijtelefon'), (e) => e.parentElement.closest('[data-control]').dataset.control);
    await click(phoneMenu, 'Form2.použijtelefon');
    await visible('Form2.mobil');
    await audit(page, 'the phone');
    await key('Escape');
    if (await page.$eval(sel('Form2.mobil'), (e) => !e.hidden)) await click('Form2.mobil.x');
    ok('the mirror and the phone');

    // The station, and the train to the second town.
    await click('Form2.kampůjdeš', 'Form2.nádraží');
    await box('Vstoupil jsi na nádraží');
    await click('Form2.nádraží2', 'Form2.odjetdošluknova');
    await visible('hra2');
    await page.waitForFunction((s) => document.querySelector(s).textContent === 'Jsi ve Šluknově', { timeout: 20000 }, sel('hra2.p'));
    check(await page.$eval(sel('Form2'), (e) => e.hidden), 'the home town still shown');
    await audit(page, 'the second town');
    ok('by train to the second town');


    // The fight, by keyboard: Tab and the arrows over the body, Enter and Space strike.
    await click('hra2.kampůjdeš', 'hra2.důmhrůzy', 'hra2.možnostcigi1');
    await box('Cikán zatím neví že se chceš rvát');
    await audit(page, 'the fight');
    // The body's labels in the page's own narrow lettering, whole.
    const labels = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.querySelectorAll('.condensed')].filter((e) => !e.hidden).map((e) => ({
        text: e.textContent, cut: e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight,
        shipped: document.fonts.check(`bold 15px "Fumac Narrow"`, e.textContent) &&
          [...document.fonts].some((f) => f.family.replace(/"/g, '') === 'Fumac Narrow' && f.status === 'loaded'),
      }));
    });
    check(labels.length >= 4 && labels.some((l) => l.text === 'Pravá ruka') && labels.every((l) => !l.cut && l.shipped),
      `the fight's labels: ${JSON.stringify(labels)}`);
    // The answer went, and the focus went on to the first body part.
    check(await focused() === 'hra2.hlava', `the focus went to ${await focused()}`);
    await key('Tab');
    for (let i = 0; i < 3; ++i) await key('ArrowDown');
    check(await focused() === 'hra2.rozkrok', `the arrows went to ${await focused()}`);
    await page.waitForFunction((s) => document.querySelector(s).textContent === 'Nakopnout ho do rozkroku', { timeout: 20000 }, sel('hra2.textcigi'));
    await key('Enter');
    await box('Nakopnul jsi ho přesně tak');
    await key('ArrowDown');
    check(await focused() === 'hra2.pravanoha', `Down went to ${await focused()}`);
    await key(' ');
    await box('Rychlím kopem přímo do kolene jsi ho srazil na zem.');
    await page.waitForSelector(sel('hra2.rozkrok'), { hidden: true, timeout: 20000 });
    ok('the fight in the second town');

    // Again from the saved game, by train to the second town, and into the
    // hall (the visit ends there: a way back may meet the road's dangers).
    await page.reload({ waitUntil: 'load' });
    await (await visible('Uvod.Text1')).focus();
    await page.keyboard.type('Petr');
    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('15');
    await page.keyboard.press('Enter');
    await box('Vítej v této hře!');
    await click('Form2.hra', 'Form2.saveaload', 'Form2.pozice1', 'Form2.load');
    await box('Hra byla úspěšně načtena');
    await click('Form2.kampůjdeš', 'Form2.nádraží');
    await box('Vstoupil jsi na nádraží');
    await click('Form2.nádraží2', 'Form2.odjetdošluknova');
    await page.waitForFunction((s) => document.querySelector(s).textContent === 'Jsi ve Šluknově', { timeout: 20000 }, sel('hra2.p'));
    // Karel's green panel: the focus frame shows on it (a mark of at least
    // 2 px whose colour stands out from the panel's by 4.5:1).
    await click('hra2.kampůjdeš', 'hra2.herna');
    await box('Vstoupil si do herny');
    await click('hra2.herna2', 'hra2.promluvitskarlem');
    await visible('hra2.Karel');
    await audit(page, "Karel's panel");
    await tabTo(page, 'hra2.možnost1');
    const ring = await page.$eval(sel('hra2.možnost1'), (e) => {
      const lum = (c) => {
        const [r, g, b] = c.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
          const x = +v / 255;
          return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const contrast = (a, b) => (Math.max(lum(a), lum(b)) + 0.05) / (Math.min(lum(a), lum(b)) + 0.05);
      const s = getComputedStyle(e);
      const back = s.backgroundColor;
      const marks = [];
      if (s.outlineStyle !== 'none') marks.push({ colour: s.outlineColor, width: parseFloat(s.outlineWidth) });
      for (const shadow of s.boxShadow === 'none' ? [] : s.boxShadow.split(/,(?![^(]*\))/)) {
        const lengths = shadow.match(/-?[\d.]+px/g) || [];
        marks.push({ colour: shadow.match(/rgba?\([^)]*\)/)[0], width: parseFloat(lengths[3] || '0') });
      }
      return { back, marks: marks.map((m) => ({ ...m, contrast: contrast(m.colour, back) })) };
    });
    check(ring.marks.some((m) => m.contrast >= 4.5 && m.width >= 2), `the focus on Karel's panel: ${JSON.stringify(ring)}`);
    await key('Escape');
    await page.waitForSelector(sel('hra2.Karel'), { hidden: true, timeout: 20000 });
    ok('the focus frame on a dark panel');
    check(!errors.length, 'page errors: ' + errors.join('; '));
  } catch (e) {
    console.log(`FAIL ${step}: ${e.stack}`);
    process.exitCode = 1;
  } finally {
    fs.rmSync(downloads, { recursive: true, force: true });
    await browser.close();
    server.close();
  }
}

main();
