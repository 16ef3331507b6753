// The page in the player's language: an English browser gets the game in
// English (the welcome, a box, a dialogue, the bar), the bar switches it to
// Czech while a panel is open, the choice is kept across a reload, and
// ?lang= asks for one over it. Usage: node language_test.js SITE_DIR
'use strict';

const path = require('path');
const { serve, launch, check, sel, openPage, confirmBox } = require('./browser');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));

async function main() {
  const server = await serve(site);
  const browser = await launch();
  let step = 'start';
  try {
    const ok = (name) => { step = name; console.log('ok ' + name); };
    const { page, errors } = await openPage(browser, ['de-DE', 'en-GB']);
    // Leaving a game in play asks first: the player agrees.
    page.on('dialog', (d) => d.accept());
    const visible = (control) => page.waitForSelector(sel(control), { visible: true, timeout: 30000 });
    const text = (control) => page.$eval(sel(control), (e) => ('value' in e ? e.value : e.textContent));
    const menu = async (...names) => { for (const n of names) await (await visible(n)).click(); };

    await page.goto(server.url, { waitUntil: 'load' });
    await visible('Uvod.Text1');
    await page.waitForFunction(() => document.getElementById('language').value === 'en', { timeout: 20000 });
    check(await page.$eval('#download', (e) => e.textContent) === 'Download the saved game', 'the bar is not in English');
    check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page is not marked English');
    ok('an English browser gets English');

    await (await visible('Uvod.Text1')).focus();
    await page.keyboard.type('Petr');
    await (await visible('Uvod.Text2')).focus();
    await page.keyboard.type('15');
    await page.keyboard.press('Enter');
    await confirmBox(page, 'Welcome to this game!');
    await visible('Form2');
    check(await text('Form2.p') === "You're at home right now. You got 300 Kč pocket money.", 'the status line is not English');
    ok('the welcome box and the status line in English');

    await menu('Form2.kampůjdeš', 'Form2.Rockclub');
    await confirmBox(page, 'You paid 20 Kč to get into the Rock Club');
    await menu('Form2.Rockclub2', 'Form2.sehnatdealera');
    await visible('Form2.text');
    await page.waitForFunction((s) => document.querySelector(s).value.startsWith('Yo, you new round here?'),
      { timeout: 20000 }, sel('Form2.text'));
    ok('a box and the dealer in English');

    // Czech from the bar, the dealer's panel open: the panel and the menus follow at once.
    await page.select('#language', 'cs');
    await page.waitForFunction((s) => document.querySelector(s).value.startsWith('Zdar, ty seš tady novej?'),
      { timeout: 20000 }, sel('Form2.text'));
    check((await text('Form2.Rockclub2')).includes('Rock Club'), 'the menu lost its caption');
    check(await page.$eval('#download', (e) => e.textContent) === 'Stáhnout uloženou hru', 'the bar stayed English');
    check(await page.evaluate(() => localStorage.getItem('fumac.language')) === 'cs', 'the choice was not kept');
    ok('switched to Czech with a panel open');

    // The choice outlives a reload; ?lang= asks over it.
    await page.reload({ waitUntil: 'load' });
    await visible('Uvod.Text1');
    await page.waitForFunction(() => document.getElementById('language').value === 'cs', { timeout: 20000 });
    await page.goto(server.url + '?lang=en', { waitUntil: 'load' });
    await visible('Uvod.Text1');
    await page.waitForFunction(() => document.getElementById('language').value === 'en', { timeout: 20000 });
    ok('the kept choice, and ?lang= over it');

    check(errors.length === 0, 'script errors: ' + errors.join('; '));
    console.log('language test passed');
  } catch (e) {
    console.error(`FAIL at ${step}: ${e.message}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

main();
