// Installing the page for offline play, and letting a new version of it take over only between
// games: the service worker keeps each version whole under its own name.

export function startOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('Vorblex: the page will not play offline (' + error + ')');
  });
}

// The new version once it is installed, or null when there is none (or it failed to install).
function installed(worker) {
  if (worker.state === 'installed') return Promise.resolve(worker);
  return new Promise((resolve) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed') resolve(worker);
    if (worker.state === 'redundant') resolve(null);
  }));
}

// A new game is a fresh load of the page (of `address`, when given, instead of this one):
// every value starts as the program expects. A version that arrived during the game, or that
// the site has now, takes over here, when no game runs.
export async function startNewGame(address = null) {
  const workers = navigator.serviceWorker;
  const reload = () => (address ? location.assign(address) : location.reload());
  if (!workers || !workers.controller) return reload();
  try {
    const registration = await workers.getRegistration();
    if (!registration) return reload();
    // Asking the site costs a moment and nothing offline, where it fails at once.
    await registration.update().catch(() => {});
    const next = registration.waiting || registration.installing;
    const ready = next ? await installed(next) : null;
    if (!ready) return reload();
    workers.addEventListener('controllerchange', reload);
    ready.postMessage('take-over');
  } catch (error) {
    reload();
  }
}
