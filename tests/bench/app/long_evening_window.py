#!/usr/bin/env python3
"""A long evening in the real window: the built tarvelon under a private Xvfb, its About box
left open for MINUTES minutes, then GAMES games in a row (each New game, the name, the questions'
choice, Stop at the first question, the earned sum, the best results, No to a new game). The
game's resident memory is printed each minute and after each game, and its peak at the end:
anything kept per minute or per game shows as growth.

usage: long_evening_window.py TARVELON [MINUTES [GAMES]]      (defaults 60 and 20)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

W, H = 944, 603  # the game window's client area
NEW_GAME, ABOUT, STOP = (41, 33), (104, 33), (329, 33)


def memory(pid):
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                figures[name] = int(value.split()[0]) / 1024
    return figures


def main():
    tarvelon = sys.argv[1]
    minutes = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    games = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-noreset", "-nolisten", "tcp"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.read(read, 32).decode().strip()
    data = tempfile.mkdtemp(prefix="tarvelon-evening-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", TARVELON_DATA_DIR=data)
    game = None
    try:
        time.sleep(1)
        game = subprocess.Popen([tarvelon], env=env)

        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=env, check=True, text=True,
                                  capture_output=True, timeout=60).stdout

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Tarvelon").split()[0]
        values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell",
                                                          window).split())
        x, y, w, h = (int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        # The picture fills the window as far as its shape allows, centred.
        scale = min(w / W, h / H)
        origin = (x + (w - W * scale) / 2, y + (h - H * scale) / 2)

        def click(point):
            xdotool("mousemove", str(round(origin[0] + point[0] * scale)),
                    str(round(origin[1] + point[1] * scale)))
            xdotool("click", "1")

        def key(name):
            xdotool("key", "--window", window, name)

        time.sleep(8)  # the opening sound
        print(f"at the board: {memory(game.pid)['VmRSS']:.1f} MiB", flush=True)
        click(ABOUT)
        for minute in range(minutes + 1):
            if minute:
                time.sleep(60)
            print(f"About box, minute {minute}: {memory(game.pid)['VmRSS']:.1f} MiB", flush=True)
        key("Escape")
        time.sleep(2)
        for n in range(games):
            click(NEW_GAME)
            time.sleep(1.5)
            if n == 0:
                xdotool("type", "--delay", "100", "Aram")
            key("Return")
            time.sleep(1.5)
            key("Return")  # the questions: as chosen last
            time.sleep(3)
            click(STOP)
            time.sleep(3)
            click((W // 2, H // 2))  # the earned sum
            time.sleep(1.5)
            key("Escape")  # the best results
            time.sleep(1.5)
            key("Escape")  # no new game
            time.sleep(1.5)
            print(f"after game {n + 1}: {memory(game.pid)['VmRSS']:.1f} MiB", flush=True)
        print(f"peak: {memory(game.pid)['VmHWM']:.1f} MiB", flush=True)
    finally:
        if game and game.poll() is None:
            game.terminate()
            game.wait()
        server.terminate()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
