// The page side of the web front end. It draws whatever the game's control
// model holds (the game sends each control's properties as it changes), hands
// the player's clicks, keys and menu choices back to the game, shows message
// boxes, plays sounds through Web Audio and keeps the player's files in the
// browser's storage. It knows no rule of the game.
'use strict';

(function () {
  // ---- The page's own texts ----
  // Each is marked with N_ where it stands, so that the game's extractor
  // finds it with the game's texts; "{1}" is filled in by number. The page's
  // elements with a text carry data-text, the key of their text here.
  const N_ = (czech) => czech;
  const TEXTS = {
    title: N_('Fumač'),
    size: N_('Velikost'),
    fit: N_('podle okna'),
    slot: N_('Pozice'),
    download: N_('Stáhnout uloženou hru'),
    upload: N_('Nahrát uloženou hru ze souboru…'),
    credits: N_('Autoři a licence'),
    bar: N_('Nabídka stránky'),
    loading: N_('Načítám…'),
    ended: N_('Hra skončila.'),
    again: N_('Hrát znovu'),
    close: N_('Zavřít'),
    boxTitle: N_('Fumac'),
    ok: N_('OK'),
    noSave: N_('V této pozici není uložená hra.'),
    tooLarge: N_('Soubor „{1}“ není uložená hra: je příliš velký. Pozice {2} zůstala beze změny.'),
    unreadable: N_('Soubor „{1}“ se nepodařilo přečíst. Pozice {2} zůstala beze změny.'),
    notASave: N_('Soubor „{1}“ není uložená hra: {2}. Pozice {3} zůstala beze změny.'),
    replace: N_('V pozici {1} je uložená hra „{2}“. Nahradit ji hrou ze souboru „{3}“?'),
    replaceYes: N_('Nahradit'),
    replaceNo: N_('Ponechat'),
    unchanged: N_('Pozice {1} zůstala beze změny.'),
    notSaved: N_('Soubor se nepodařilo uložit: {1}. Pozice {2} zůstala beze změny.'),
    uploaded: N_('Nahráno do pozice {1} („{2}“); načtěte ji v menu hry.'),
    uploadedUnnamed: N_('Nahráno do pozice {1} („{2}“), ale jméno pozice se nepodařilo zapsat: {3}; načtěte ji v menu hry.'),
    downloaded: N_('Staženo jako „{1}“. Hra na počítači ji načte ze své složky Data (~/.local/share/fumac/Data) pod jménem {2}; sem ji nahrajte tak, jak je.'),
    storageUnwritten: N_('Fumač: hru se nepodařilo uložit do prohlížeče'),
    failedGame: N_('Hra skončila chybou.'),
    failedLoad: N_('Hru se nepodařilo načíst.'),
    storageUnread: N_('Fumač: uložené hry se nepodařilo načíst'),
    language: N_('Jazyk'),
    noAnswer: N_('hra neodpověděla'),
    noScript: N_('Fumač se hraje v prohlížeči se zapnutým JavaScriptem a WebAssembly.'),
  };
  // In Czech until the game's catalogue is there; then in the language shown.
  let catalogueReady = false;
  function pageText(key, ...args) {
    const text = catalogueReady ? Module.ccall('fumac_shown_text', 'string', ['string'], [TEXTS[key]]) : TEXTS[key];
    return text.replace(/\{(\d)\}/g, (m, n) => String(args[n - 1] ?? ''));
  }
  function showPageTexts() {
    for (const el of document.querySelectorAll('[data-text]')) el.textContent = pageText(el.dataset.text);
  }
  showPageTexts();

  // ---- The language ----
  // The game picks it at start from what it is given: the one asked for
  // (?lang=en, or the player's choice kept in the browser), else the
  // browser's languages in order. The bar switches it while playing.
  const languageSelect = document.getElementById('language');
  function keptLanguage() {
    try { return localStorage.getItem('fumac.language') || ''; } catch (e) { return ''; }
  }
  function startArguments() {
    const asked = new URLSearchParams(location.search).get('lang') || keptLanguage();
    const wanted = ['--languages', (navigator.languages || [navigator.language || '']).join(',')];
    return asked ? ['--language', asked, ...wanted] : wanted;
  }
  // The languages the game has, each named as it calls itself, and the one shown.
  function offerLanguages(list, shown) {
    languageSelect.textContent = '';
    for (const [code, name] of list) {
      const option = document.createElement('option');
      option.value = code;
      option.textContent = name;
      languageSelect.append(option);
    }
    languageShown(shown, false);
  }
  function languageShown(code, chosen) {
    catalogueReady = true;
    languageSelect.value = code;
    document.documentElement.lang = code;
    showPageTexts();
    if (chosen) try { localStorage.setItem('fumac.language', code); } catch (e) { /* kept for this visit only */ }
  }
  languageSelect.addEventListener('change', () => call('fumac_language', languageSelect.value));

  const TWIPS = 15;  // twips per CSS pixel at 100 %
  const DATA = '/home/web_user/fumac';
  const els = new Map();    // control id -> element
  const props = new Map();  // control id -> the control's last properties
  const scene = document.getElementById('scene');
  const stage = document.getElementById('stage');
  let ended = false;
  let topZ = 1;
  let activeWindow = 0;

  // ---- Calls into the game, one at a time ----
  // A call that waits in a message box stays unfinished until the box
  // closes; what comes meanwhile waits its turn (the rest of the page takes
  // no input then anyway).
  const queue = [];
  let running = false;
  let beatQueued = false;
  // What the player does in a window with menus (the game entered) is play
  // that a reload would throw away until the next save.
  const INPUT = new Set(['fumac_click', 'fumac_double_click', 'fumac_menu_click', 'fumac_key', 'fumac_type',
    'fumac_replace', 'fumac_close_box']);
  let unsaved = false;
  function call(name, ...args) {
    if (INPUT.has(name) && [...scene.children].some((b) => b.fw && !b.hidden && b.fw.bar.children.length)) unsaved = true;
    return new Promise((resolve) => {
      queue.push({ name, args, resolve });
      pump();
    });
  }
  // A job of the page's own that must not run between a call's steps (it
  // changes the files the game reads): queued like a call.
  function job(fn) {
    return new Promise((resolve) => {
      queue.push({ fn, resolve });
      pump();
    });
  }
  // A call whose answer the game gives by FumacPage.answer.
  let answered = null;
  async function ask(name, ...args) {
    answered = null;
    await call(name, ...args);
    return answered || { error: pageText('noAnswer') };
  }
  async function pump() {
    if (running) return;
    running = true;
    while (queue.length && !ended) {
      const { name, args, fn, resolve } = queue.shift();
      if (name === 'fumac_beat') beatQueued = false;
      try {
        if (fn) await fn();
        else await Module.ccall(name, null, args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args, { async: true });
      } catch (e) {
        if (!ended) console.error(e);
      }
      resolve();
    }
    running = false;
    for (const left of queue.splice(0)) left.resolve();
  }

  // ---- Heartbeat ----
  let beatTimer = null, beatAt = Infinity;
  function arm(ms) {
    const at = performance.now() + ms;
    if (beatTimer !== null && beatAt <= at) return;
    if (beatTimer !== null) clearTimeout(beatTimer);
    beatAt = at;
    beatTimer = setTimeout(() => {
      beatTimer = null;
      beatAt = Infinity;
      if (ended || beatQueued) return;
      beatQueued = true;
      call('fumac_beat');
    }, ms);
  }

  // ---- Menu captions: the letter the model marks for Alt+letter underlined ----
  function label(el, caption, at) {
    const chars = Array.from(caption);
    el.textContent = '';
    if (at < 0 || at >= chars.length) { el.textContent = caption; return; }
    el.append(chars.slice(0, at).join(''));
    const u = document.createElement('u');
    u.textContent = chars[at];
    el.append(u, chars.slice(at + 1).join(''));
  }

  // ---- Building and updating elements ----
  const px = (twips) => Math.round(twips / TWIPS);
  function isMenu(p) { return p.kind === 'menu'; }
  function menuOf(id) { const p = props.get(id); return p && isMenu(p) ? p : null; }

  function makeWindow(p) {
    const box = document.createElement('div');
    box.className = 'fw';
    box.dataset.control = p.path;
    box.hidden = true;
    const title = document.createElement('div');
    title.className = 'fw-title';
    const text = document.createElement('span');
    const close = document.createElement('button');
    close.className = 'fw-close';
    close.type = 'button';
    close.title = pageText('close');
    close.setAttribute('aria-label', pageText('close'));
    close.textContent = '✕';
    // Out of Tab's way, as a title bar's close box is on the desktop.
    close.tabIndex = -1;
    close.addEventListener('click', () => call('fumac_close_box', p.id));
    title.append(text, close);
    const bar = document.createElement('div');
    bar.className = 'fw-menubar';
    bar.setAttribute('role', 'menubar');
    const client = document.createElement('div');
    client.className = 'fw-client';
    box.append(title, bar, client);
    box.fw = { title: text, bar, client };
    box.addEventListener('pointerdown', () => { activeWindow = p.id; raise(box); }, true);
    box.addEventListener('focusin', () => { activeWindow = p.id; });
    attachPointer(client);
    scene.append(box);
    return box;
  }

  function makeMenu(p) {
    const parent = props.get(p.parent);
    const el = document.createElement('div');
    el.dataset.control = p.path;
    el.dataset.id = p.id;
    el.className = parent && parent.kind === 'window' ? 'fw-top' : 'fw-item';
    el.setAttribute('role', 'menuitem');
    const text = document.createElement('span');
    const keys = document.createElement('span');
    keys.className = 'fw-key';
    keys.setAttribute('aria-hidden', 'true');
    const popup = document.createElement('div');
    popup.className = 'fw-popup';
    popup.setAttribute('role', 'menu');
    el.append(text, keys, popup);
    el.menu = { text, keys, popup };
    el.addEventListener('click', (e) => {
      e.stopPropagation();
      if (e.target.closest('[data-control]') !== el) return;
      call('fumac_menu_click', p.id);
    });
    el.addEventListener('mouseenter', () => {
      if ((menusDown.get(p.window) || []).length) call('fumac_menu_point', p.id);
    });
    return el;
  }

  function makeControl(p) {
    let el;
    switch (p.kind) {
      case 'textfield':
        el = document.createElement(p.multiline ? 'textarea' : 'input');
        if (!p.multiline) el.type = 'text';
        el.spellcheck = false;
        el.autocomplete = 'off';
        attachTyping(el, p.id);
        break;
      case 'button':
        el = document.createElement('button');
        el.type = 'button';
        el.addEventListener('click', () => call('fumac_click', p.id));
        break;
      case 'frame':
        el = document.createElement('div');
        el.legend = document.createElement('span');
        el.legend.className = 'legend';
        el.append(el.legend);
        break;
      default:
        el = document.createElement('div');
    }
    el.dataset.control = p.path;
    el.dataset.id = p.id;
    return el;
  }

  function container(parentId) {
    const el = els.get(parentId);
    if (!el) return null;
    if (el.fw) return el.fw.client;
    if (el.menu) return el.menu.popup;
    return el;
  }

  function control(p) {
    const old = props.get(p.id);
    props.set(p.id, p);
    let el = els.get(p.id);
    if (!el) {
      el = p.kind === 'window' ? makeWindow(p) : isMenu(p) ? makeMenu(p) : makeControl(p);
      els.set(p.id, el);
      if (p.kind !== 'window') {
        const into = isMenu(p) && props.get(p.parent)?.kind === 'window' ? els.get(p.parent)?.fw.bar : container(p.parent);
        if (into) into.append(el);
      }
    }
    if (p.kind === 'window') return applyWindow(el, p, old);
    if (isMenu(p)) return applyMenu(el, p);
    applyControl(el, p, old);
  }

  function applyWindow(box, p, old) {
    box.fw.title.textContent = p.caption;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-label', p.label || p.caption);
    box.fw.client.style.width = px(p.w) + 'px';
    box.fw.client.style.height = px(p.h) + 'px';
    box.fw.client.style.background = p.back || '';
    box.style.setProperty('--x', px(p.x));
    box.style.setProperty('--y', px(p.y));
    const wasShown = !box.hidden;
    box.hidden = !p.visible;
    box.classList.toggle('disabled', !p.enabled);
    box.inert = !p.enabled;
    if (p.visible !== wasShown || !old) {
      if (p.visible) { raise(box); activeWindow = p.id; }
      layout();
    }
  }

  function applyMenu(el, p) {
    el.hidden = !p.visible;
    el.setAttribute('aria-disabled', String(!p.enabled));
    el.classList.toggle('checked', p.checked);
    if (p.checked) el.setAttribute('aria-checked', 'true'); else el.removeAttribute('aria-checked');
    el.title = p.tooltip;
    label(el.menu.text, p.caption, p.mark);
    // The item's own key stands beside its caption, as in a desktop menu.
    el.menu.keys.textContent = el.className === 'fw-item' ? p.shortcut || '' : '';
    const keys = [p.shortcut, p.mark >= 0 ? 'Alt+' + Array.from(p.caption)[p.mark].toUpperCase() : ''].filter((k) => k);
    if (keys.length) el.setAttribute('aria-keyshortcuts', keys.join(' ')); else el.removeAttribute('aria-keyshortcuts');
  }

  // What a screen reader is told: the model's role and name for the control.
  const ROLES = { dialog: 'dialog', group: 'group', button: 'button', img: 'img' };
  function applyAccessible(el, p) {
    const native = (p.role === 'button' && el.tagName === 'BUTTON') || p.role === 'textbox';
    // A picture with no name is only to look at: no image a reader announces.
    const role = p.role === 'img' && !p.label ? '' : ROLES[p.role];
    if (role && !native) el.setAttribute('role', role); else el.removeAttribute('role');
    if (p.role === '') el.setAttribute('aria-hidden', 'true'); else el.removeAttribute('aria-hidden');
    // A label says its caption itself; anything else by the model's name.
    if (p.label && (p.role !== 'text' || p.label !== p.caption)) el.setAttribute('aria-label', p.label);
    else el.removeAttribute('aria-label');
    // A status line: what it says is spoken as it changes.
    if (p.announced) { el.setAttribute('role', 'status'); el.setAttribute('aria-live', 'polite'); }
  }

  function applyControl(el, p, old) {
    const s = el.style;
    const left = px(p.x), top = px(p.y);
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = (px(p.x + p.w) - left) + 'px';
    s.height = (px(p.y + p.h) - top) + 'px';
    s.fontSize = p.size + 'pt';
    s.fontWeight = p.bold ? 'bold' : 'normal';
    s.fontStyle = p.italic ? 'italic' : 'normal';
    el.className = 'k-' + p.kind + (p.border ? ' k-border' : '') + (p.condensed ? ' condensed' : '') +
      (p.enabled ? '' : ' disabled') + (p.clickable ? ' clickable' : '');
    s.background = p.kind === 'line' ? (p.back || '#000') : (p.back || '');
    if (p.kind === 'picture' && p.picture) s.backgroundImage = `url("pictures/${encodeURIComponent(p.picture)}.svg")`;
    else if (p.kind === 'picture') s.backgroundImage = '';
    if (p.kind === 'picture' && p.back) s.backgroundColor = p.back;
    s.color = p.fore || '';
    // Labels and fields are aligned as the game says; a button's caption
    // stands in its middle, as on the desktop.
    s.textAlign = p.kind === 'label' || p.kind === 'textfield' ? p.align : '';
    el.title = p.tooltip;
    el.hidden = !p.visible;
    switch (p.kind) {
      case 'label': el.textContent = p.caption; break;
      case 'button': el.textContent = p.caption; el.disabled = !p.enabled; break;
      case 'frame': el.legend.textContent = p.caption; el.legend.style.display = p.caption ? '' : 'none'; break;
      case 'textfield':
        el.readOnly = p.readOnly;
        el.disabled = !p.enabled;
        if (p.maxLength > 0) el.maxLength = p.maxLength; else el.removeAttribute('maxlength');
        if (el.value !== p.caption) {
          el.value = p.caption;
          if (p.readOnly && el.setSelectionRange) el.setSelectionRange(0, 0);
        }
        break;
    }
    applyAccessible(el, p);
    // The game moves the focus by its own rules: the browser's Tab never comes here.
    el.tabIndex = -1;
    if (old && old.visible && !p.visible && el.contains(document.activeElement)) document.activeElement.blur();
  }

  function children(parentId, ids) {
    const into = container(parentId);
    if (!into) return;
    const p = props.get(parentId);
    const bar = p && p.kind === 'window' ? els.get(parentId).fw.bar : null;
    for (const id of ids) {
      const el = els.get(id);
      if (!el) continue;
      if (el.menu) (bar && props.get(id).parent === parentId ? bar : into).append(el);
      else into.append(el);
    }
  }

  // The control the game gives the focus; the page's own focus calls are no
  // player's click into a field.
  let modelFocus = 0, ownFocus = false;
  function focusElement(el) {
    ownFocus = true;
    try { el.focus({ preventScroll: true }); } finally { ownFocus = false; }
  }
  function blur(id) {
    if (modelFocus === id) modelFocus = 0;
    const el = els.get(id);
    if (el && document.activeElement === el) el.blur();
  }
  function focus(id, selectAll) {
    modelFocus = id;
    const el = els.get(id);
    if (!el || !el.focus) return;
    if (document.activeElement === el && !selectAll) return;  // a click put the caret there
    focusElement(el);
    if (el.setSelectionRange) {
      if (selectAll) el.select();
      else el.setSelectionRange(el.value.length, el.value.length);
    }
  }

  function setText(id, text, caret) {
    const el = els.get(id);
    if (!el || !('value' in el)) return;
    if (el.value !== text) el.value = text;
    if (caret >= 0 && el.setSelectionRange) el.setSelectionRange(caret, caret);
  }

  function raise(box) { box.style.zIndex = String(++topZ); }

  // ---- The scene: every shown window where the model puts it, scaled as one ----
  const zoomSelect = document.getElementById('zoom');
  function zoomSetting() {
    try { return localStorage.getItem('fumac.zoom') || 'fit'; } catch (e) { return 'fit'; }
  }
  zoomSelect.value = zoomSetting();
  zoomSelect.addEventListener('change', () => {
    try { localStorage.setItem('fumac.zoom', zoomSelect.value); } catch (e) { /* kept for this visit only */ }
    layout();
  });
  function layout() {
    const shown = [...scene.children].filter((b) => b.fw && !b.hidden);
    if (!shown.length) return;
    let minX = Infinity, minY = Infinity;
    for (const b of shown) {
      minX = Math.min(minX, +b.style.getPropertyValue('--x'));
      minY = Math.min(minY, +b.style.getPropertyValue('--y'));
    }
    let w = 0, h = 0;
    for (const b of shown) {
      const x = +b.style.getPropertyValue('--x') - minX, y = +b.style.getPropertyValue('--y') - minY;
      b.style.left = x + 'px';
      b.style.top = y + 'px';
      w = Math.max(w, x + b.offsetWidth);
      h = Math.max(h, y + b.offsetHeight);
    }
    const setting = zoomSelect.value;
    const room = { w: stage.clientWidth - 16, h: stage.clientHeight - 16 };
    // On a small screen (a phone) the window in use fills it; the others
    // lie around it, reached by panning.
    const active = els.get(currentWindow());
    const small = setting === 'fit' && active && !active.hidden && (stage.clientWidth < 760 || stage.clientHeight < 520);
    if (small) {
      const aw = active.offsetWidth, ah = active.offsetHeight;
      const factor = Math.min((stage.clientWidth - 4) / aw, (stage.clientHeight - 4) / ah);
      const ax = +active.style.getPropertyValue('--x') - minX, ay = +active.style.getPropertyValue('--y') - minY;
      scene.style.transform = `scale(${factor})`;
      scene.style.left = ((stage.clientWidth - aw * factor) / 2 - ax * factor) + 'px';
      scene.style.top = ((stage.clientHeight - ah * factor) / 2 - ay * factor) + 'px';
      scene.style.width = w + 'px';
      scene.style.height = h + 'px';
      document.documentElement.style.setProperty('--scene-zoom', String(Math.min(factor, 1.5)));
      return;
    }
    const factor = setting === 'fit' ? Math.max(0.25, Math.min(room.w / w, room.h / h)) : +setting;
    scene.style.transform = factor === 1 ? '' : `scale(${factor})`;
    // The message boxes at the scene's scale.
    document.documentElement.style.setProperty('--scene-zoom', String(factor));
    scene.style.left = Math.max(8, (stage.clientWidth - w * factor) / 2) + 'px';
    scene.style.top = Math.max(8, (stage.clientHeight - h * factor) / 2) + 'px';
    scene.style.width = w + 'px';
    scene.style.height = h + 'px';
  }
  // The stage changes with the browser window and with the bar above it
  // (a note there may take a line of its own on a narrow screen).
  new ResizeObserver(() => layout()).observe(stage);

  // ---- The bar on a small screen: one button that opens it ----
  const barToggle = document.getElementById('barToggle');
  barToggle.addEventListener('click', () => {
    const open = document.getElementById('bar').classList.toggle('open');
    barToggle.setAttribute('aria-expanded', String(open));
  });

  // ---- Touch: a tap is a click (the browser's own), a long press shows
  // what the pointer's tooltip would, and over a control that answers the
  // pointer (a dialogue's answer) what the pointer over it would show ----
  const tip = document.getElementById('tip');
  let press = null, tipTimer = 0;
  function hideTip() { tip.hidden = true; clearTimeout(tipTimer); }
  document.addEventListener('touchstart', (e) => {
    hideTip();
    const el = e.target.closest && e.target.closest('[data-control]');
    const t = e.touches[0];
    if (!el || e.touches.length !== 1) { press = null; return; }
    const p = props.get(+el.dataset.id);
    press = { el, x: t.clientX, y: t.clientY, long: false, timer: setTimeout(() => {
      if (!press) return;
      press.long = true;
      if (p && p.hover) call('fumac_hover', p.id);
      const text = el.title;
      if (text) {
        tip.textContent = text;
        tip.hidden = false;
        tip.style.left = Math.max(4, Math.min(innerWidth - tip.offsetWidth - 4, press.x - tip.offsetWidth / 2)) + 'px';
        tip.style.top = Math.max(4, press.y - tip.offsetHeight - 24) + 'px';
        tipTimer = setTimeout(hideTip, 4000);
      }
    }, 500) };
  }, { passive: true });
  document.addEventListener('touchmove', (e) => {
    const t = e.touches[0];
    if (press && Math.hypot(t.clientX - press.x, t.clientY - press.y) > 10) { clearTimeout(press.timer); press = null; }
  }, { passive: true });
  document.addEventListener('touchend', (e) => {
    if (!press) return;
    clearTimeout(press.timer);
    // A long press is no click.
    if (press.long && e.cancelable) e.preventDefault();
    press = null;
  });
  document.addEventListener('contextmenu', (e) => { if (press && press.long) e.preventDefault(); });

  // ---- Pointer ----
  function controlAt(target) {
    const el = target.closest && target.closest('.fw-client [data-control]');
    return el ? +el.dataset.id : 0;
  }
  function attachPointer(client) {
    let pressed = 0, hoverPending = 0;
    client.addEventListener('mousedown', (e) => {
      pressed = e.button === 0 ? controlAt(e.target) : 0;
      const p = props.get(controlAt(e.target));
      // Only a field the player types into takes the focus by a click, as
      // on the desktop; anything else leaves it where the game has it.
      if (!p || p.kind !== 'textfield' || p.readOnly) e.preventDefault();
    });
    client.addEventListener('mouseup', (e) => {
      const id = controlAt(e.target);
      const p = props.get(id);
      // The release that ends a double click is no click (a finger's taps
      // each are one); buttons click by themselves.
      const single = e.detail < 2 || (e.sourceCapabilities && e.sourceCapabilities.firesTouchEvents);
      if (e.button === 0 && id && id === pressed && single && p && p.kind !== 'button') call('fumac_click', id);
      pressed = 0;
    });
    client.addEventListener('dblclick', (e) => {
      const id = controlAt(e.target);
      if (id) call('fumac_double_click', id);
    });
    client.addEventListener('mousemove', (e) => {
      const id = controlAt(e.target);
      const p = props.get(id);
      if (!p || !p.hover || hoverPending) return;
      hoverPending = requestAnimationFrame(() => { hoverPending = 0; call('fumac_hover', id); });
    });
  }

  // ---- Typing: every character goes through the game's own input rules ----
  function attachTyping(el, id) {
    el.addEventListener('focus', () => {
      if (ownFocus) return;
      const p = props.get(id);
      if (p && !p.readOnly) call('fumac_focus', id);
    });
    el.addEventListener('keydown', (e) => {
      if (e.isComposing || e.ctrlKey || e.metaKey || (e.altKey && !e.getModifierState('AltGraph'))) return;
      const p = props.get(id);
      if (!p || p.readOnly) return;
      let ch = 0;
      if (e.key === 'Enter') ch = p.multiline ? 10 : 13;
      else if (e.key === 'Backspace') ch = 8;
      else if ([...e.key].length === 1) ch = e.key.codePointAt(0);
      if (!ch) return;  // arrows, Delete, Tab: the browser's
      e.preventDefault();
      call('fumac_type', id, ch, el.selectionStart ?? el.value.length, el.selectionEnd ?? el.value.length);
    });
    // A paste goes in at the caret as into a desktop field: what the field
    // has no room for is cut from the pasted text, never from what follows
    // the caret; line breaks come to the game as they are (the browser's own
    // paste would drop them), a NUL cannot (the text travels as a C string).
    el.addEventListener('paste', (e) => {
      e.preventDefault();
      let text = ((e.clipboardData || window.clipboardData).getData('text') || '').replace(/\0/g, '');
      const s = el.selectionStart ?? el.value.length, t = el.selectionEnd ?? el.value.length;
      const room = el.maxLength > 0 ? Math.max(0, el.maxLength - (el.value.length - (t - s))) : Infinity;
      if (text.length > room) text = text.slice(0, room);
      call('fumac_replace', id, el.value.slice(0, s) + text + el.value.slice(t), s + text.length);
    });
    // Delete, cut, a drop, an input method: the field keeps what it may hold.
    el.addEventListener('input', () => call('fumac_replace', id, el.value, el.selectionStart ?? el.value.length));
  }

  // ---- Menus: drawn as the game holds them down ----
  // The keys and the pointer walk the same open menus in the model; the
  // page shows them.
  const menusDown = new Map();  // window id -> ids of its open menus, the top-level one first
  function itemsOf(id) {
    const into = els.get(id)?.menu?.popup;
    return into ? [...into.children].filter((e) => e.menu) : [];
  }
  function menus(windowId, open, highlight) {
    menusDown.set(windowId, open);
    const box = els.get(windowId);
    if (!box) return;
    box.fw.bar.querySelectorAll('.open, .hot').forEach((e) => e.classList.remove('open', 'hot'));
    for (const id of open) {
      const el = els.get(id);
      if (!el) continue;
      el.classList.add('open', 'hot');
      for (const item of itemsOf(id)) item.classList.toggle('sub', itemsOf(+item.dataset.id).length > 0);
    }
    els.get(highlight)?.classList.add('hot');
  }
  document.addEventListener('mousedown', (e) => {
    if (e.target.closest('.fw-menubar')) return;
    for (const [windowId, open] of menusDown) if (open.length) call('fumac_menus_close', windowId);
  });
  function currentWindow() {
    const box = els.get(activeWindow);
    if (box && !box.hidden) return activeWindow;
    const shown = [...scene.children].filter((b) => b.fw && !b.hidden);
    shown.sort((a, b) => +b.style.zIndex - +a.style.zIndex);
    return shown.length ? [...els.entries()].find(([, e]) => e === shown[0])[0] : 0;
  }

  // ---- Keys: the game's keyboard rules, shared with the desktop ----
  // Tab, Escape, F1, F10, Alt+letter, the menu items' own keys (Ctrl+Q),
  // and everything while a menu is down go to the game's routing; Enter,
  // Space and the arrows too, except in a field the player types into,
  // where they type (Enter as the field's default action) or move the caret.
  const NAMED = new Set(['Tab', 'Escape', 'F1', 'F10']);
  const MOVES = new Set(['Enter', ' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);
  // The letter as the game reads it (platform/web/web_keys.cpp): the one the
  // key types in the player's layout (Ctrl+Q is the key marked Q on an
  // AZERTY keyboard too), else the key's place (Alt+ě is Alt+2).
  function keyText(e) {
    const typed = /^[a-z0-9]$/i.test(e.key) ? e.key.toUpperCase() : null;
    const letter = typed || (/^Key[A-Z]$|^Digit[0-9]$/.test(e.code) ? e.code.slice(-1) : null);
    return letter && (e.ctrlKey || e.altKey) ? (e.ctrlKey ? 'Ctrl+' : 'Alt+') + letter : null;
  }
  function shortcutOf(windowId, text) {
    for (const p of props.values()) if (p.kind === 'menu' && p.window === windowId && p.shortcut === text) return true;
    return false;
  }
  function forGame(e, windowId) {
    if ((menusDown.get(windowId) || []).length) return !['Shift', 'Control', 'Alt', 'Meta'].includes(e.key);
    if (e.metaKey || e.getModifierState('AltGraph')) return false;
    const focused = props.get(+document.activeElement?.dataset?.id);
    const typing = focused && focused.kind === 'textfield' && !focused.readOnly && focused.enabled;
    if (NAMED.has(e.key)) return true;
    const text = keyText(e);
    if (text && e.altKey && !e.ctrlKey) return true;
    if (text && e.ctrlKey && !e.altKey) return shortcutOf(windowId, text);
    if (MOVES.has(e.key) && !e.ctrlKey && !e.altKey) return !typing;
    return false;
  }
  // A held Enter, Space or Escape presses once, as on the desktop: its
  // repeats would buy again and again, or close a box not yet read. Space
  // still repeats in a field being typed in.
  window.addEventListener('keydown', (e) => {
    if (!e.repeat || !['Enter', ' ', 'Escape'].includes(e.key)) return;
    const here = document.activeElement;
    if (e.key === ' ' && here && here.matches('input:not([readonly]), textarea:not([readonly])')) return;
    e.preventDefault();
    e.stopImmediatePropagation();
  }, true);
  // The page's bar and the game are one round of Tab: past the bar's last
  // control (before its first) the game's own order goes on, and past the
  // game's last control (before its first) the bar comes.
  const bar = document.getElementById('bar');
  function barItems() {
    return [...bar.querySelectorAll('select, button, a[href]')].filter((e) => !e.disabled && !e.hidden && e.offsetParent);
  }
  function leaveGame(forward) {
    const items = barItems();
    const to = forward ? items[0] : items[items.length - 1];
    if (to) to.focus();
  }
  async function enterGame(e) {
    const win = currentWindow();
    if (!win) return;
    document.activeElement.blur();
    await call('fumac_key', win, 'Tab', 'Tab', (e.shiftKey ? 1 : 0) | 8);
    const el = els.get(modelFocus);
    if (!document.activeElement || document.activeElement === document.body) {
      if (el && el.focus) focusElement(el);
    }
  }
  bar.addEventListener('keydown', (e) => {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey || ended || boxes.size) return;
    const items = barItems();
    if (document.activeElement !== (e.shiftKey ? items[0] : items[items.length - 1])) return;
    e.preventDefault();
    enterGame(e);
  });
  let spaceTaken = false;
  document.addEventListener('keydown', (e) => {
    if (ended || boxes.size || e.isComposing) return;
    const here = document.activeElement;
    // The page's own bar (zoom, saves on disk) keeps the browser's keys.
    if (here && here !== document.body && !here.closest('.fw')) return;
    const win = currentWindow();
    if (!win || !forGame(e, win)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    spaceTaken = e.key === ' ';
    const mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    call('fumac_key', win, e.key, e.code, mods);
  }, true);
  // A button with the focus would press itself on Space's release as well.
  document.addEventListener('keyup', (e) => {
    if (e.key === ' ' && spaceTaken) { e.preventDefault(); spaceTaken = false; }
  }, true);

  // ---- Message boxes: modal, the game's timers going on meanwhile ----
  const boxes = new Map();  // id -> {dialog, waiters}
  let nextBox = 1;
  function openBox(text) {
    const id = nextBox++;
    const d = document.createElement('dialog');
    d.setAttribute('data-box', '');
    const title = document.createElement('div');
    title.className = 'box-title';
    title.textContent = pageText('boxTitle');
    title.id = `box${id}-title`;
    const p = document.createElement('p');
    p.setAttribute('data-box-text', '');
    p.textContent = text;
    p.id = `box${id}-text`;
    d.setAttribute('aria-labelledby', title.id);
    d.setAttribute('aria-describedby', p.id);
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.setAttribute('data-box-ok', '');
    ok.textContent = pageText('ok');
    buttons.append(ok);
    d.append(title, p, buttons);
    const entry = { dialog: d, waiters: [], focusBack: document.activeElement };
    boxes.set(id, entry);
    const close = () => closeBox(id);
    ok.addEventListener('click', close);
    d.addEventListener('cancel', (e) => { e.preventDefault(); close(); });
    // As in the desktop's box, OK keeps the focus: Tab stays on it, and a
    // click on the text or beside the box does not take it away (the box
    // would hear no Enter then).
    d.addEventListener('keydown', (e) => {
      if (e.key === 'Tab') { e.preventDefault(); ok.focus(); }
    });
    d.addEventListener('mousedown', (e) => { if (e.target !== ok) e.preventDefault(); });
    document.body.append(d);
    d.showModal();
    ok.focus();
    return id;
  }
  function closeBox(id) {
    const entry = boxes.get(id);
    if (!entry) return;
    boxes.delete(id);
    entry.dialog.close();
    entry.dialog.remove();
    // The focus goes back where the game has it (a handler may have moved it meanwhile).
    const back = els.get(modelFocus) || entry.focusBack;
    if (!boxes.size && back && back.focus && document.contains(back)) focusElement(back);
    entry.waiters.forEach((w) => w());
  }
  // The page's own question (about the player's files, not the game's): a
  // box like the game's with two answers; Escape is the second. Resolves to
  // whether the first was chosen.
  function question(text, yes, no) {
    return new Promise((resolve) => {
      const d = document.createElement('dialog');
      d.setAttribute('data-box', '');
      d.setAttribute('data-question', '');
      const title = document.createElement('div');
      title.className = 'box-title';
      title.id = 'question-title';
      title.textContent = pageText('boxTitle');
      const p = document.createElement('p');
      p.setAttribute('data-box-text', '');
      p.id = 'question-text';
      p.textContent = text;
      d.setAttribute('aria-labelledby', title.id);
      d.setAttribute('aria-describedby', p.id);
      const buttons = document.createElement('div');
      buttons.className = 'box-buttons';
      const answer = (caption, value) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = caption;
        b.addEventListener('click', () => { d.close(); d.remove(); resolve(value); });
        buttons.append(b);
        return b;
      };
      const first = answer(yes, true);
      answer(no, false);
      d.addEventListener('cancel', (e) => { e.preventDefault(); d.close(); d.remove(); resolve(false); });
      d.append(title, p, buttons);
      document.body.append(d);
      d.showModal();
      first.focus();
    });
  }
  function boxOpen(id) { return boxes.has(id); }
  function waitBox(id, ms) {
    return new Promise((resolve) => {
      const entry = boxes.get(id);
      if (!entry || ended) return resolve();
      const t = setTimeout(done, ms);
      entry.waiters.push(done);
      function done() { clearTimeout(t); resolve(); }
    });
  }

  // ---- Sound: Web Audio, by the desktop game's rules ----
  // A fresh source for every play; a new sound stops the one playing at
  // once; music on its own channel, looping, at 0.45. Browsers let a page
  // make sound only after the player's first click or key: the music that
  // should be playing by then starts then.
  const audio = { ctx: null, buffers: new Map(), sound: null, soundToken: 0, music: null, musicFile: null, musicToken: 0, gain: null };
  const started = [];  // every sound and piece that reached Web Audio
  // The site carries every sound and piece as Opus (made from the game's
  // WAVs when the site is built), which the browser decodes itself.
  function decode(bytes) {
    return audio.ctx.decodeAudioData(bytes);
  }
  function buffer(folder, file) {
    const key = folder + '/' + file;
    if (!audio.buffers.has(key)) {
      const opus = file.replace(/\.wav$/i, '') + '.opus';
      audio.buffers.set(key, fetch(folder + '/' + opus.split('/').map(encodeURIComponent).join('/'))
        .then((r) => (r.ok ? r.arrayBuffer() : null))
        .then((b) => (b ? decode(b) : null))
        .catch(() => null));
    }
    return audio.buffers.get(key);
  }
  function unlock() {
    if (audio.ctx || ended) return;
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    audio.ctx = new Ctx();
    audio.ctx.resume();
    audio.gain = audio.ctx.createGain();
    audio.gain.gain.value = 0.45;
    audio.gain.connect(audio.ctx.destination);
    if (audio.musicFile) startMusic(audio.musicFile);
    else setTimeout(rest, 0);
  }
  // With nothing to play the context is put to sleep: a running one keeps
  // the audio thread busy for silence.
  function rest() {
    if (audio.ctx && !audio.sound && !audio.music && audio.ctx.state === 'running') audio.ctx.suspend();
  }
  function wake() {
    if (audio.ctx && audio.ctx.state !== 'running') audio.ctx.resume();
  }
  document.addEventListener('pointerdown', unlock, true);
  document.addEventListener('keydown', unlock, true);
  function playSound(file) {
    const token = ++audio.soundToken;
    if (audio.sound) { try { audio.sound.stop(); } catch (e) { /* already over */ } audio.sound = null; }
    if (!audio.ctx) return;
    buffer('sounds', file).then((buf) => {
      if (!buf || token !== audio.soundToken || ended) return;
      const src = audio.ctx.createBufferSource();
      src.buffer = buf;
      src.connect(audio.ctx.destination);
      src.onended = () => {
        if (audio.sound === src) audio.sound = null;
        rest();
      };
      wake();
      src.start();
      audio.sound = src;
      started.push({ kind: 'sound', file, at: Math.round(performance.now()) });
    });
  }
  function startMusic(file) {
    const token = ++audio.musicToken;
    if (audio.music) { try { audio.music.stop(); } catch (e) { /* already over */ } audio.music = null; }
    if (!audio.ctx) return;
    buffer('music', file).then((buf) => {
      if (!buf || token !== audio.musicToken || ended || audio.musicFile !== file) return;
      const src = audio.ctx.createBufferSource();
      src.buffer = buf;
      src.loop = true;
      src.connect(audio.gain);
      wake();
      src.start();
      audio.music = src;
      started.push({ kind: 'music', file, at: Math.round(performance.now()), gain: audio.gain.gain.value });
    });
  }
  function playMusic(file) { audio.musicFile = file; startMusic(file); }
  function stopMusic() {
    audio.musicFile = null;
    ++audio.musicToken;
    if (audio.music) { try { audio.music.stop(); } catch (e) { /* already over */ } audio.music = null; }
    rest();
  }

  // ---- Clock and regional formats: the browser's ----
  function dateText(ms, withDate, withTime) {
    const d = new Date(ms);
    const parts = [];
    if (withDate) parts.push(d.toLocaleDateString(undefined, { day: 'numeric', month: 'numeric', year: 'numeric' }));
    if (withTime) parts.push(d.toLocaleTimeString(undefined, { hour: 'numeric', minute: '2-digit', second: '2-digit' }));
    return parts.join(' ');
  }

  // ---- The player's files in the browser's storage ----
  // Resolves to the storage's error, or null once everything is written.
  function persist() {
    return new Promise((resolve) => {
      try { FS.syncfs(false, (err) => resolve(err || null)); } catch (e) { resolve(e); }
    });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden') return;
    persist().then((err) => { if (err) console.warn(pageText('storageUnwritten'), err); });
  });
  // The browser asks before a reload or a closed tab throws away play since
  // the last save.
  window.addEventListener('beforeunload', (e) => {
    if (!unsaved || ended) return;
    e.preventDefault();
    e.returnValue = '';
  });
  const note = document.getElementById('note');
  function say(text) { note.textContent = text; }
  const slotSelect = document.getElementById('slot');
  const slotText = () => slotSelect.selectedOptions[0].text;

  // Other tabs of the game: each tells the rest which files it wrote, and
  // they take those in (unless they changed the same file themselves and
  // have not written it yet: theirs is the newer play), so that a tab shows
  // the slots' names and loads the saves as they are now.
  const tabs = 'BroadcastChannel' in window ? new BroadcastChannel('fumac-files') : null;
  function ownChange(path) {
    try { return synced.get(path) !== FS.stat(path).mtime.getTime(); } catch (e) { return synced.has(path); }
  }
  function pull(changed) {
    const wanted = (p) => typeof p === 'string' && p.startsWith(DATA + '/Data/') && !p.includes('.tmp');
    const create = (changed.create || []).filter(wanted), remove = (changed.remove || []).filter(wanted);
    if (!create.length && !remove.length) return Promise.resolve(false);
    return new Promise((resolve) => {
      IDBFS.getDB(DATA, (err, db) => {
        if (err) return resolve(false);
        let tx;
        try { tx = db.transaction([IDBFS.DB_STORE_NAME], 'readonly'); } catch (e) { return resolve(false); }
        const store = tx.objectStore(IDBFS.DB_STORE_NAME);
        const entries = new Map();
        for (const p of create) IDBFS.loadRemoteEntry(store, p, (e2, entry) => { if (!e2 && entry) entries.set(p, entry); });
        tx.onerror = tx.onabort = () => resolve(false);
        tx.oncomplete = () => {
          let taken = false;
          for (const [p, entry] of entries) {
            if (ownChange(p)) continue;
            IDBFS.storeLocalEntry(p, entry, (e3) => {
              if (e3) return;
              synced.set(p, time(entry));
              taken = true;
            });
          }
          for (const p of remove) {
            if (ownChange(p)) continue;
            try { FS.unlink(p); synced.delete(p); taken = true; } catch (e) { /* not here */ }
          }
          resolve(taken);
        };
      });
    });
  }
  if (tabs) {
    tabs.onmessage = (e) => {
      if (!gameStarted || ended) return;
      job(() => pull(e.data || {})).then(() => call('fumac_files_changed'));
    };
  }
  function wrote(create, remove) {
    if (create.concat(remove).some((p) => /\/Data\/(sav\d?|loa)\.dat$/.test(p))) unsaved = false;
    if (tabs) tabs.postMessage({ create, remove });
  }

  // A slot's save, downloaded under a name that carries the slot's name:
  // the desktop game takes it as the slot's file (sav.dat, sav2.dat,
  // sav3.dat) in its Data folder, and this page takes the name back.
  const FILE_NAME = /^(sav[23]?) – (.+?)(?: ?\(\d+\))?\.dat$/i;
  function fileNameOf(slotFile, name) {
    const safe = name.replace(/[\\/:*?\u0022<>|\x00-\x1f]/g, '_').trim();
    return safe ? `${slotFile.replace(/\.dat$/, '')} – ${safe}.dat` : slotFile;
  }
  document.getElementById('download').addEventListener('click', async () => {
    const slotFile = slotSelect.value;
    let bytes;
    try { bytes = FS.readFile(`${DATA}/Data/${slotFile}`); } catch (e) { say(pageText('noSave')); return; }
    const name = (await ask('fumac_slot_name', slotSelect.selectedIndex + 1)).name || '';
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = fileNameOf(slotFile, name);
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    say(pageText('downloaded', a.download, slotFile));
  });
  const upload = document.getElementById('uploadFile');
  document.getElementById('upload').addEventListener('click', () => upload.click());
  // A file is taken into the slot only once it reads as a save would load,
  // the player agrees to replace the game the slot holds, and the storage
  // has kept it; otherwise the slot stays as it was.
  upload.addEventListener('change', async () => {
    const file = upload.files[0];
    upload.value = '';
    if (!file) return;
    const slot = slotSelect.selectedIndex + 1, where = slotText();
    if (file.size > 64 * 1024) { say(pageText('tooLarge', file.name, where)); return; }
    const temp = '/tmp/fumac-upload.dat';
    try {
      FS.writeFile(temp, new Uint8Array(await file.arrayBuffer()));
    } catch (e) {
      say(pageText('unreadable', file.name, where));
      return;
    }
    try {
      const checked = await ask('fumac_check_save', temp);
      if (checked.error) { say(pageText('notASave', file.name, checked.error, where)); return; }
      if (FS.analyzePath(`${DATA}/Data/${slotSelect.value}`).exists) {
        const held = (await ask('fumac_slot_name', slot)).name || '';
        const replace = await question(pageText('replace', where, held, file.name), pageText('replaceYes'), pageText('replaceNo'));
        if (!replace) { say(pageText('unchanged', where)); return; }
      }
      const named = FILE_NAME.exec(file.name);
      const taken = await ask('fumac_take_save', slot, temp, named ? named[2] : '');
      if (taken.error) { say(pageText('notSaved', taken.error, where)); return; }
      say(taken.nameError ? pageText('uploadedUnnamed', where, taken.name, taken.nameError) : pageText('uploaded', where, taken.name));
    } finally {
      try { FS.unlink(temp); } catch (e) { /* gone already */ }
    }
  });

  // ---- The end ----
  // A module that could not load or broke down ends the page the same way,
  // saying so, and leaves the storage as it was (what it holds in memory
  // may be nothing at all).
  let failed = false, gameStarted = false;
  function end(failure) {
    if (ended) return;
    ended = true;
    failed = !!failure;
    stopMusic();
    for (const id of [...boxes.keys()]) closeBox(id);
    document.getElementById('stage').hidden = true;
    document.getElementById('loading').hidden = true;
    if (failed) document.getElementById('endText').textContent = pageText(gameStarted ? 'failedGame' : 'failedLoad');
    document.getElementById('ended').hidden = false;
    document.getElementById('again').focus();
    if (!failed) persist();
  }
  document.getElementById('again').addEventListener('click', async () => {
    if (!failed) await persist();
    location.reload();
  });

  // ---- Start: the player's files from storage first, then the game ----
  // The toolchain's storage sync, with its failures reported: a refused or
  // full storage (the transaction's error, or its abort when it commits)
  // fails the sync, so that a save says it could not be written instead of
  // waiting for ever or passing for written.
  // Written back is only what this page changed since it last met the
  // storage: another tab of the game writes its own saves there meanwhile,
  // and a file this page never touched is no older copy of it to restore
  // (as two desktop games share one folder: the last to write a file wins).
  const synced = new Map();  // path -> its time when this page last read or wrote it
  const time = (entry) => entry.timestamp.getTime();
  function reconcile(src, dst, callback) {
    const create = [], remove = [];
    const toStorage = dst.type === 'remote';
    if (toStorage) {
      for (const key of Object.keys(src.entries)) if (synced.get(key) !== time(src.entries[key])) create.push(key);
      for (const key of synced.keys()) if (!src.entries[key] && dst.entries[key]) remove.push(key);
    } else {
      for (const key of Object.keys(src.entries)) {
        const e2 = dst.entries[key];
        if (!e2 || time(src.entries[key]) !== time(e2)) create.push(key);
      }
      for (const key of Object.keys(dst.entries)) if (!src.entries[key]) remove.push(key);
    }
    const settled = () => {
      if (!toStorage) for (const key of Object.keys(src.entries)) synced.set(key, time(src.entries[key]));
      for (const key of create) synced.set(key, time(src.entries[key]));
      for (const key of remove) synced.delete(key);
      if (toStorage) wrote(create, remove);
      callback(null);
    };
    if (!create.length && !remove.length) return settled();
    let errored = false;
    const done = (err) => {
      if (err && !errored) {
        errored = true;
        callback(err);
      }
    };
    let transaction;
    try {
      const db = src.type === 'remote' ? src.db : dst.db;
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return callback(e);
    }
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    transaction.onerror = (e) => { done(transaction.error || e.target.error || new Error('IndexedDB')); e.preventDefault(); };
    transaction.onabort = () => done(transaction.error || new Error('IndexedDB: aborted'));
    transaction.oncomplete = () => { if (!errored) settled(); };
    create.sort().forEach((path) => {
      if (dst.type === 'local') {
        IDBFS.loadRemoteEntry(store, path, (err, entry) => (err ? done(err) : IDBFS.storeLocalEntry(path, entry, done)));
      } else {
        IDBFS.loadLocalEntry(path, (err, entry) => (err ? done(err) : IDBFS.storeRemoteEntry(store, path, entry, done)));
      }
    });
    remove.sort().reverse().forEach((path) => {
      if (dst.type === 'local') IDBFS.removeLocalEntry(path, done);
      else IDBFS.removeRemoteEntry(store, path, done);
    });
  }

  window.Module = {
    arguments: startArguments(),
    preRun: [() => {
      IDBFS.reconcile = reconcile;
      IDBFS.storeRemoteEntry = (store, path, entry, callback) => {
        let req;
        try { req = store.put(entry, path); } catch (e) { callback(e); return; }
        req.onsuccess = () => callback(null);
        req.onerror = (e) => { callback(req.error || new Error('IndexedDB')); e.preventDefault(); };
      };
      FS.mkdirTree(DATA);
      FS.mount(IDBFS, {}, DATA);
      addRunDependency('fumac-storage');
      FS.syncfs(true, (err) => {
        if (err) console.warn(pageText('storageUnread'), err);
        removeRunDependency('fumac-storage');
      });
    }],
    onRuntimeInitialized: () => {
      gameStarted = true;
      // The whole site kept for play offline, fetched once the intro is
      // there (it needs none of it).
      if ('serviceWorker' in navigator) {
        setTimeout(() => navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker not registered:', e)), 1000);
      }
      document.getElementById('loading').hidden = true;
      // A file loaded before the storage was read would be lost in the reading.
      for (const id of ['download', 'upload']) document.getElementById(id).disabled = false;
    },
    onAbort: () => end(true),
    postRun: [() => persist()],
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  };

  window.FumacPage = {
    control, children, focus, blur, setText, openBox, boxOpen, waitBox, arm, menus, leaveGame,
    answer: (a) => { answered = a; },
    refused: (text) => say(text),
    playSound, playMusic, stopMusic, dateText, offerLanguages, languageShown,
    windowShown: () => layout(),
    ended: () => end(),
    // What tests and the curious read: every sound that reached Web Audio.
    get sounds() { return started.slice(); },
    // Whether every event handed to the game has been taken.
    get idle() { return !running && !queue.length; },
    get audioState() { return audio.ctx ? audio.ctx.state : 'locked'; },
  };
})();
