#!/usr/bin/env python3
"""Abuses the saved progress and checks that the game still starts and plays.

Two kinds of abuse, each on a save folder of its own:
  hostile  every stored key set to a hostile value (the wrong type, huge, negative, empty,
           garbage), chosen by the seed;
  damaged  a store that a real round wrote, then truncated or overwritten at random.
After each, the game is started again on that folder and has to reach a round and finish it: the
menu's Play and the two screens after it are tapped when there is a menu, the bot plays. It must
exit cleanly, log no error, end with a balance of zero or more, and keep a damaged file aside.

  store_abuse.py DRIVE DATAKEYS_H {hostile|damaged} FIRST_SEED COUNT
  store_abuse.py DRIVE DATAKEYS_H replay SEED 1 SAVE_FOLDER   (a round from a save as it is)
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

DRIVE, DATAKEYS, KIND = sys.argv[1], sys.argv[2], sys.argv[3]
FIRST, COUNT = int(sys.argv[4]), int(sys.argv[5])
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")


def stored_keys():
    """Every stored key of the game, read from where the game names them."""
    text = open(DATAKEYS, encoding="utf-8").read()
    keys = re.findall(r'constexpr std::string_view \w+ =\s*"([^"]+)"', text)
    return [k for k in keys if not k.startswith("varno.")]


HOSTILE = [
    ("int", "-1"), ("int", "-2147483648"), ("int", "2147483647"), ("int", "0"),
    ("text", " "), ("text", "garbage"), ("text", "-7"), ("text", "99999999999999999999999"),
    ("text", "1:2:3:4:5:6:7:8:9"), ("text", ":::"), ("text", "0;0;0"), ("text", "NaN"),
    ("text", "zz\u00ff\u00fe"), ("text", "2147483648:-1"), ("text", "9999-99-99T99:99:99"),
]


def drive(save, script, seed):
    run = subprocess.run([DRIVE, "--seed", str(seed), "--save", save, "-"], input=script, text=True,
                         capture_output=True, env=ENV, timeout=600)
    lines = []
    for line in run.stdout.splitlines():
        try:
            lines.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    return run.returncode, lines, run.stderr


def fail(seed, why, lines=(), stderr=""):
    print(f"seed {seed}: {why}")
    for line in list(lines)[-15:]:
        print("   ", json.dumps(line))
    if stderr:
        print("    stderr:", stderr[-2000:])
    sys.exit(1)


def errors(lines):
    return [l for l in lines if l.get("log") == "error"]


def play_a_round(save, seed):
    """Starts the game on `save` and plays a round through to the menu or the results."""
    code, lines, err = drive(save, "wait 6\nbuttons\n", seed)
    if code != 0 or errors(lines):
        fail(seed, f"the game did not start cleanly (exit {code})", lines, err)
    buttons = next((l["buttons"] for l in reversed(lines) if "buttons" in l), [])
    script = ""
    if "Play" in buttons:
        # A menu: Play, then the way on through whatever screens come before the round (the
        # shop and the boost screen, when the store says they show), found a tap at a time.
        taps = ["Play"]
        for _ in range(3):
            probe = "until EnterMenu 30\nwait 1\n" + "".join(f"tap {t}\nwait 2\n" for t in taps) + "buttons\n"
            # On a copy: a probe that reaches a round counts it, which must not change the way there.
            with tempfile.TemporaryDirectory() as scratch:
                shutil.copytree(save, scratch, dirs_exist_ok=True)
                code, lines, err = drive(scratch, probe, seed)
            if code != 0 or errors(lines):
                fail(seed, f"the way to a round broke after {taps} (exit {code})", lines, err)
            now = next((l["buttons"] for l in reversed(lines) if "buttons" in l), [])
            if "Forward" not in now:
                break
            taps.append("Forward")
        script = "until EnterMenu 30\nwait 1\n" + "".join(f"tap {t}\nwait 2\n" for t in taps)
    script += "bot on\nuntil StartGame 120\nuntil GameOver 120\nwait 4\nbot off\nget Coins\n"
    code, lines, err = drive(save, script, seed)
    if code != 0 or errors(lines):
        fail(seed, f"no round could be played (exit {code}) after {buttons}", lines, err)
    coins = next((l["value"] for l in lines if l.get("key") == "Coins"), None)
    if not isinstance(coins, int) or coins < 0:
        fail(seed, f"the balance reads {coins!r}", lines)


def hostile(seed):
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as save:
        script = ""
        for key in stored_keys():
            kind, value = rng.choice(HOSTILE)
            script += f"set {key} {kind} \"{value}\"\n" if kind == "text" else f"set {key} {kind} {value}\n"
        script += "wait 5\n"
        code, lines, err = drive(save, script, seed)
        if code != 0 or errors(lines):
            fail(seed, f"the game did not take the hostile store (exit {code})", lines, err)
        play_a_round(save, seed)


def damaged(seed):
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as save:
        code, lines, err = drive(save, "set RoundCount int 3\nset Coins int 500\nwait 3\n", seed)
        if code != 0:
            fail(seed, "could not write a store to damage", lines, err)
        store = os.path.join(save, "prefs.db")
        data = bytearray(open(store, "rb").read())
        how = rng.choice(["truncate", "overwrite", "zero"])
        if how == "truncate":
            data = data[: rng.randrange(1, len(data))]
        else:
            start = rng.randrange(0, len(data))
            for i in range(start, min(len(data), start + rng.randrange(1, 4096))):
                data[i] = 0 if how == "zero" else rng.randrange(256)
        open(store, "wb").write(bytes(data))
        code, lines, err = drive(save, "wait 5\n", seed)
        if code != 0 or errors(lines):
            fail(seed, f"the game did not start on a {how} store (exit {code})", lines, err)
        said_damaged = any("damaged" in l.get("text", "") for l in lines if l.get("log"))
        kept = [f for f in os.listdir(save) if ".damaged-" in f]
        if said_damaged and not kept:
            fail(seed, "the damaged store was not kept aside", lines)
        play_a_round(save, seed)
        print(f"seed {seed}: {how}, {'kept as ' + kept[0] if kept else 'still a store'}; a round played")


if KIND == "replay":
    play_a_round(sys.argv[6], FIRST)
    print(f"replay: a round played from {sys.argv[6]}")
    sys.exit(0)
for s in range(FIRST, FIRST + COUNT):
    (hostile if KIND == "hostile" else damaged)(s)
print(f"{KIND}: {COUNT} seeds from {FIRST}: the game started and played every time")
