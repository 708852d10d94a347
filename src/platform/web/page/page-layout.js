// Where the canvas sits and how large it is, on every screen: on a desk the largest whole
// multiple of device pixels that fits, so no pixel is ever blurred; on a phone as large as the
// screen allows, with the touch buttons below it (upright) or on both sides (sideways).

function boxOf(id) {
  const element = document.getElementById(id);
  return element ? element.getBoundingClientRect() : { width: 0, height: 0 };
}

export function layOut(canvas) {
  const body = document.body;
  const touch = body.classList.contains('touch');
  const width = document.documentElement.clientWidth, height = window.innerHeight;
  body.dataset.layout = !touch ? 'desk' : (width > height ? 'sideways' : 'upright');
  // What the grid around the canvas takes: its padding, gaps, the title line and the pads.
  const Edge = 8, Gap = 8;
  let roomWidth = width - 2 * Edge, roomHeight = height - 2 * Edge;
  if (body.dataset.layout === 'sideways') {
    roomWidth -= boxOf('pad-move').width + boxOf('pad-act').width + 2 * Gap;
  } else {
    roomHeight -= boxOf('top').height + Gap;
    if (touch) roomHeight -= Math.max(boxOf('pad-move').height, boxOf('pad-act').height) + Gap;
  }
  const ratio = window.devicePixelRatio || 1;
  const step = Math.floor(Math.min(roomWidth * ratio / canvas.width,
                                   roomHeight * ratio / canvas.height));
  let shownWidth;
  if (!touch && step >= 1) {
    shownWidth = canvas.width * step / ratio;
  } else {
    shownWidth = Math.max(64, Math.floor(Math.min(roomWidth, roomHeight * canvas.width / canvas.height)));
  }
  canvas.style.width = shownWidth + 'px';
  canvas.style.height = (shownWidth * canvas.height / canvas.width) + 'px';
}

// The touch buttons are shown for a touch screen and hidden once a key or a pad is used.
export function showTouch(canvas, shown) {
  if (document.body.classList.contains('touch') === shown) return;
  document.body.classList.toggle('touch', shown);
  layOut(canvas);
}

function toggleFullscreen(canvas) {
  const done = () => canvas.focus({ preventScroll: true });
  const request = document.fullscreenElement ? document.exitFullscreen()
                                             : document.documentElement.requestFullscreen();
  Promise.resolve(request).then(done, done);
}

export function startLayout(canvas) {
  window.addEventListener('resize', () => layOut(canvas));
  const button = document.getElementById('fullscreen');
  if (button && document.fullscreenEnabled) {
    button.addEventListener('click', () => toggleFullscreen(canvas));
  } else if (button) {
    button.hidden = true;
  }
  layOut(canvas);
}
