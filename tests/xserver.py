"""The X server of the tests that drive the real windows (the screen reader's, the bus's, the
kill loop's): a private Xvfb on the first free display, which it names itself."""
import os
import subprocess


def start_xvfb(start, screen="1280x1024x24"):
    """Starts Xvfb through `start` (the caller's Popen wrapper, which keeps the child to stop it
    later) and returns its display number ("5" for :5), or None when it could not start."""
    read_fd, write_fd = os.pipe()
    start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp"],
          pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    return display or None
