// The page on phones and a tablet, in Chromium's device emulation: the
// window in use fills a phone held sideways, the bar folds into one button,
// a tap is a click, a long press shows what the pointer would (a tooltip, a
// dialogue's answer lit); entering, a save and a dialogue by taps.
// Usage: node touch_test.js SITE_DIR
'use strict';

const path = require('path');
const { KnownDevices } = require('puppeteer-core');
const { serve, launch, check, sel, idle } = require('./browser');

const phone = KnownDevices['iPhone 13'];
// Each with whether the page's bar folds there (a phone's small screen).
const DEVICES = [
  ['a phone upright', phone, true],
  ['a phone sideways', KnownDevices['iPhone 13 landscape'], true],
  ['a tablet', KnownDevices['iPad Mini landscape'], false],
];

async function main() {
  const server = await serve(path.resolve(process.argv[2]));
  const browser = await launch();
  let step = 'start';
  try {
    for (const [name, device, folds] of DEVICES) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      page.on('dialog', (d) => d.accept());
      // A Czech player's phone, as the other page tests' browser.
      await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['cs-CZ', 'cs'] }));
      await page.emulate(device);
      const ok = (what) => { step = `${name}: ${what}`; console.log('ok ' + step); };
      const tap = async (control) => {
        const el = await page.waitForSelector(sel(control), { visible: true, timeout: 30000 });
        await el.tap();
        await idle(page);
      };
      const box = async (starts) => {
        const d = await page.waitForSelector('dialog[open][data-box]', { timeout: 30000 });
        const text = await d.$eval('[data-box-text]', (e) => e.textContent);
        check(!starts || text.startsWith(starts), `box says "${text}"`);
        await (await d.$('[data-box-ok]')).tap();
        await page.waitForSelector('dialog[open][data-box]', { hidden: true, timeout: 30000 });
        await idle(page);
      };
      // How much of the stage the window in use takes, and whether it lies in it.
      const filled = (control) => page.evaluate((s) => {
        const st = document.getElementById('stage').getBoundingClientRect();
        const w = document.querySelector(s).getBoundingClientRect();
        return { w: w.width / st.width, h: w.height / st.height,
          inside: w.left >= st.left - 1 && w.right <= st.right + 1 && w.top >= st.top - 1 && w.bottom <= st.bottom + 1 };
      }, sel(control));

      await page.goto(server.url, { waitUntil: 'load' });
      await page.waitForSelector(sel('Uvod.Text1'), { visible: true, timeout: 30000 });
      // On a phone the bar is one button that opens it.
      check(await page.$eval('#zoom', (e) => !e.offsetParent) === folds, `the bar ${folds ? 'not ' : ''}folded`);
      if (folds) {
        await (await page.$('#barToggle')).tap();
        check(await page.$eval('#zoom', (e) => !!e.offsetParent), 'the bar\'s button did not open it');
        await (await page.$('#barToggle')).tap();
      }
      // The page's layout once the bar has folded again.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const intro = await filled('Uvod');
      check(intro.inside && Math.max(intro.w, intro.h) > 0.95, `the intro on ${name}: ${JSON.stringify(intro)}`);
      ok('the window in use fills the screen, the bar is one button');

      // A long press shows the tooltip; a tap enters.
      const enter = await page.$(sel('Uvod.Image6'));
      const r = await enter.boundingBox();
      const cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      await page.touchscreen.touchStart(cx, cy);
      await page.waitForSelector('#tip:not([hidden])', { timeout: 5000 });
      await page.touchscreen.touchEnd();
      const said = await page.$eval('#tip', (e) => e.textContent);
      check(said.startsWith('Do hry se dá vstoupit'), `the long press showed "${said}"`);
      check(await page.$eval(sel('Uvod'), (e) => !e.hidden), 'a long press clicked');
      await tap('Uvod.Text1');
      await page.keyboard.type('Tom');
      await tap('Uvod.Text2');
      await page.keyboard.type('18');
      await tap('Uvod.Image6');
      await box('Vítej v této hře!');
      const home = await filled('Form2');
      check(home.inside && Math.max(home.w, home.h) > 0.95, `the home window on ${name}: ${JSON.stringify(home)}`);
      ok('entered by taps; a long press showed the tooltip');

      await tap('Form2.hra');
      await tap('Form2.saveaload');
      await tap('Form2.pozice3');
      await tap('Form2.save3');
      await tap('Form2.pozík');
      await page.keyboard.type('Na cestách');
      await tap('Form2.saveok');
      await box('Hra byla úspěšně uložena');
      ok('a save by taps');

      // The dealer's dialogue: a long press on an answer lights it as the
      // pointer over it would; a tap chooses it.
      await tap('Form2.kampůjdeš');
      await tap('Form2.Rockclub');
      await box('Za vstup do rokáče');
      const dealerMenu = await page.$eval(sel('Form2.sehnatdealera'), (e) => e.parentElement.closest('[data-control]').dataset.control);
      await tap(dealerMenu);
      await tap('Form2.sehnatdealera');
      await page.waitForSelector(sel('Form2.možnost1'), { visible: true, timeout: 30000 });
      const other = await page.waitForSelector(sel('Form2.možnost2'), { visible: true, timeout: 30000 });
      const a = await other.boundingBox();
      await page.touchscreen.touchStart(a.x + a.width / 2, a.y + a.height / 2);
      await page.waitForFunction((one, two) => document.querySelector(two).style.fontSize === '14pt' &&
        document.querySelector(one).style.fontSize !== '14pt', { timeout: 5000 }, sel('Form2.možnost1'), sel('Form2.možnost2'));
      await page.touchscreen.touchEnd();
      await idle(page);
      check(await page.$eval(sel('Form2.možnost2'), (e) => !e.hidden), 'a long press chose the answer');
      // The answer taken: the dealer goes on, and the answers change.
      const answers = () => page.$$eval('[data-control^="Form2.možnost"]', (es) => es.filter((e) => !e.hidden).map((e) => e.textContent).join('|'));
      const was = await answers();
      await tap('Form2.možnost1');
      await page.waitForFunction(async (w) => [...document.querySelectorAll('[data-control^="Form2.možnost"]')]
        .filter((e) => !e.hidden).map((e) => e.textContent).join('|') !== w, { timeout: 20000 }, was);
      check(await answers() !== was, 'the tap took no answer');
      ok('a dialogue by taps, its answer lit by a long press');
      check(!errors.length, 'page errors: ' + errors.join('; '));
      await context.close();
    }
  } catch (e) {
    console.log(`FAIL ${step}: ${e.stack}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

main();
