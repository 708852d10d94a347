// What the browser tests and measurements read from the page, in one place: window.vorblexTestHooks.
// The game never reads it.
export function exposeTestHooks(page) {
  window.vorblexTestHooks = {
    // When each of the last frames was shown, changed or not.
    presentTimes: page.screen.presentTimes,
    // How many frames changed the canvas.
    puts: () => page.screen.puts,
    // What the FPS readout shows is 1000 divided by this.
    averageFrameMs: () => page.program.averageFrameMs(),
  };
}
