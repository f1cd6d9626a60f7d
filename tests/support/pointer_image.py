#!/usr/bin/env python3
"""Prints the X pointer's current image as WIDTH HEIGHT DIGEST XHOT YHOT, so
that a real-window test can tell the butterfly from the arrow and see its
size and the pixel of it that points (its hot spot).
Reads it through XFixes, the only X interface that hands out the image of
a cursor another program set. Exits 1 without a display or XFixes.
With --libraries it only loads the libraries it reads through and says
whether it could: a check may need them before any picture can be read."""
import ctypes
import hashlib
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    # The libraries by their sonames: find_library would start ldconfig in a
    # child process, which can fail on a busy machine and read as no XFixes.
    try:
        x11, xfixes = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXfixes.so.3")
    except OSError as e:
        print(e, file=sys.stderr)
        return 1
    if sys.argv[1:] == ["--libraries"]:
        return 0
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        print("no X display", file=sys.stderr)
        return 1
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        print("XFixes gave no pointer image", file=sys.stderr)
        x11.XCloseDisplay(display)
        return 1
    c = image.contents
    # Each pixel is an ARGB value in a C long.
    pixels = [c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height)]
    digest = hashlib.sha1(b"".join(p.to_bytes(4, "little") for p in pixels)).hexdigest()[:12]
    print(c.width, c.height, digest, c.xhot, c.yhot)
    x11.XFree(image)
    x11.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main())
