#!/usr/bin/python3
"""Presses "Anuluj" with a real mouse click (XTest) under an X server and
measures how long the command takes to stop.

Runs the program (build/ui/shortsched) on the X server of $DISPLAY with the
xcb platform and, like a person at the mouse and keyboard:
  search  types n = 14, clicks "Oblicz" of the exhaustive search, and clicks
          "Anuluj" some seconds into the search (search-space, search-Return,
          search-Escape, search-close: press Space, Return or Escape, or send
          the window manager's close request to the progress window instead);
  close-main  the same search, then the window manager's close request for
          the main window: the program is to end with status 0;
  ga      types a population of 200 000 000, clicks "Oblicz" of the genetic
          algorithm, and clicks "Anuluj" some seconds into the run; then runs
          the default population and compares the texts it shows with those of
          the same run in a freshly started program.
Prints, for each scenario, the time from the click's release to the moment
the progress window leaves the screen, and whether the main window looks
exactly as before the command (the clicked button's focus frame aside).

Usage: DISPLAY=:99 tools/try-cancel-under-x.py [scenario ...] [--after SECONDS]
Needs python3-xlib and a built program.
"""

import os
import subprocess
import sys
import time

from Xlib import X, XK, display as xdisplay, protocol as xprotocol
from Xlib.ext import xtest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "ui", "shortsched")
MAIN_TITLE = "Problem szeregowania zadań na 1 procesorze"
PROGRESS_TITLE = "Obliczenia w toku"
CLIENT_HEIGHT = 535

# Places on the window's client area, from the window's design.
JOB_COUNT_FIELD = (55, 66)          # MaskEdit1
SEARCH_BUTTON = (396, 148)          # Button2
POPULATION_FIELD = (220, 191)       # los
MAIN_BUTTON = (148, 340)            # Button1
# Rectangles (x, y, w, h) whose pixels may differ between two looks: the
# focus frame of the buttons that take the focus, the genetic algorithm's time.
SEARCH_BUTTON_AREA = (324, 132, 145, 33)
MAIN_BUTTON_AREA = (84, 324, 129, 33)
LOSUJ_BUTTON_AREA = (76, 52, 49, 29)
GA_TIME_AREA = (6, 376, 139, 25)
# The labels the genetic algorithm's run writes: its group's result row, the
# population overview, the heuristic and the hybrid.
GA_RESULT_AREAS = [(0, 360, 313, 57), (0, 408, 673, 113), (320, 264, 353, 137)]


class Screen:
    def __init__(self):
        self.d = xdisplay.Display()
        self.root = self.d.screen().root
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.net_name = self.d.intern_atom("_NET_WM_NAME")

    def title(self, window):
        try:
            prop = window.get_full_property(self.net_name, self.utf8)
            if prop is not None:
                return prop.value.decode("utf-8", "replace")
            name = window.get_wm_name()
            return name if isinstance(name, str) else None
        except Exception:
            return None

    def find(self, title, viewable=True, under=None, depth=3):
        """The window with this title, also below a window manager's frames."""
        try:
            children = (under or self.root).query_tree().children
        except Exception:
            return None
        for window in children:
            if self.title(window) == title:
                try:
                    if not viewable or window.get_attributes().map_state == X.IsViewable:
                        return window
                except Exception:
                    pass
            if depth > 1:
                found = self.find(title, viewable, window, depth - 1)
                if found is not None:
                    return found
        return None

    def request_close(self, window):
        """What a window manager sends for its close button."""
        protocols = self.d.intern_atom("WM_PROTOCOLS")
        delete = self.d.intern_atom("WM_DELETE_WINDOW")
        event = xprotocol.event.ClientMessage(window=window, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.d.sync()
        return time.monotonic()

    def wait_for(self, title, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            window = self.find(title)
            if window is not None:
                return window
            time.sleep(0.01)
        raise RuntimeError(f'no window "{title}"')

    def origin(self, window):
        where = window.translate_coords(self.root, 0, 0)
        return -where.x, -where.y

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        return time.monotonic()

    def key(self, name, control=False, pause=0.02):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        control_code = self.d.keysym_to_keycode(XK.XK_Control_L)
        if control:
            xtest.fake_input(self.d, X.KeyPress, control_code)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if control:
            xtest.fake_input(self.d, X.KeyRelease, control_code)
        self.d.sync()
        released = time.monotonic()
        time.sleep(pause)
        return released

    def image(self, window):
        geometry = window.get_geometry()
        raw = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return geometry.width, geometry.height, raw.data


class Program:
    def __init__(self, screen):
        self.screen = screen
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM], env=env)
        self.window = screen.wait_for(MAIN_TITLE)
        time.sleep(1.0)
        self.menu = self.window.get_geometry().height - CLIENT_HEIGHT

    def point(self, place):
        x0, y0 = self.screen.origin(self.window)
        return x0 + place[0], y0 + self.menu + place[1]

    def click(self, place):
        return self.screen.click(*self.point(place))

    def type_into(self, field, text):
        """Types `text` over the field's text (never leaving it empty: the
        population field reads every change) and leaves it with Tab, so that
        its rule has run."""
        self.click(field)
        time.sleep(0.2)  # the window takes the focus first
        self.screen.key("a", control=True)
        for ch in text:
            self.screen.key(ch)
        self.screen.key("Tab")
        time.sleep(0.3)

    def look(self):
        return self.screen.image(self.window)

    def end(self):
        self.process.terminate()
        self.process.wait(10)


def same_pixels(a, b, menu, areas, keep=None):
    """Whether two looks of the window agree outside the given client areas
    (or, with keep, inside those areas only)."""
    width, height, pa = a
    _, _, pb = b
    if len(pa) != len(pb):
        return False
    bpp = len(pa) // (width * height)

    def inside(x, y, rects):
        return any(rx <= x < rx + rw and ry + menu <= y < ry + menu + rh for rx, ry, rw, rh in rects)

    for y in range(height):
        row = y * width * bpp
        if pa[row:row + width * bpp] == pb[row:row + width * bpp]:
            continue
        for x in range(width):
            i = row + x * bpp
            if pa[i:i + bpp] == pb[i:i + bpp]:
                continue
            if keep is not None:
                if inside(x, y, keep) and not inside(x, y, areas):
                    return False
            elif not inside(x, y, areas):
                return False
    return True


def cancel_after(screen, program, after, how="mouse"):
    """Waits for the progress window, asks it to cancel `after` seconds later
    (a click on "Anuluj", Space or Return on it, Escape, or the window
    manager's close request), and returns the time from the request until the
    progress window left the screen."""
    progress = screen.wait_for(PROGRESS_TITLE, 30)
    progress.change_attributes(event_mask=X.StructureNotifyMask)
    screen.d.sync()
    time.sleep(after)
    while screen.d.pending_events():
        screen.d.next_event()
    if how == "mouse":
        geometry = progress.get_geometry()
        x0, y0 = screen.origin(progress)
        # "Anuluj" sits in the bottom right corner, inside the layout's margins.
        asked = screen.click(x0 + geometry.width - 45, y0 + geometry.height - 22)
    elif how in ("space", "Return", "Escape"):
        asked = screen.key(how, pause=0)
    elif how == "close":
        asked = screen.request_close(progress)
    # The progress window's unmapping, as the X server reports it.
    while time.monotonic() - asked < 30:
        while screen.d.pending_events():
            event = screen.d.next_event()
            if event.type in (X.UnmapNotify, X.DestroyNotify) and event.window.id == progress.id:
                return time.monotonic() - asked
        time.sleep(0.0005)
    return None


def search(screen, after, how="mouse"):
    program = Program(screen)
    try:
        program.type_into(JOB_COUNT_FIELD, "14")
        before = program.look()
        program.click(SEARCH_BUTTON)
        latency = cancel_after(screen, program, after, how)
        time.sleep(0.5)
        # Tab left the focus on "losuj"; the click moved it to "Oblicz".
        unchanged = same_pixels(before, program.look(), program.menu, [SEARCH_BUTTON_AREA, LOSUJ_BUTTON_AREA])
        gone = "never" if latency is None else f"{latency * 1000:.1f} ms"
        print(f"search n=14, cancelled by {how} after {after:.1f} s: progress window gone {gone} after the request; "
              f"main window unchanged: {unchanged}")
    finally:
        program.end()


def close_main(screen, after):
    """Asks the window manager's way to close the main window during the
    search: the program is to stop the search, close and end with 0."""
    program = Program(screen)
    program.type_into(JOB_COUNT_FIELD, "14")
    program.click(SEARCH_BUTTON)
    screen.wait_for(PROGRESS_TITLE, 30)
    time.sleep(after)
    asked = screen.request_close(program.window)
    try:
        status = program.process.wait(30)
    except subprocess.TimeoutExpired:
        program.end()
        print("closing the main window during the search: the program did not end")
        return
    print(f"closing the main window during the search after {after:.1f} s: the program ended "
          f"{(time.monotonic() - asked) * 1000:.1f} ms after the request, with status {status}")


def ga_run(screen, population, cancel=None):
    """Types the population, runs Button1, optionally cancels it; returns
    what the window shows afterwards and the latency of the cancel."""
    program = Program(screen)
    latency = None
    try:
        program.type_into(POPULATION_FIELD, population)
        before = program.look()
        program.click(MAIN_BUTTON)
        if cancel is not None:
            latency = cancel_after(screen, program, cancel)
            time.sleep(0.5)
            # Tab from the population field left the focus on "Oblicz".
            unchanged = same_pixels(before, program.look(), program.menu, [MAIN_BUTTON_AREA])
            # The next run, with the default population.
            program.type_into(POPULATION_FIELD, "5000")
            program.click(MAIN_BUTTON)
        time.sleep(2.0)
        return program.look(), program.menu, latency, (unchanged if cancel is not None else None)
    finally:
        program.end()


def ga(screen, after):
    cancelled_look, menu, latency, unchanged = ga_run(screen, "200000000", cancel=after)
    fresh_look, _, _, _ = ga_run(screen, "5000")
    same_next = same_pixels(cancelled_look, fresh_look, menu, [GA_TIME_AREA], keep=GA_RESULT_AREAS)
    print(f"Button1, population 200 000 000: Anuluj after {after:.1f} s; progress window gone "
          f"{latency * 1000:.1f} ms after the click's release; main window unchanged: {unchanged}; next run's "
          f"texts equal a fresh start's: {same_next}")


def main():
    args = sys.argv[1:]
    after = 3.0
    if "--after" in args:
        i = args.index("--after")
        after = float(args[i + 1])
        del args[i:i + 2]
    scenarios = args or ["search", "ga"]
    screen = Screen()
    ways = {"search": search, "ga": ga, "close-main": close_main}
    for how in ("space", "Return", "Escape", "close"):
        ways[f"search-{how}"] = lambda screen, after, how=how: search(screen, after, how)
    for scenario in scenarios:
        ways[scenario](screen, after)


if __name__ == "__main__":
    main()
