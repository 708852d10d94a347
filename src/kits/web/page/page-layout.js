// Where the canvas sits and how large it is, on every screen: on a desk the largest whole
// multiple of device pixels that fits, so no pixel is ever blurred; on a touch screen as large
// as the screen allows, with the touch buttons below it (upright) or on both sides (sideways),
// or over its sides where beside it they would leave the canvas small (a tablet on its side).

// Sideways, the canvas takes at least this share of the height, the buttons over it if need be.
const SidewaysShareOfHeight = 0.8;

// A race's ghost (page-race.js): its canvas, and what hears the whole multiple of the frame it
// should hold. On a desk it is shown beside the player's game at the same size; on a phone
// upright, small above it (this share of the width); sideways, above the buttons on the right
// (as wide as they are), or at this share of the width where the buttons lie over the canvas.
let ghost = null;
const UprightGhostShare = 0.45, OverGhostShare = 0.22;

function boxOf(id) {
  const element = document.getElementById(id);
  return element ? element.getBoundingClientRect() : { width: 0, height: 0 };
}

const Edge = 8, Gap = 8;

// The width, in CSS pixels, the ghost's canvas is shown at beside a canvas of shownWidth.
function ghostWidth(width, shownWidth) {
  const { layout, pads } = document.body.dataset;
  if (layout === 'desk') return shownWidth;
  if (layout === 'upright') return Math.floor((width - 2 * Edge) * UprightGhostShare);
  return pads === 'over' ? Math.floor(width * OverGhostShare) : boxOf('pad-act').width;
}

// The room the canvas has, in CSS pixels, in the layout the body's classes and data now name.
function room(width, height) {
  const body = document.body;
  let roomWidth = width - 2 * Edge, roomHeight = height - 2 * Edge;
  if (body.dataset.layout === 'sideways' && body.dataset.pads !== 'over') {
    roomWidth -= boxOf('pad-move').width + boxOf('pad-act').width + 2 * Gap;
  } else if (body.dataset.layout !== 'sideways') {
    roomHeight -= boxOf('top').height + Gap;
    if (body.dataset.layout === 'upright') {
      roomHeight -= Math.max(boxOf('pad-move').height, boxOf('pad-act').height) + Gap;
    }
  }
  if (ghost) {
    // Beside the buttons on the right, sideways, the ghost takes no room of the canvas's.
    if (body.dataset.layout === 'desk') {
      roomWidth = (roomWidth - Gap) / 2;
      roomHeight -= boxOf('race-bar').height + Gap;
    } else if (body.dataset.layout === 'upright') {
      roomHeight -= ghostWidth(width, 0) * 3 / 4 + Gap;
    } else if (body.dataset.pads === 'over') {
      roomWidth -= ghostWidth(width, 0) + Gap;
    }
  }
  return { roomWidth, roomHeight };
}

// Shows a canvas at this width in CSS pixels: a whole multiple of device pixels as it is, any
// other size drawn at the next whole multiple up and scaled down smoothly. Whether it was whole.
function showAt(canvas, shownWidth, onScale) {
  const frameWidth = 640, frameHeight = 480;
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = shownWidth + 'px';
  canvas.style.height = (shownWidth * frameHeight / frameWidth) + 'px';
  const wholeMultiple = Number.isInteger(Math.round(shownWidth * ratio * 1000) / 1000 / frameWidth);
  onScale(wholeMultiple ? 1 : Math.ceil(shownWidth * ratio / frameWidth));
  return wholeMultiple;
}

// The ghost's canvas is shown by the same rules as the player's; the race is laid out anew.
export function showGhost(canvas, onScale) {
  ghost = { canvas, onScale };
  document.body.dataset.race = '';
  window.dispatchEvent(new Event('resize'));
}

// onScale hears the whole multiple of the frame the canvas should hold (1 on a desk).
export function layOut(canvas, onScale = () => {}) {
  const body = document.body;
  const touch = body.classList.contains('touch');
  const width = document.documentElement.clientWidth, height = window.innerHeight;
  body.dataset.layout = !touch ? 'desk' : (width > height ? 'sideways' : 'upright');
  const frameWidth = 640, frameHeight = 480;
  const fit = ({ roomWidth, roomHeight }) =>
    Math.max(64, Math.floor(Math.min(roomWidth, roomHeight * frameWidth / frameHeight)));
  body.dataset.pads = 'beside';
  let shownWidth = fit(room(width, height));
  if (body.dataset.layout === 'sideways' &&
      shownWidth * frameHeight / frameWidth < SidewaysShareOfHeight * height) {
    body.dataset.pads = 'over';
    shownWidth = fit(room(width, height));
  }
  const ratio = window.devicePixelRatio || 1;
  const { roomWidth, roomHeight } = room(width, height);
  const step = Math.floor(Math.min(roomWidth * ratio / frameWidth, roomHeight * ratio / frameHeight));
  if (!touch && step >= 1) shownWidth = frameWidth * step / ratio;
  // A whole multiple of device pixels is shown sharp as it is; any other size is drawn at the
  // next whole multiple up and scaled down smoothly.
  body.dataset.scaling = showAt(canvas, shownWidth, onScale) ? 'whole' : 'smooth';
  if (ghost) {
    const whole = showAt(ghost.canvas, ghostWidth(width, shownWidth), ghost.onScale);
    ghost.canvas.dataset.scaling = whole ? 'whole' : 'smooth';
  }
}

// The touch buttons are shown for a touch screen and hidden once a key or a pad is used.
export function showTouch(canvas, shown) {
  if (document.body.classList.contains('touch') === shown) return;
  document.body.classList.toggle('touch', shown);
  window.dispatchEvent(new Event('resize'));
}

function toggleFullscreen(canvas) {
  const done = () => canvas.focus({ preventScroll: true });
  const request = document.fullscreenElement ? document.exitFullscreen()
                                             : document.documentElement.requestFullscreen();
  Promise.resolve(request).then(done, done);
}

export function startLayout(canvas, onScale) {
  window.addEventListener('resize', () => layOut(canvas, onScale));
  const button = document.getElementById('fullscreen');
  if (button && document.fullscreenEnabled) {
    button.addEventListener('click', () => toggleFullscreen(canvas));
  } else if (button) {
    button.hidden = true;
  }
  layOut(canvas, onScale);
}
