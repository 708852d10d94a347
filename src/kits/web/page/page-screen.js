// The canvas the game's frames are shown on. On a desk the canvas holds the 640 x 480 frame
// itself and is shown at a whole multiple of device pixels, each game pixel a sharp square.
// Where no whole multiple fits (phones, tablets) the frame is drawn into the canvas at the
// smallest whole multiple at least as large as the shown size, and the browser scales that
// down smoothly: every game pixel an even square with soft edges, never a line one device pixel
// here and two there.

function frameCanvasOf(canvas) {
  const frame = document.createElement('canvas');
  frame.width = canvas.width;
  frame.height = canvas.height;
  return frame;
}

// A context that hands its pictures to the screen without waiting for the page's own drawing,
// where the browser offers one.
function fastContext(canvas) {
  return canvas.getContext('2d', { alpha: false, desynchronized: true });
}

export function createScreen(canvas) {
  const context = fastContext(canvas);
  return {
    canvas,
    context,
    // The frame at its own size: the canvas itself at a scale of 1, or a canvas of its own.
    frame: canvas,
    frameContext: context,
    scale: 1,
    width: canvas.width,
    height: canvas.height,
    image: null,
    // When each of the last frames was shown; how many frames were shown in all, and how many
    // of them changed the canvas.
    presentTimes: [],
    presents: 0,
    puts: 0,
    onFirstPicture: () => {},
  };
}

function drawScaled(screen, top, rows) {
  const { scale, width } = screen;
  screen.context.imageSmoothingEnabled = false;
  screen.context.drawImage(screen.frame, 0, top, width, rows, 0, top * scale, width * scale, rows * scale);
}

// Draws the frame at this whole multiple of its size (1: the canvas holds the frame itself).
export function setScale(screen, scale) {
  if (scale === screen.scale) return;
  const { canvas } = screen;
  if (screen.frame === canvas) {
    screen.frame = frameCanvasOf(canvas);
    screen.frameContext = screen.frame.getContext('2d', { alpha: false });
    screen.frameContext.drawImage(canvas, 0, 0);
  }
  screen.scale = scale;
  canvas.width = screen.width * scale;
  canvas.height = screen.height * scale;
  screen.context = fastContext(canvas);
  drawScaled(screen, 0, screen.height);
}

// Shows rows [top, top + rows) of a frame in the program's memory (R, G, B, A bytes from rgba),
// or notes that the frame shown is unchanged (rgba 0).
export function present(screen, heap, rgba, top = 0, rows = screen.height) {
  screen.presentTimes.push(performance.now());
  screen.presents++;
  if (screen.presentTimes.length > 3600) screen.presentTimes.shift();
  if (!rgba || rows <= 0) return;
  const bytes = screen.width * screen.height * 4;
  // The view is made again only if the program's memory has moved.
  if (!screen.image || screen.image.data.buffer !== heap.buffer ||
      screen.image.data.byteOffset !== rgba) {
    screen.image = new ImageData(new Uint8ClampedArray(heap.buffer, rgba, bytes),
                                 screen.width, screen.height);
  }
  screen.frameContext.putImageData(screen.image, 0, 0, 0, top, screen.width, rows);
  if (screen.frame !== screen.canvas) drawScaled(screen, top, rows);
  if (++screen.puts === 1) screen.onFirstPicture();
}

// A picture of the frame's size put on the screen as a frame would be (for the tests' patterns).
export function showPicture(screen, image) {
  screen.frameContext.putImageData(image, 0, 0);
  if (screen.frame !== screen.canvas) drawScaled(screen, 0, screen.height);
}
