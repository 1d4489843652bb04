// The full-size sheet: the program's sheet as ordinary HTML, one labelled row per event with
// a field for the mark, a field for the points and the mark those points need, the total
// always in view. The module does all the arithmetic (web/sheet_exports.cpp); this file only
// moves texts between the fields and the module and keeps the sheet in the site's storage.
'use strict';

// module: an instance of the program's module (its main need not run); store: {read(),
// write(sheet)} for the kept sheet; save(bytes): appends a block to the log, resolves to
// whether it was kept.
// timings: the page's figures for the benchmarks (sheetInput, sheetShown: the start and end
// of the last change's handling).
window.createFullSheet = (root, module, {store, save, timings = {}}) => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const text = (pointer) => {
    const heap = module.HEAPU8;
    let end = pointer;
    while (heap[end] !== 0) ++end;
    return decoder.decode(heap.subarray(pointer, end));
  };
  const withText = (value, use) => {
    const bytes = encoder.encode(value);
    const pointer = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, pointer);
    module.HEAPU8[pointer + bytes.length] = 0;
    try {
      return use(pointer);
    } finally {
      module._free(pointer);
    }
  };
  const kMark = 1;
  const kPoints = 4;

  const facts = JSON.parse(text(module._web_sheet_facts()));
  const unitWord = facts.units === 'US' ? 'feet and inches (23\'5") or decimal feet' :
                                          'metres (7.45) or feet and inches (23\'5")';

  const el = (tag, props = {}, ...children) => {
    const node = document.createElement(tag);
    for (const [key, value] of Object.entries(props)) {
      if (key === 'class') node.className = value;
      else if (key.startsWith('aria-') || key === 'role' || key === 'for' || key === 'inputmode' ||
               key === 'enterkeyhint' || key === 'autocomplete' || key === 'tabindex') {
        node.setAttribute(key, value);
      } else {
        node[key] = value;
      }
    }
    node.append(...children);
    return node;
  };

  // ---- The rows ----

  const rows = facts.events.map((event, row) => {
    const id = (what) => `${what}-${row}`;
    // Names without the unit ("100 m mark"); the field's description tells how to write it.
    const label = event.label.replace(/\s*\([^)]*\)\s*$/, '');
    const mark = el('input', {
      id: id('mark'), type: 'text', class: 'mark', 'aria-label': `${label} mark`,
      'aria-describedby': `${id('hint')} ${id('form')}`, inputmode: 'text', autocomplete: 'off',
      enterkeyhint: 'next', spellcheck: false, autocapitalize: 'off',
    });
    const score = el('button', {type: 'button', class: 'score', 'aria-label': `Score ${label}`},
                     'Score');
    const points = el('input', {
      id: id('points'), type: 'text', class: 'points', 'aria-label': `${label} points`,
      'aria-describedby': `${id('needed')} ${id('hint')}`, inputmode: 'numeric', autocomplete: 'off',
      enterkeyhint: 'next',
    });
    const needed = el('output', {id: id('needed'), class: 'needed', for: id('points')});
    const hint = el('p', {id: id('hint'), class: 'hint', 'aria-live': 'polite'});
    const form = el('span', {id: id('form'), class: 'form'},
                    event.kind === 'track' ? 'seconds (10.5), minutes (4:05.3), h for hand time' :
                                             unitWord);
    const line = el('li', {class: 'row'},
                    el('span', {class: 'event', 'aria-hidden': 'true'}, event.label),
                    el('span', {class: 'mark-box'},
                       el('label', {class: 'field'}, el('span', {class: 'caption'}, 'Mark'), mark),
                       score),
                    el('span', {class: 'points-box'},
                       el('label', {class: 'field points-field'},
                          el('span', {class: 'caption'}, 'Points'), points),
                       needed),
                    el('span', {class: 'notes'}, hint, form));
    return {mark, score, points, needed, hint, line, label};
  });

  const total = el('output', {id: 'sheet-total', class: 'total-value', role: 'status',
                              'aria-live': 'polite', 'aria-atomic': 'true'}, '0');
  const saveButton = el('button', {type: 'button', id: 'sheet-save'}, 'Save to the log');
  const newButton = el('button', {type: 'button', id: 'sheet-new'}, 'New sheet');
  const saved = el('p', {id: 'sheet-saved', role: 'status', class: 'saved'});
  // Characters the phone's own keyboard may keep out of reach, typed into the mark last in
  // focus; they do not take the focus from it.
  const keys = el('div', {class: 'mark-keys', role: 'group', 'aria-label': 'Mark characters'},
                  ...[':', '\'', '"', '.', 'h'].map(
                      (ch) => el('button', {type: 'button', class: 'mark-key', tabindex: '-1',
                                            'aria-label': `Type ${ch === '"' ? 'inches (")' :
                                                              ch === '\'' ? 'feet (\')' :
                                                              ch === 'h' ? 'h (hand time)' :
                                                              ch === ':' ? 'colon' : 'point'}`},
                                 ch)));

  root.replaceChildren(
      el('h2', {id: 'sheet-title', class: 'visually-hidden'}, 'Full-size sheet'),
      el('p', {class: 'sheet-help'},
         'Type each mark; its points follow. Type points to see the mark they need.'),
      el('ol', {class: 'rows', 'aria-labelledby': 'sheet-title'}, ...rows.map((r) => r.line)),
      el('p', {class: 'sheet-more'}, newButton),
      el('div', {class: 'sheet-bar'}, keys,
         el('p', {class: 'total'}, el('span', {}, 'Total points: '), total), saveButton, saved));

  // ---- Module and fields ----

  let page = 0;
  const setCell = (row, column, value) =>
      withText(value, (pointer) => module._web_sheet_set_cell(row, column, pointer));

  function showRow(row) {
    const r = rows[row];
    r.needed.value = '';
    // The mark needed is shown for points typed, not for the points of a mark.
    const needed = r.typed ? text(module._web_sheet_needed(row)) : '';
    r.needed.textContent = needed ? `${needed} for ${r.points.value.trim()} points` : '';
    // The mark's hint, or for points typed by hand, theirs.
    const markHint = text(module._web_sheet_hint(row, 0));
    const pointsHint = r.typed ? text(module._web_sheet_hint(row, 1)) : '';
    const hint = markHint || pointsHint;
    if (r.hint.textContent !== hint) r.hint.textContent = hint;
    r.mark.setAttribute('aria-invalid', markHint ? 'true' : 'false');
    r.points.setAttribute('aria-invalid', pointsHint ? 'true' : 'false');
  }

  function showTotal() {
    const value = text(module._web_sheet_total());
    if (total.textContent !== value) total.textContent = value;
    return value;
  }

  function keep() {
    store.write({
      page,
      total: showTotal(),
      rows: rows.map((r) => [r.mark.value, r.points.value]),
    });
  }

  function scoreRow(row) {
    timings.sheetInput = performance.now();
    const r = rows[row];
    setCell(row, kMark, r.mark.value);
    module._web_sheet_score(row);
    r.typed = false;
    r.points.value = text(module._web_sheet_cell(row, kPoints));
    showRow(row);
    keep();
    timings.sheetShown = performance.now();
  }

  rows.forEach((r, row) => {
    r.mark.addEventListener('input', () => scoreRow(row));
    r.score.addEventListener('click', () => scoreRow(row));
    r.points.addEventListener('input', () => {
      r.typed = r.points.value.trim() !== '';
      setCell(row, kPoints, r.points.value);
      showRow(row);
      keep();
    });
    const onEnter = (event, next) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      if (event.target === r.mark) scoreRow(row);
      if (next) next.focus();
    };
    r.mark.addEventListener('keydown', (event) => onEnter(event, r.points));
    r.points.addEventListener(
        'keydown', (event) => onEnter(event, row + 1 < rows.length ? rows[row + 1].mark : null));
    r.mark.addEventListener('focus', () => {
      lastMark = r.mark;
      root.classList.add('typing-mark');
    });
    r.mark.addEventListener('blur', () => root.classList.remove('typing-mark'));
  });

  let lastMark = rows.length > 0 ? rows[0].mark : null;
  for (const key of keys.querySelectorAll('button')) {
    // Pressed by touch or mouse, the key leaves the focus in the mark.
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => {
      if (!lastMark) return;
      const at = lastMark.selectionStart ?? lastMark.value.length;
      const end = lastMark.selectionEnd ?? at;
      lastMark.setRangeText(key.textContent, at, end, 'end');
      lastMark.focus({preventScroll: true});
      lastMark.dispatchEvent(new Event('input', {bubbles: true}));
    });
  }

  function load(sheet) {
    page = sheet && sheet.page === 1 ? 1 : 0;
    rows.forEach((r, row) => {
      const [mark, points] = (sheet && Array.isArray(sheet.rows) && sheet.rows[row]) || ['', ''];
      r.mark.value = typeof mark === 'string' ? mark : '';
      r.points.value = typeof points === 'string' ? points : '';
      r.typed = false;
      setCell(row, kMark, r.mark.value);
      setCell(row, kPoints, r.points.value);
      showRow(row);
    });
    showTotal();
  }

  saveButton.addEventListener('click', async () => {
    showTotal();
    const pointer = module._web_sheet_log_block();
    const bytes = module.HEAPU8.slice(pointer, pointer + module._web_sheet_log_size());
    saved.textContent = '';
    const kept = await save(bytes);
    saved.textContent = kept ? `Saved as ${facts.log}` : `Could not save ${facts.log}`;
  });
  newButton.addEventListener('click', () => {
    store.write(null);
    load(null);
    saved.textContent = 'A new, empty sheet.';
    if (rows.length > 0) rows[0].mark.focus();
  });

  return {
    facts,
    // Shows the kept sheet (the screen may have changed it).
    refresh() {
      load(store.read());
    },
    focusFirst() {
      if (rows.length > 0) rows[0].mark.focus();
    },
  };
};
