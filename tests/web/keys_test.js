// The page answers the keyboard by the game's shared rules, as the desktop
// does: Tab in the order the controls stand and never to a covered one,
// Alt+letter and F10 for the menus, Escape on a panel, F1 and Ctrl+Q; a
// paste into a field keeps what the field may hold; the elements carry the
// names and roles a screen reader is told. Usage: node keys_test.js SITE_DIR
'use strict';

const path = require('path');
const { serve, launch, tabTo, check, sel, openPage, idle: settled, press, confirmBox } = require('./browser');


async function main() {
  const server = await serve(path.resolve(process.argv[2]));
  const browser = await launch();
  let step = 'start';
  try {
    const { page, errors } = await openPage(browser);
    const ok = (name) => { step = name; console.log('ok ' + name); };
    const idle = () => settled(page);
    const key = (k, mods) => press(page, k, mods);
    // The control with the focus, or the page's bar item ("bar:zoom").
    const focused = () => page.evaluate(() => {
      const e = document.activeElement;
      return e?.dataset?.control || (e?.closest('#bar') ? 'bar:' + e.id : '');
    });
    const box = (starts) => confirmBox(page, starts);
    // The menus the page shows down, and the highlighted item of the innermost.
    const menus = () => page.evaluate(() => ({
      open: [...document.querySelectorAll('.fw-menubar .open')].map((e) => e.dataset.control),
      hot: [...document.querySelectorAll('.fw-menubar .hot:not(.open)')].map((e) => e.dataset.control),
    }));
    // One round of Tab from where the focus is: the controls it reached, in order.
    const tabRound = async () => {
      const seen = [];
      for (let i = 0; i < 30; ++i) {
        await key('Tab');
        const now = await focused();
        if (seen.includes(now)) break;
        seen.push(now);
      }
      return seen;
    };
    const rects = (names) => page.evaluate((ns) => ns.map((n) => {
      const r = document.querySelector(`[data-control="${n}"]`).getBoundingClientRect();
      return { n, top: r.top, bottom: r.bottom, left: r.left, right: r.right };
    }), names);

    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector(sel('Uvod.Text1'), { visible: true, timeout: 30000 });

    // A paste: a line break becomes a blank, characters the save files cannot keep stay out.
    await page.focus(sel('Uvod.Text1'));
    await page.$eval(sel('Uvod.Text1'), (e) => {
      const data = new DataTransfer();
      data.setData('text/plain', 'Jan\nNovák☃');
      e.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await idle();
    const pasted = await page.$eval(sel('Uvod.Text1'), (e) => e.value);
    check(pasted === 'Jan Novák', `the paste left "${pasted}"`);
    // A paste inside the text, as into a desktop field: the caret after what
    // came in (a NUL in it dropped, not what follows), the next key typed
    // there; what has no room is cut from the paste, not from the text after it.
    const pasteAt = (text) => page.$eval(sel('Uvod.Text1'), (e, t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      e.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);
    const field = () => page.$eval(sel('Uvod.Text1'), (e) => ({ value: e.value, caret: e.selectionStart }));
    await page.$eval(sel('Uvod.Text1'), (e) => e.setSelectionRange(3, 3));
    await pasteAt('X\u0000Y');
    await idle();
    let f = await field();
    check(f.value === 'JanXY Novák' && f.caret === 5, `a paste inside the text: ${JSON.stringify(f)}`);
    await page.keyboard.type('Z');
    await idle();
    f = await field();
    check(f.value === 'JanXYZ Novák' && f.caret === 6, `typed after a paste: ${JSON.stringify(f)}`);
    await pasteAt('A'.repeat(40));
    await idle();
    f = await field();
    check(f.value === 'JanXYZ' + 'A'.repeat(20) + ' Novák' && f.caret === 26, `a paste too long: ${JSON.stringify(f)}`);
    ok('paste into the name field');

    // On a narrow screen the bar above the game takes the lines it needs:
    // nothing of it cut off or lying over the game, which still fits, also
    // when a note in the bar (here: no save in an empty slot) takes more room.
    const fitted = () => page.evaluate(async () => {
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));  // the page's layout after a resize
      const bar = document.getElementById('bar').getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      const win = document.querySelector('[data-control="Uvod"]').getBoundingClientRect();
      const cut = [...document.querySelectorAll('#bar label, #bar button')].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.top < bar.top || r.bottom > bar.bottom || r.right > bar.right || e.scrollWidth > e.clientWidth + 1;
      }).map((e) => e.id || e.textContent.trim());
      return { width: innerWidth, cut, over: bar.bottom > stage.top + 1, fits: win.left >= stage.left &&
        win.right <= stage.right && win.top >= stage.top && win.bottom <= stage.bottom };
    });
    await page.setViewport({ width: 640, height: 360 });
    await page.select('#slot', 'sav3.dat');
    await page.click('#download');
    await page.waitForFunction(() => document.getElementById('note').textContent !== '', { timeout: 20000 });
    const low = await fitted();
    await page.setViewport({ width: 360, height: 640 });
    const narrow = await fitted();
    for (const m of [low, narrow]) check(!m.cut.length && !m.over && m.fits, `the page on a small screen: ${JSON.stringify(m)}`);
    await page.setViewport({ width: 1280, height: 900 });
    await page.focus(sel('Uvod.Text1'));
    await idle();
    ok('a narrow screen');

    // Tab on the intro as in tests/scenarios/keyboard-intro.scn: down the
    // column of fields to the age, across to the entry picture, and back.
    const expectFocus = async (k, mods, want) => {
      await key(k, mods);
      const now = await focused();
      check(now === want, `${mods.concat(k).join('+')} went to ${now}, not ${want}`);
    };
    await expectFocus('Tab', [], 'Uvod.Text2');
    await expectFocus('Tab', [], 'Uvod.Image6');
    await expectFocus('Tab', ['Shift'], 'Uvod.Text2');
    // The round goes through the page's bar between the window's last
    // control and its first, never to a window's close box.
    const round = await tabRound();
    check(round.length >= 3 && round[round.length - 1] === 'Uvod.Text2', `a round of Tab: ${round}`);
    const barAt = round.indexOf('bar:zoom');
    check(barAt > 0 && round[barAt - 1] === 'Uvod.Image6' && round[barAt + 1] === 'bar:slot' &&
      round[barAt + 5].startsWith('Uvod.') && !round.includes(''), `a round of Tab through the bar: ${round}`);
    await tabTo(page, round[barAt + 5]);
    await expectFocus('Tab', ['Shift'], 'bar:upload');
    await expectFocus('Tab', [], round[barAt + 5]);
    await page.focus(sel('Uvod.Text2'));
    ok(`Tab order on the intro (${round.join(', ')})`);

    await tabTo(page, 'Uvod.Text2');
    await page.keyboard.type('15');
    await key('Enter');
    // The box's OK keeps the focus through Tab and a click on its text.
    await page.waitForSelector('dialog[open][data-box]', { timeout: 20000 });
    const onOk = () => page.evaluate(() => document.activeElement?.hasAttribute('data-box-ok'));
    await page.keyboard.press('Tab');
    check(await onOk(), 'Tab left the box\'s OK');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    check(await onOk(), 'Shift+Tab left the box\'s OK');
    await page.click('dialog[open] [data-box-text]');
    check(await onOk(), 'a click on the text took the focus from OK');
    // The box at the scale the scene is shown at ("podle okna").
    const scaled = await page.evaluate(() => {
      const scale = new DOMMatrix(getComputedStyle(document.getElementById('scene')).transform).a;
      const ok = document.querySelector('dialog[open] [data-box-ok]').getBoundingClientRect();
      const b = document.querySelector('[data-control="Uvod"]').getBoundingClientRect();
      return { scale, okHeight: ok.height, font: parseFloat(getComputedStyle(document.querySelector('dialog[open] [data-box-ok]')).fontSize), win: b.width };
    });
    check(scaled.scale > 1.1 && scaled.okHeight > 18 * scaled.scale, `the box beside the scene: ${JSON.stringify(scaled)}`);
    await box('Vítej v této hře!');
    ok('entered by keyboard; the box kept its focus');

    // F1 is the help, wherever the focus is.
    await key('F1');
    await box('Fumač se jedoduše ovládá myší');
    ok('F1');

    // The menus show the items' own keys, and a chosen item's box stands
    // alone: the menu it came from is closed first, as on the desktop.
    const helpMenu = await page.$eval(sel('Form2.ohře'), (e) => e.parentElement.closest('[data-control]').dataset.control);
    await (await page.$(sel(helpMenu))).click();
    const hints = await page.evaluate(() => [...document.querySelectorAll('.fw-item > .fw-key')]
      .filter((k) => k.textContent).map((k) => [k.parentElement.dataset.control, k.textContent]));
    check(hints.some(([c, k]) => c === 'Form2.ohře' && k === 'F1') && hints.some(([, k]) => k === 'Ctrl+Q'),
      `the keys shown in the menus: ${JSON.stringify(hints)}`);
    await (await page.$(sel('Form2.ohře'))).click();
    await page.waitForSelector('dialog[open][data-box]', { timeout: 20000 });
    const behind = await page.$$eval('.fw-menubar .open', (es) => es.map((e) => e.dataset.control));
    check(!behind.length, `menus drawn behind the box: ${behind}`);
    await box('Fumač se jedoduše ovládá myší');
    // The letter for Alt is underlined whole, a "j" too.
    const inked = await page.$$eval('.fw-menubar u', (us) => [...new Set(us.map((u) => getComputedStyle(u).textDecorationSkipInk))]);
    check(inked.join() === 'none', `the letters' underline skips ink: ${inked}`);
    ok('the menus show their keys, close before a box, underline every letter');

    // Alt+letter drops its menu down with the first item highlighted; the
    // arrows walk it; Escape takes it back up; F10 opens the first menu.
    await key('KeyK', ['Alt']);
    let m = await menus();
    check(m.open.join() === 'Form2.kampůjdeš' && m.hot.length === 1, `Alt+K: ${JSON.stringify(m)}`);
    const firstItem = m.hot[0];
    await key('ArrowDown');
    m = await menus();
    check(m.hot.length === 1 && m.hot[0] !== firstItem, `Down: ${JSON.stringify(m)}`);
    await key('Escape');
    m = await menus();
    check(!m.open.length, `Escape left ${JSON.stringify(m)}`);
    await key('F10');
    m = await menus();
    check(m.open.length === 1, `F10: ${JSON.stringify(m)}`);
    await key('F10');
    check(!(await menus()).open.length, 'F10 again left a menu down');
    // The item's letter, underlined as the model marks it, chooses it.
    const letters = await page.$$eval(`${sel('Form2.ty')} > span u`, (us) => us.map((u) => u.textContent));
    check(letters.length === 1, 'no letter marked on "Ty"');
    await key(`Key${letters[0].toUpperCase()}`, ['Alt']);
    await key('Enter');
    await page.waitForSelector(sel('Form2.zrcadlo'), { visible: true, timeout: 20000 });
    ok('Alt+letter, the arrows, Escape and F10 in the menus; Enter chose the mirror');

    // Under the mirror's panel nothing takes the focus; Escape closes the panel.
    const underPanel = (await tabRound()).filter((n) => !n.startsWith('bar:'));
    const panel = (await rects(['Form2.zrcadlo']))[0];
    const inside = await page.evaluate((names) => names.map((n) =>
      !!document.querySelector('[data-control="Form2.zrcadlo"]').contains(document.querySelector(`[data-control="${n}"]`))), underPanel);
    for (const [i, r] of (await rects(underPanel)).entries()) {
      const overlaps = r.left < panel.right && r.right > panel.left && r.top < panel.bottom && r.bottom > panel.top;
      check(inside[i] || !overlaps, `Tab reached ${r.n} under the mirror`);
    }
    check(underPanel.includes('Form2.x'), `Tab never reached the mirror's close button: ${underPanel}`);
    // A held key presses once: the repeats of an Escape held down since
    // something else leave the panel open.
    for (const k of ['Escape', 'Enter']) {
      await page.evaluate((name) => (document.activeElement || document.body).dispatchEvent(
        new KeyboardEvent('keydown', { key: name, code: name, repeat: true, bubbles: true, cancelable: true })), k);
    }
    await idle();
    check(await page.$eval(sel('Form2.zrcadlo'), (e) => getComputedStyle(e).display !== 'none' && !e.hidden),
      'a held key\'s repeat closed the mirror');
    await key('Escape');
    await page.waitForSelector(sel('Form2.zrcadlo'), { hidden: true, timeout: 20000 });
    ok(`Tab over a panel (${underPanel.join(', ')}), Escape closed it`);

    // Names and roles from the model.
    const named = await page.evaluate(() => ({
      window: document.querySelector('[data-control="Form2"]').getAttribute('aria-label'),
      role: document.querySelector('[data-control="Form2"]').getAttribute('role'),
      close: document.querySelector('[data-control="Form2.x"]').getAttribute('aria-label'),
      line: document.querySelector('[data-control="Form2.čára1"]').getAttribute('aria-hidden'),
      help: document.querySelector('[data-control="Form2.ohře"]').getAttribute('aria-keyshortcuts'),
    }));
    check(named.role === 'dialog' && named.window && named.close === 'Zavřít' && named.line === 'true' &&
      /^F1 Alt\+/.test(named.help || ''), `names and roles: ${JSON.stringify(named)}`);
    ok('names and roles from the model');

    // Ctrl+Q ends the game, by the letter the key types: on a French
    // keyboard Q lies where the US keyboard has A, and Ctrl with the key at
    // the US Q (typing A there) is no quitting.
    const cdp = await page.createCDPSession();
    const ctrlKey = async (letter, code) => {
      for (const type of ['rawKeyDown', 'keyUp']) {
        await cdp.send('Input.dispatchKeyEvent', { type, key: letter, code, modifiers: 2,
          windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) });
      }
      await idle();
    };
    await ctrlKey('a', 'KeyQ');
    check(await page.$eval('#ended', (e) => e.hidden), 'Ctrl with the key typing A ended the game');
    await ctrlKey('q', 'KeyA');
    await page.waitForSelector('#ended', { visible: true, timeout: 20000 });
    ok('Ctrl+Q, on a French keyboard too');
    check(!errors.length, 'page errors: ' + errors.join('; '));
  } catch (e) {
    console.log(`FAIL ${step}: ${e.message}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

main();
