#!/usr/bin/env python3
"""The idle cost of the game at the board: the built tarvelon under a private Xvfb, a game
started and a question on the board, then left alone for 10 s. Prints the share of one core
the process used meanwhile (budget: under 1 %).

usage: idle_at_board.py TARVELON
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "app"))
import play_through as play  # noqa: E402


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    server, display = play.start_xvfb()
    data = tempfile.mkdtemp(prefix="tarvelon-idle-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", TARVELON_DATA_DIR=data)
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 "^Tarvelon 1.1$"], env=env, text=True, capture_output=True,
                                timeout=30).stdout.split()[0]
        time.sleep(8)
        screen = play.Screen(display, window)
        screen.out = data
        screen.click(play.NEW_GAME)
        time.sleep(1.5)
        screen.type(play.PLAYER)
        screen.key("Return")
        play.wait_for("the first question", lambda: screen.has_text(0) or screen.has_text(1),
                      screen)
        time.sleep(2)  # the new-game sound ends
        start = cpu_seconds(game.pid)
        time.sleep(10)
        used = cpu_seconds(game.pid) - start
        print(f"idle at the board: {used:.3f} CPU s in 10 s = {used * 10:.2f} % of a core")
    finally:
        game.kill()
        server.terminate()


if __name__ == "__main__":
    main()
