// The index's script: registers the service worker, and "Keep all programs for offline use"
// asks it for every program's files.
'use strict';

(() => {
  const button = document.getElementById('keep-all');
  const status = document.getElementById('keep-status');
  if (!('serviceWorker' in navigator)) {
    button.disabled = true;
    status.textContent = 'This browser cannot keep the programs for offline use.';
    return;
  }
  navigator.serviceWorker.register('sw.js').catch(() => {});
  const programCount = document.querySelectorAll('.programs > li').length;
  button.addEventListener('click', async () => {
    button.disabled = true;
    status.textContent = 'Fetching the programs…';
    try {
      const registration = await navigator.serviceWorker.ready;
      const answer = await new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = (event) => resolve(event.data);
        registration.active.postMessage({keep: '*'}, [channel.port2]);
      });
      status.textContent = answer.failed ?
          `${answer.kept.length} of ${programCount} programs are kept; the others could not be ` +
              'fetched. Try again once online.' :
          `All ${programCount} programs are kept for offline use.`;
    } catch (error) {
      status.textContent = 'The programs could not be kept.';
    }
    button.disabled = false;
  });
})();
