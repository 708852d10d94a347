// The touch buttons, one per game key, and the key names shown on the page. A touch button
// holds its key in the same key state as the keyboard, one finger per button, so a finger can
// hold Left while another taps X.

mergeInto(LibraryManager.library, {
  $vorblexShowTouch__deps: ['$vorblexLayout'],
  $vorblexShowTouch: function(shown) {
    if (document.body.classList.contains('touch') === shown) return;
    document.body.classList.toggle('touch', shown);
    vorblexLayout();
  },

  $vorblexOnTouchDown__deps: ['$VorblexPage', '$vorblexWakeAudio'],
  $vorblexOnTouchDown: function(event) {
    event.preventDefault();
    const button = event.currentTarget;
    // A touch is held by the button it started on; let go, it can leave it.
    if (button.hasPointerCapture(event.pointerId)) button.releasePointerCapture(event.pointerId);
    vorblexWakeAudio();
    VorblexPage.fingers.set(event.pointerId, button);
    button.classList.add('held');
    _vorblex_touch_event(event.pointerId, VorblexPage.codes.get(button.dataset.key) || 0);
  },

  $vorblexOnTouchUp__deps: ['$VorblexPage'],
  $vorblexOnTouchUp: function(event) {
    const button = VorblexPage.fingers.get(event.pointerId);
    if (button !== event.currentTarget) return;
    VorblexPage.fingers.delete(event.pointerId);
    button.classList.remove('held');
    _vorblex_touch_event(event.pointerId, 0);
  },

  // Every finger is let go of at once, for a player who has gone away.
  $vorblexLiftFingers__deps: ['$VorblexPage'],
  $vorblexLiftFingers: function() {
    for (const button of VorblexPage.fingers.values()) button.classList.remove('held');
    VorblexPage.fingers.clear();
  },

  $vorblexOnAnyPointer__deps: ['$vorblexShowTouch'],
  $vorblexOnAnyPointer: function(event) {
    if (event.pointerType === 'touch') vorblexShowTouch(true);
  },

  $vorblexTouchEvents: ['pointerup', 'pointercancel', 'pointerleave'],

  $vorblexStartTouch__deps: ['$VorblexPage', '$vorblexOnTouchDown', '$vorblexOnTouchUp',
                             '$vorblexShowTouch', '$vorblexOnAnyPointer', '$vorblexTouchEvents'],
  $vorblexStartTouch: function() {
    VorblexPage.fingers = new Map();
    for (const button of document.querySelectorAll('[data-key]')) {
      button.addEventListener('pointerdown', vorblexOnTouchDown);
      for (const type of vorblexTouchEvents) button.addEventListener(type, vorblexOnTouchUp);
      button.addEventListener('contextmenu', (event) => event.preventDefault());
    }
    document.addEventListener('pointerdown', vorblexOnAnyPointer, true);
    vorblexShowTouch(matchMedia('(pointer: coarse)').matches);
  },

  $vorblexStopTouch__deps: ['$vorblexOnTouchDown', '$vorblexOnTouchUp', '$vorblexLiftFingers',
                            '$vorblexTouchEvents'],
  $vorblexStopTouch: function() {
    for (const button of document.querySelectorAll('[data-key]')) {
      button.removeEventListener('pointerdown', vorblexOnTouchDown);
      for (const type of vorblexTouchEvents) button.removeEventListener(type, vorblexOnTouchUp);
    }
    vorblexLiftFingers();
  },

  // Keys are read by their place on the keyboard; where the browser knows the layout, the page
  // names them as printed (on a French keyboard the key in Z's place is printed W).
  $vorblexNameKeys: function() {
    if (!navigator.keyboard || !navigator.keyboard.getLayoutMap) return;
    navigator.keyboard.getLayoutMap().then((layout) => {
      for (const name of document.querySelectorAll('[data-label]')) {
        const printed = layout.get(name.dataset.label);
        if (printed) name.textContent = printed.toUpperCase();
      }
    }, () => {});
  },
});
