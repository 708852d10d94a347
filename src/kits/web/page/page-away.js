// When the player is away (the page hidden, or the focus anywhere but the game and its own
// buttons) the game waits: its sleep does not return and its clock stands still, every held key
// is let go of, and a note over the canvas says how to come back.

mergeInto(LibraryManager.library, {
  $VorblexAway: {away: false, watching: false},

  $vorblexHasPlayer__deps: ['$VorblexPage'],
  $vorblexHasPlayer: function() {
    const focused = document.activeElement;
    return !document.hidden && document.hasFocus() && !!focused &&
           VorblexPage.game.contains(focused);
  },

  $vorblexGoAway__deps: ['$VorblexAway', '$vorblexLiftFingers'],
  $vorblexGoAway: function() {
    if (!VorblexAway.watching || VorblexAway.away) return;
    VorblexAway.away = true;
    vorblexLiftFingers();
    _vorblex_player_away(1);
    const note = document.getElementById('away');
    note.textContent = document.body.classList.contains('touch') ? 'Tap to play'
                                                                 : 'Click or press a key to play';
    note.hidden = false;
  },

  $vorblexComeBack__deps: ['$VorblexPage', '$VorblexAway', '$vorblexHasPlayer'],
  $vorblexComeBack: function() {
    if (!VorblexAway.away || !vorblexHasPlayer()) return;
    VorblexAway.away = false;
    document.getElementById('away').hidden = true;
    _vorblex_player_away(0);
    const wake = VorblexPage.wakeGame;
    VorblexPage.wakeGame = null;
    if (wake) wake();
  },

  // The focus leaving the game's own controls, whether to the page or out of the window.
  $vorblexOnFocusOut__deps: ['$VorblexPage', '$vorblexGoAway'],
  $vorblexOnFocusOut: function(event) {
    if (!event.relatedTarget || !VorblexPage.game.contains(event.relatedTarget)) vorblexGoAway();
  },

  $vorblexOnVisibility__deps: ['$vorblexGoAway'],
  $vorblexOnVisibility: function() {
    if (document.hidden) vorblexGoAway();
  },

  // The key or the click that brings the player back does nothing else.
  $vorblexOnReturn__deps: ['$VorblexPage', '$VorblexAway', '$vorblexComeBack'],
  $vorblexOnReturn: function(event) {
    if (!VorblexAway.away || document.hidden) return;
    if (event.type === 'keydown' && event.code === 'Tab') return;
    event.preventDefault();
    event.stopPropagation();
    VorblexPage.canvas.focus({preventScroll: true});
    vorblexComeBack();
  },

  $vorblexOnFocusIn__deps: ['$vorblexComeBack'],
  $vorblexOnFocusIn: function() { vorblexComeBack(); },

  $vorblexStartAway__deps: ['$VorblexPage', '$VorblexAway', '$vorblexOnFocusOut',
                            '$vorblexOnFocusIn', '$vorblexOnVisibility', '$vorblexOnReturn',
                            '$vorblexHasPlayer', '$vorblexGoAway'],
  $vorblexStartAway: function() {
    VorblexAway.watching = true;
    VorblexPage.game.addEventListener('focusout', vorblexOnFocusOut);
    VorblexPage.game.addEventListener('focusin', vorblexOnFocusIn);
    document.addEventListener('visibilitychange', vorblexOnVisibility);
    document.addEventListener('keydown', vorblexOnReturn, true);
    document.getElementById('away').addEventListener('pointerdown', vorblexOnReturn);
    if (!vorblexHasPlayer()) vorblexGoAway();
  },

  $vorblexStopAway__deps: ['$VorblexPage', '$VorblexAway', '$vorblexOnFocusOut',
                           '$vorblexOnFocusIn', '$vorblexOnVisibility', '$vorblexOnReturn'],
  $vorblexStopAway: function() {
    VorblexAway.watching = false;
    VorblexPage.game.removeEventListener('focusout', vorblexOnFocusOut);
    VorblexPage.game.removeEventListener('focusin', vorblexOnFocusIn);
    document.removeEventListener('visibilitychange', vorblexOnVisibility);
    document.removeEventListener('keydown', vorblexOnReturn, true);
    document.getElementById('away').hidden = true;
  },
});
