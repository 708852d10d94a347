"""Asks an X window to close, as a window manager's close button does: a WM_DELETE_WINDOW
client message (xdotool's windowclose destroys the window instead)."""
import sys

from Xlib import X, display
from Xlib.protocol import event


def main() -> None:
    window_id = int(sys.argv[1], 0)
    connection = display.Display()
    window = connection.create_resource_object("window", window_id)
    protocols = connection.intern_atom("WM_PROTOCOLS")
    delete_window = connection.intern_atom("WM_DELETE_WINDOW")
    request = event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete_window, X.CurrentTime, 0, 0, 0])
    )
    window.send_event(request, event_mask=X.NoEventMask)
    connection.sync()


if __name__ == "__main__":
    main()
