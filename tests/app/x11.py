#!/usr/bin/env python3
"""Two small things done to the X display in DISPLAY, which xdotool does not do.

  x11.py close WINDOW_ID   asks the window to close, as a window manager's close button does
                           (a WM_DELETE_WINDOW message)
  x11.py pixel X Y         prints the colour of a pixel of the screen as R G B
"""
import ctypes
import ctypes.util
import sys

ClientMessage = 33
NoEventMask = 0


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    # The leading fields, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte))]


x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
ZPixmap = 2

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("x11: no X display")
if sys.argv[1] == "pixel":
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), int(sys.argv[2]), int(sys.argv[3]), 1, 1,
                          0xFFFFFFFF, ZPixmap)
    if not image:
        sys.exit("x11: cannot read the screen")
    blue, green, red = image.contents.data[0], image.contents.data[1], image.contents.data[2]
    print(red, green, blue)
    sys.exit(0)
window = int(sys.argv[2], 0)
event = XEvent()
event.xclient.type = ClientMessage
event.xclient.window = window
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
if not x11.XSendEvent(display, window, 0, NoEventMask, ctypes.byref(event)):
    sys.exit("x11: the message could not be sent")
x11.XFlush(display)
x11.XCloseDisplay(display)
