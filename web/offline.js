// The offline page lists the programs whose pages this browser keeps.
'use strict';

(async () => {
  const list = document.getElementById('kept');
  const links = [];
  try {
    for (const name of await caches.keys()) {
      if (!name.startsWith('handheld-')) continue;
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const file = new URL(request.url).pathname.split('/').pop();
        if (!file.endsWith('.html') || file === 'index.html' || file === 'offline.html') continue;
        const page = await cache.match(request);
        const title = new DOMParser().parseFromString(await page.text(), 'text/html').title;
        links.push([file, title || file]);
      }
    }
  } catch (error) {
    // nothing kept can be read
  }
  list.replaceChildren(...(links.length === 0 ? [Object.assign(document.createElement('li'),
                                                              {textContent: 'None yet.'})] :
                                                links.map(([file, title]) => {
                                                  const item = document.createElement('li');
                                                  const a = document.createElement('a');
                                                  a.href = file;
                                                  a.textContent = title;
                                                  item.append(a);
                                                  return item;
                                                })));
  const index = document.createElement('li');
  const a = document.createElement('a');
  a.href = 'index.html';
  a.textContent = 'The index of all programs';
  index.append(a);
  list.append(index);
})();
