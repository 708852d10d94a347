// Installing the page for offline play, and letting a new version of it take over only between
// games: the service worker keeps each version whole under its own name.

export function startOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('Vorblex: the page will not play offline (' + error + ')');
  });
}

// A new game is a fresh load of the page: every value starts as the program expects. A
// version that arrived during the game waits until now, when no game is running.
export function startNewGame() {
  const workers = navigator.serviceWorker;
  const reload = () => location.reload();
  if (!workers || !workers.controller) return reload();
  workers.getRegistration().then((registration) => {
    if (!registration || !registration.waiting) return reload();
    workers.addEventListener('controllerchange', reload);
    registration.waiting.postMessage('take-over');
  }, reload);
}
