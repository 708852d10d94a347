// What a screen reader says, through the page's one status region: the screen shown, how a game
// ended, a replay's verdict. Said once when it changes, never frame by frame.

// The screens the program names (PageAnnouncements.h), in its numbering.
const ScreenNames = ['Title screen', 'Options', 'Playing', 'Paused'];

export function announce(text) {
  const region = document.getElementById('announce');
  if (region && region.textContent !== text) region.textContent = text;
}

export function announceScreen(screen) {
  const name = ScreenNames[screen];
  if (name) announce(name);
}
