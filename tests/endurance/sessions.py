#!/usr/bin/env python3
"""Plays whole sessions of the game, one save folder each, and checks what they leave behind.

Each session has a seed, a tier and a screen size of its own. It is a later player's visit: turns
of the bot playing and of random touches (taps, back keys, trips out of the application), the
balance read after every turn. A session is clean when the game exits cleanly, prints no
sanitizer report, logs no error, the balance never reads below zero, and a round can still be
started and played from the save folder it leaves.

  sessions.py DRIVE DATAKEYS_H FIRST_SEED COUNT TURNS [--jobs N] [--faults DIR]

Every session runs, whatever the others found; a faulty one's output is kept in DIR (default:
the working folder) as endurance-fault-SEED.log. Exits 1 when any session was faulty.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import time

SIZES = ["1280x720", "1024x768", "2400x1080", "800x480", "1920x1080", "960x540"]
# Device memory for the automatic tier: 3, 2 and 1 in turn.
MEMORY = [2048, 600, 512]
BOT_SECONDS = 80
MONKEY_SECONDS = 40
SANITIZER = re.compile(r"ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


def session_script(seed, turns):
    lines = [f"set RoundCount int {seed % 3}", f"set opt int {seed % 4}"]  # opt 0: automatic
    for _ in range(turns):
        lines += ["bot on", f"wait {BOT_SECONDS}", "bot off", "get Coins",
                  f"monkey {MONKEY_SECONDS}", "get Coins"]
    return "\n".join(lines) + "\n"


def session(args, seed):
    """One session; answers (seed, game seconds, fault or None, output)."""
    size = SIZES[seed % len(SIZES)]
    memory = MEMORY[(seed // 4) % len(MEMORY)]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    with tempfile.TemporaryDirectory(prefix=f"endurance-{seed}-") as save:
        command = [args.drive, "--seed", str(seed), "--size", size, "--memory", str(memory), "--save", save, "-"]
        started = time.monotonic()
        try:
            run = subprocess.run(command, input=session_script(seed, args.turns), text=True,
                                 capture_output=True, env=env, timeout=3600)
        except subprocess.TimeoutExpired as timeout:
            return seed, 0, "the session hung", str(timeout.stdout or "")
        output = run.stdout + run.stderr
        label = f"seed {seed} ({size}, opt {seed % 4}, {memory} MB)"
        played = args.turns * (BOT_SECONDS + MONKEY_SECONDS)
        fault = None
        if SANITIZER.search(output):
            fault = "a sanitizer report"
        elif run.returncode != 0:
            fault = f"drive exited with {run.returncode}"
        else:
            balances = []
            for line in run.stdout.splitlines():
                try:
                    record = json.loads(line)
                except json.JSONDecodeError:
                    continue
                if record.get("log") == "error" and fault is None:
                    fault = f"an error in the log: {record.get('text')}"
                if record.get("key") == "Coins":
                    balances.append(record.get("value"))
            if fault is None and len(balances) != 2 * args.turns:
                fault = f"{len(balances)} balances read of {2 * args.turns}"
            bad = [b for b in balances if not isinstance(b, int) or b < 0]
            if fault is None and bad:
                fault = f"the balance read {bad[0]!r}"
        if fault is None:
            # A round can still be started from where the session left the save.
            replay = subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "store_abuse.py"),
                                     args.drive, args.datakeys, "replay", str(seed), "1", save],
                                    text=True, capture_output=True, env=env, timeout=1800)
            if replay.returncode != 0 or SANITIZER.search(replay.stdout + replay.stderr):
                fault = "no round could be started from the save it left"
                output += "\n--- the round after it ---\n" + replay.stdout + replay.stderr
        wall = time.monotonic() - started
        return seed, played, fault and f"{label}: {fault}", output, f"{label}: clean, {wall:.0f} s"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("datakeys")
    parser.add_argument("first", type=int)
    parser.add_argument("count", type=int)
    parser.add_argument("turns", type=int)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--faults", default=".")
    args = parser.parse_args()

    played = 0
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(session, args, s) for s in range(args.first, args.first + args.count)]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            seed, seconds, fault, output, clean = future.result()
            if fault:
                faults.append(fault)
                kept = os.path.join(args.faults, f"endurance-fault-{seed}.log")
                with open(kept, "w", encoding="utf-8") as out:
                    out.write(output)
                print(f"FAULT {fault} (output in {kept})", flush=True)
            else:
                played += seconds
                print(f"{clean}; {played / 3600:.2f} h of game time clean, {done} of {args.count}", flush=True)
    print(f"sessions: {args.count - len(faults)} of {args.count} clean, {played / 3600:.2f} h of game time")
    for fault in faults:
        print("  fault:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
