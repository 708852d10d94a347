// Reads the 8-bit RGB and RGBA PNGs that the runner writes, with Node's own zlib.
import fs from 'node:fs';
import zlib from 'node:zlib';

const Signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const BytesPerPixelFor = { 2: 3, 6: 4 };  // colour type: RGB, RGBA

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Pixels as { width, height, rgb }: width * height RGB triples, row by row.
export function readPng(path) {
  return readPngBytes(fs.readFileSync(path), path);
}

// The same from the bytes of a PNG file (a screenshot); name is what the errors call it.
export function readPngBytes(data, path = 'the picture') {
  if (!data.subarray(0, 8).equals(Signature)) throw new Error(`${path}: not a PNG file`);
  let width = 0, height = 0, pixelBytes = 0;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      pixelBytes = body[8] === 8 && body[12] === 0 ? BytesPerPixelFor[body[9]] : undefined;
      if (!pixelBytes) throw new Error(`${path}: only 8-bit RGB or RGBA without interlacing is read`);
    }
    if (kind === 'IDAT') compressed.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * pixelBytes;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= pixelBytes ? row[i - pixelBytes] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = above[i];
      else if (filter === 3) predicted = (left + above[i]) >> 1;
      else if (filter === 4) predicted = paeth(left, above[i], i >= pixelBytes ? above[i - pixelBytes] : 0);
      row[i] = (source[i] + predicted) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; ++p) pixels.copy(rgb, p * 3, p * pixelBytes, p * pixelBytes + 3);
  return { width, height, rgb };
}
