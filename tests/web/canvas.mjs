// The page's canvas read back and compared with a frame of the runner, outside the FPS
// readout (it shows measured time, so no two runs need agree there).
const ReadoutRight = 160, ReadoutBottom = 24;

// The canvas's pixels as R, G, B, A bytes, read through a copy so that the page's own canvas
// is never read back more than once.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('vorblex');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const bytes = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// Where the canvas differs from a reference of the whole screen, outside the readout: the
// number of pixels and the first of them.
export function canvasDifferences(rgba, reference) {
  let count = 0, first = null;
  for (let y = 0; y < reference.height; ++y) {
    for (let x = 0; x < reference.width; ++x) {
      if (x < ReadoutRight && y < ReadoutBottom) continue;
      const p = y * reference.width + x;
      const same = rgba[p * 4] === reference.rgb[p * 3] &&
                   rgba[p * 4 + 1] === reference.rgb[p * 3 + 1] &&
                   rgba[p * 4 + 2] === reference.rgb[p * 3 + 2];
      if (same) continue;
      ++count;
      first ??= `(${x}, ${y}): ${[...rgba.subarray(p * 4, p * 4 + 3)]} against ` +
                `${[...reference.rgb.subarray(p * 3, p * 3 + 3)]}`;
    }
  }
  return count === 0 ? 'identical outside the FPS readout'
                     : `${count} pixels differ; the first at ${first}`;
}
