// The canvas the game's frames are shown on.
export function createScreen(canvas) {
  const context = canvas.getContext('2d', { alpha: false });
  const screen = {
    canvas,
    context,
    image: null,
    // When each of the last frames was shown, and how many of them changed the canvas.
    presentTimes: [],
    puts: 0,
    onFirstPicture: () => {},
  };
  return screen;
}

// Shows a frame of the program's memory (R, G, B, A bytes from rgba), or notes that the
// frame shown is unchanged (rgba 0).
export function present(screen, heap, rgba) {
  screen.presentTimes.push(performance.now());
  if (screen.presentTimes.length > 3600) screen.presentTimes.shift();
  if (!rgba) return;
  const { canvas } = screen;
  const bytes = canvas.width * canvas.height * 4;
  // The view is made again only if the program's memory has moved.
  if (!screen.image || screen.image.data.buffer !== heap.buffer ||
      screen.image.data.byteOffset !== rgba) {
    screen.image = new ImageData(new Uint8ClampedArray(heap.buffer, rgba, bytes),
                                 canvas.width, canvas.height);
  }
  screen.context.putImageData(screen.image, 0, 0);
  if (++screen.puts === 1) screen.onFirstPicture();
}
