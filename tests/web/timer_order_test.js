// The web front end ticks the cross-backend timer set in the order the
// headless backend's virtual clock does. Usage: node timer_order_test.js DIR
// (DIR holds timer-order.html, its module and the page script).
'use strict';

const path = require('path');
const { serve, launch } = require('./browser');

async function main() {
  const server = await serve(path.resolve(process.argv[2]));
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(server.url + 'timer-order.html', { waitUntil: 'load' });
    await page.waitForFunction(() => window.timerOrder, { timeout: 60000 });
    const { expected, actual } = await page.evaluate(() => window.timerOrder);
    const has = (t) => expected.includes(t);
    if (!(has('victim@28') && !has('victim@35') && has('asker@4') && !has('asker@8') && has('asker-box-closed@1000')))
      throw new Error('the virtual run is not the set described: ' + expected.join(' '));
    for (let i = 0; i < Math.max(expected.length, actual.length); ++i) {
      if (expected[i] !== actual[i]) throw new Error(`tick ${i}: ${actual[i]} in the page, ${expected[i]} on the virtual clock`);
    }
    console.log(`ok ${actual.length} ticks in the same order`);
  } catch (e) {
    console.log('FAIL ' + e.message);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

main();
