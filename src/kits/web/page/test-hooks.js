// What the browser tests and measurements read from the page, in one place: window.vorblexTestHooks.
// The game never reads it.
import { showPicture } from './page-screen.js';

export function exposeTestHooks(page) {
  window.vorblexTestHooks = {
    // When each of the last frames was shown, changed or not.
    presentTimes: page.screen.presentTimes,
    // How many frames were shown, changed or not (presentTimes keeps only the last minute's),
    // and how many changed the canvas.
    presents: () => page.screen.presents,
    puts: () => page.screen.puts,
    // The game's frame at its own size, 640 x 480, whatever the canvas on the page holds.
    frame: () => page.screen.frame,
    // Shows an ImageData of the frame's size as if the game had drawn it.
    showPicture: (image) => showPicture(page.screen, image),
    // What the FPS readout shows is 1000 divided by this.
    averageFrameMs: () => page.program.averageFrameMs(),
    // A generator of the program's own, apart from the game's chance: seeded with a seed's two
    // 32-bit halves, then drawing among 0..n as the game's chance does.
    generatorSeed: (high, low) => page.program.generatorSeed(high, low),
    generatorUpTo: (n) => page.program.generatorUpTo(n),
  };
}
