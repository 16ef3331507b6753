// Writes the site's service worker (SITE/sw.js) from its template: the list
// of every file of the site, and a version that is the hash of all of them,
// so that any change to the site makes a new worker and a new cache.
// Usage: node make-service-worker.js TEMPLATE SITE
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [template, site] = process.argv.slice(2);
function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
const list = files(site).map((f) => path.relative(site, f).split(path.sep).join('/'))
  .filter((f) => f !== 'sw.js' && !f.endsWith('.part')).sort();
const hash = crypto.createHash('sha256');
for (const f of list) hash.update(f + '\0').update(fs.readFileSync(path.join(site, f)));
const version = hash.digest('hex').slice(0, 16);
const entries = ['./', ...list.map((f) => f.split('/').map(encodeURIComponent).join('/'))];
const text = fs.readFileSync(template, 'utf8').replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(entries, null, 1).replace(/\n */g, ' '));
const out = path.join(site, 'sw.js');
if (!fs.existsSync(out) || fs.readFileSync(out, 'utf8') !== text) fs.writeFileSync(out, text);
