"""Contact sheets of the whole school: every room, weapon, outfit and screen, as PNG sheets of
labelled tiles about 2000 px wide, for a person to judge at a glance.

    tools/sheets/run OUT [rooms] [weapons] [outfits] [screens]

The pictures come from the game itself: the rooms program for rooms, the drive tool for the rest
(scripts below, one run per weapon, outfit or screen size, three at a time). Raw shots stay in
OUT/raw; the sheets are OUT/*.png.
"""

import concurrent.futures
import json
import os
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont, ImageStat

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
DRIVE = BUILD / "drive"
ROOMS_LOOK = BUILD / "tests" / "world" / "rooms_look"
FONT_TITLE = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
FONT_LABEL = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"

SHEET_WIDTH = 2000
GAP = 16  # px between tiles and round the edge
LABEL_HEIGHT = 44
TITLE_HEIGHT = 86
INK = (0x24, 0x24, 0x3A)
CREAM = (0xF6, 0xEB, 0xD0)
JOBS = 3  # drive runs at once

# The shop's weapon list order and the stored weapon numbers.
WEAPONS = [("NerfBat", 4), ("WoodenRuler", 3), ("Broom", 5), ("Pen", 10), ("HockeyStick", 6),
           ("Bat", 8), ("Guitar", 2), ("FireAxe", 7), ("Katana", 9), ("Lightning", 11)]
OUTFITS = [("Nerd", 1), ("Jock", 2), ("Punk", 3), ("Teacher", 4), ("Disco", 5), ("Zeus", 6)]
HIT_AREA = (0.75, 0.41)  # the middle of the round's hit area, viewport coordinates

# A later player's launch, through the shop and the boosts into a round.
LATER_PLAYER = """set RoundCount int 3
set Coins int 5000
"""
# Rufus starts in the way in, behind the wall nearest the camera: a push of the stick up and to
# the right walks him along +z, into the room.
WALK_IN = """down 7 0.13 0.22
wait 0.05
move 7 0.16 0.25
wait 0.05
move 7 0.19 0.28
wait 0.35
up 7
wait 0.6
"""
INTO_ROUND = """tap Play
until EnterShop 5
wait 1
tap Forward
until EnterBoostSelection 5
wait 1
tap Forward
until StartGame 10
"""


class DriveFailed(Exception):
    pass


def drive(name, script, raw, size="1280x720", seed=1, timeout=900):
    """Runs a drive script; its shots land in `raw`. Returns the JSON lines it printed."""
    raw.mkdir(parents=True, exist_ok=True)
    script = script.replace("@RAW@", str(raw))
    (raw / f"{name}.drive").write_text(script)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    done = subprocess.run([str(DRIVE), "--seed", str(seed), "--size", size, "-"], input=script,
                          capture_output=True, text=True, timeout=timeout, env=env)
    (raw / f"{name}.log").write_text(done.stdout + done.stderr)
    lines = []
    for text in done.stdout.splitlines():
        try:
            lines.append(json.loads(text))
        except json.JSONDecodeError:
            pass
    if done.returncode != 0:
        failure = [l for l in lines if l.get("log", {}) and "fail" in json.dumps(l)]
        raise DriveFailed(f"{name}: drive exited {done.returncode}: {failure[-1:] or done.stderr[-400:]}")
    return lines


def run_all(jobs):
    """Runs (name, function) pairs three at a time; reports failures and goes on."""
    results = {}
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        futures = {pool.submit(job): name for name, job in jobs}
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            try:
                results[name] = future.result()
                print(f"  {name}: done", flush=True)
            except (DriveFailed, subprocess.TimeoutExpired) as e:
                print(f"  {name}: FAILED {e}", file=sys.stderr, flush=True)
    return results


# ---- sheets ---------------------------------------------------------------------------------------------

def font(path, size):
    return ImageFont.truetype(path, size)


def fit(picture, width, height):
    """`picture` scaled to cover width x height, cut to it about its middle."""
    scale = max(width / picture.width, height / picture.height)
    scaled = picture.resize((max(width, round(picture.width * scale)), max(height, round(picture.height * scale))),
                            Image.LANCZOS)
    left = (scaled.width - width) // 2
    top = (scaled.height - height) // 2
    return scaled.crop((left, top, left + width, top + height))


def contain(picture, width, height, back):
    """`picture` scaled to lie inside width x height, on `back`."""
    scale = min(width / picture.width, height / picture.height)
    scaled = picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)
    tile = Image.new("RGB", (width, height), back)
    tile.paste(scaled, ((width - scaled.width) // 2, (height - scaled.height) // 2))
    return tile


def sheet(path, title, tiles, columns, aspect=16 / 9, whole=False):
    """Writes a sheet of (picture, label) tiles. A missing picture is a red tile saying so.
    `whole` keeps every picture entire (screens of other shapes) instead of filling the tile."""
    width = (SHEET_WIDTH - GAP * (columns + 1)) // columns
    height = round(width / aspect)
    rows = (len(tiles) + columns - 1) // columns
    total = (TITLE_HEIGHT + GAP + rows * (height + LABEL_HEIGHT + GAP))
    page = Image.new("RGB", (SHEET_WIDTH, total), INK)
    draw = ImageDraw.Draw(page)
    draw.text((GAP, TITLE_HEIGHT // 2 + 4), title, font=font(FONT_TITLE, 52), fill=(0xFF, 0xC5, 0x33), anchor="lm")
    label_font = font(FONT_LABEL, 28)
    for i, (picture, label, *entire) in enumerate(tiles):
        x = GAP + (i % columns) * (width + GAP)
        y = TITLE_HEIGHT + GAP + (i // columns) * (height + LABEL_HEIGHT + GAP)
        if picture is None:
            draw.rectangle((x, y, x + width, y + height), fill=(0xE5, 0x48, 0x3F))
            draw.text((x + width // 2, y + height // 2), "NO PICTURE", font=label_font, fill=CREAM, anchor="mm")
        else:
            keep = whole or bool(entire and entire[0])
            page.paste(contain(picture, width, height, INK) if keep else fit(picture, width, height), (x, y))
        draw.rectangle((x, y + height, x + width, y + height + LABEL_HEIGHT), fill=CREAM)
        draw.text((x + 12, y + height + LABEL_HEIGHT // 2 + 2), label, font=label_font, fill=INK, anchor="lm")
    page.save(path)
    print(f"  {path}", flush=True)


def load(path):
    try:
        return Image.open(path).convert("RGB")
    except (FileNotFoundError, OSError):
        return None


def crop(picture, box):
    """A part of a picture, box in fractions (left, top, right, bottom), top-left origin."""
    if picture is None:
        return None
    w, h = picture.size
    return picture.crop((round(box[0] * w), round(box[1] * h), round(box[2] * w), round(box[3] * h)))


def chunks(items, n):
    return [items[i:i + n] for i in range(0, len(items), n)]


# ---- rooms ----------------------------------------------------------------------------------------------

ROOM_FOLDERS = ["START_ROOM", "DefaultRooms", "Specials"]


def rooms(out, raw):
    raw_rooms = raw / "rooms"
    raw_rooms.mkdir(parents=True, exist_ok=True)
    folders = sorted(p.name for p in (ROOT / "assets" / "NewRoomLoaderFolder").iterdir()
                     if p.is_dir() and p.name.startswith("Pack"))
    order = []  # (folder, room name)
    for folder in ROOM_FOLDERS + folders:
        for f in sorted((ROOT / "assets" / "NewRoomLoaderFolder" / folder).glob("RoomLoader_*.yaml")):
            order.append((folder, f.stem))
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")

    def look(group):
        log = subprocess.run([str(ROOMS_LOOK), str(raw_rooms)] + group, capture_output=True, text=True,
                             timeout=1200, env=env)
        return log.stdout + log.stderr

    groups = chunks(ROOM_FOLDERS + folders, max(1, (len(ROOM_FOLDERS) + len(folders) + JOBS - 1) // JOBS))
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        logs = list(pool.map(look, groups))
    (raw_rooms / "rooms.log").write_text("\n".join(logs))

    def kind(folder):
        return {"START_ROOM": "first room", "DefaultRooms": "default", "Specials": "treasure"}.get(folder, folder)

    tiles = []
    for folder, name in order:
        short = name.removeprefix("RoomLoader_")
        tiles.append((load(raw_rooms / f"{name}-door.png"), f"{short} ({kind(folder)}): round camera at the way in"))
        tiles.append((load(raw_rooms / f"{name}-above.png"), f"{short}: from above, exit door at the top"))
    for n, part in enumerate(chunks(tiles, 8), 1):
        sheet(out / f"rooms-{n:02d}.png", f"ROOMS {n}", part, columns=2)


# ---- weapons --------------------------------------------------------------------------------------------

SWING_DELAYS = 12  # shots a few frames apart after the press; the one that differs most is kept


ROW_Y = 0.58        # the height of the card row's middle, from the bottom
FIRST_HIDDEN = 5    # the first card that the row, at its start, shows only in part


def row_drag():
    """A slow drag of the weapon row to its end, where the last cards show whole."""
    lines = [f"down 8 0.800 {ROW_Y}", "wait 0.05"]
    lines += [f"move 8 {0.8 - 0.07 * i:.3f} {ROW_Y}\nwait 0.05" for i in range(1, 7)]
    return "\n".join(lines + ["wait 0.4", "up 8", "wait 0.6"]) + "\n"


def weapon_script(name, number):
    # The row shows its first five cards whole. For a later one the row is first dragged to its
    # end, where the last five show whole (a tap alone would stop with the card at the edge),
    # then the tap selects it.
    later = [w for w, _ in WEAPONS].index(name) >= FIRST_HIDDEN
    tap = (row_drag() if later else "") + f"tap Weapon{name}\n"
    shots = "".join(f"shot @RAW@/{name}-swing{i}.png\nwait 0.02\n" for i in range(SWING_DELAYS))
    x, y = HIT_AREA
    return (LATER_PLAYER + f"set weapondata text {number}:10\n" + """until EnterMenu 10
wait 1
tap Play
until EnterShop 5
wait 1
tap TabWeapons
wait 1
""" + tap + f"wait 1.5\ntexts\nshot @RAW@/{name}-card.png\n" + """tap Forward
until EnterBoostSelection 5
wait 1
tap Forward
until StartGame 10
wait 0.5
""" + WALK_IN + f"shot @RAW@/{name}-hand.png\ndown 5 {x} {y}\nwait 0.1\nup 5\n" + shots)


CARD_NAMES = {"NerfBat": "NERF BAT", "WoodenRuler": "WOODEN RULER", "Pen": "GIANT PEN",
              "HockeyStick": "HOCKEY STICK", "Bat": "BASEBALL BAT", "FireAxe": "FIRE AXE"}


def card_box(lines, name):
    """Where a weapon's shop card shows, as crop fractions: found by its name label, which is
    184 x 44 canvas units and sits 92 below the middle of the 204 x 330 card."""
    texts = [l["texts"] for l in lines if "texts" in l]
    want = CARD_NAMES.get(name, name.upper())
    for t in texts[-1] if texts else []:
        if t["text"] == want and "x" in t:
            uy = t["h"] / 44  # viewport heights per canvas unit; the label's width may be cut by the list
            ux = uy * 9 / 16
            cx, cy = t["x"], 1 - (t["y"] + 92 * uy)
            return inside((cx - 125 * ux, cy - 180 * uy, cx + 125 * ux, cy + 180 * uy))
    return None


def inside(box):
    """The box moved, not cut, to lie within the picture, so a card at the screen's edge is
    framed by its neighbours rather than by a black bar."""
    left, top, right, bottom = box
    dx = max(0.0, -left) - max(0.0, right - 1)
    dy = max(0.0, -top) - max(0.0, bottom - 1)
    return (left + dx, top + dy, right + dx, bottom + dy)


def most_changed(still, pictures):
    best, best_score = None, -1.0
    for p in pictures:
        if p is None or still is None:
            continue
        score = sum(ImageStat.Stat(ImageChops.difference(still, p)).mean)
        if score > best_score:
            best, best_score = p, score
    return best


def weapons(out, raw):
    raw_w = raw / "weapons"
    results = run_all([(name, (lambda n=name, k=number: drive(n, weapon_script(n, k), raw_w)))
                       for name, number in WEAPONS])
    tiles = []
    middle = (0.331, 0.15, 0.669, 0.75)  # Rufus stands a little above the middle of the view
    for name, _ in WEAPONS:
        hand = load(raw_w / f"{name}-hand.png")
        swing = most_changed(hand, [load(raw_w / f"{name}-swing{i}.png") for i in range(SWING_DELAYS)])
        card = load(raw_w / f"{name}-card.png")
        box = card_box(results.get(name, []), name)
        tiles.append((crop(hand, middle), f"{name}: in Rufus's hand"))
        tiles.append((crop(swing, middle), f"{name}: mid-swing, with its trail"))
        tiles.append((crop(card, box), f"{name}: shop card", True) if box else
                     (None, f"{name}: shop card, its name not on screen"))
    for n, part in enumerate(chunks(tiles, 12), 1):
        sheet(out / f"weapons-{n}.png", f"WEAPONS {n}", part, columns=3, aspect=1.0)


# ---- outfits --------------------------------------------------------------------------------------------

def outfit_script(name, number):
    return (LATER_PLAYER + f"set Outfits text 6?5?4?3?2?1\nset OutfitNow int {number}\n" +
            "until EnterMenu 10\nwait 3\n" + f"shot @RAW@/{name}-avatar.png\n" + INTO_ROUND +
            "wait 0.5\n" + WALK_IN + f"shot @RAW@/{name}-round.png\n")


def outfits(out, raw):
    raw_o = raw / "outfits"
    run_all([(name, (lambda n=name, k=number: drive(n, outfit_script(n, k), raw_o))) for name, number in OUTFITS])
    tiles = []
    for name, _ in OUTFITS:
        tiles.append((crop(load(raw_o / f"{name}-round.png"), (0.3, 0.2, 0.7, 0.8)), f"{name}: Rufus in the round"))
        tiles.append((crop(load(raw_o / f"{name}-avatar.png"), (0.02, 0.1, 0.38, 0.9)), f"{name}: menu avatar"))
    sheet(out / "outfits.png", "OUTFITS", tiles, columns=4, aspect=0.9)


# ---- screens --------------------------------------------------------------------------------------------

# A player three rounds in has a best score: the menu after the round shows it until the new
# one slams in.
MENUS_SCRIPT = """set RoundCount int 3
set Coins int 5000
set HighScore text 2500
until EnterSplash 5
wait 0.05
shot @RAW@/splash.png
wait 0.4
shot @RAW@/splash-after.png
until EnterMenu 10
wait 2
shot @RAW@/menu.png
tap Missions
wait 1.2
shot @RAW@/missions.png
back
wait 1
tap DailyWord
wait 1.2
shot @RAW@/dailyword.png
back
wait 1
tap Play
until EnterShop 5
wait 1.5
shot @RAW@/shop.png
tap TabWeapons
wait 1
shot @RAW@/shop-weapons.png
tap WeaponWoodenRuler
wait 1
shot @RAW@/dialog-buy.png
tap Cancel
wait 1
tap TabUpgrades
wait 1
shot @RAW@/shop-upgrades.png
tap TabAccessories
wait 1
shot @RAW@/shop-outfits.png
tap TabRoomPacks
wait 1
shot @RAW@/shop-rooms.png
tap Forward
until EnterBoostSelection 5
wait 1.2
shot @RAW@/boosts.png
tap Forward
until StartCountdown 10
wait 0.6
shot @RAW@/countdown.png
until StartGame 10
wait 0.5
shot @RAW@/start.png
bot on
wait 5
bot off
tap Pause
wait 1
shot @RAW@/pause.png
tap Resume
wait 0.5
bot on
until GameOver 90
bot off
wait 0.25
shot @RAW@/result.png
until StartUpdatingCoins 15
wait 0.4
shot @RAW@/roll.png
until StopUpdatingScores 20
wait 1
shot @RAW@/rolled.png
"""

# The states a power-up brings: the bot plays a while, then the power-up is put in front of Rufus.
STATE_SCRIPTS = {
    "frenzy": ("EnterFrenzy", "Disco"),
    "star": ("DoubleSizeStarted", "Star"),
    "freeze": ("TimerSleepStarted", "TimeStop"),
}


def state_script(state, event, pickup):
    return ("set RoundCount int 3\nuntil EnterMenu 10\nwait 1\n" + INTO_ROUND +
            f"bot on\nwait 12\npickup {pickup}\nuntil {event} 8\nwait 0.6\nshot @RAW@/{state}.png\n")


SIZE_SCRIPT = """set RoundCount int 3
until EnterMenu 10
wait 2
shot @RAW@/menu-@SIZE@.png
tap Play
until EnterShop 5
wait 1.5
shot @RAW@/shop-@SIZE@.png
tap Forward
until EnterBoostSelection 5
wait 1
tap Forward
until StartGame 10
wait 1
tap Pause
wait 1
shot @RAW@/pause-@SIZE@.png
"""
SIZES = ["1024x768", "2400x1080", "800x480"]


def screens(out, raw):
    raw_s = raw / "screens"
    jobs = [("menus", lambda: drive("menus", MENUS_SCRIPT, raw_s))]
    jobs += [(s, (lambda s=s, e=e, p=p: drive(s, state_script(s, e, p), raw_s)))
             for s, (e, p) in STATE_SCRIPTS.items()]
    jobs += [(size, (lambda size=size: drive(f"size-{size}", SIZE_SCRIPT.replace("@SIZE@", size), raw_s,
                                              size=size))) for size in SIZES]
    run_all(jobs)
    first = [("splash", "splash"), ("splash-after", "splash, 0.4 s later"), ("menu", "main menu"),
             ("shop-weapons", "shop: weapons"), ("shop-upgrades", "shop: upgrades"),
             ("shop-outfits", "shop: outfits"), ("shop-rooms", "shop: room packs"), ("boosts", "boosts"),
             ("missions", "missions"), ("dailyword", "daily word"), ("dialog-buy", "dialog: buy a weapon"),
             ("pause", "pause")]
    second = [("countdown", "round: countdown"), ("start", "round: start"), ("frenzy", "round: frenzy"),
              ("star", "round: star mode"), ("freeze", "round: time freeze"), ("result", "result: the clock runs out"),
              ("roll", "result: the coins slam in"), ("rolled", "menu, the score rolled up")]
    sheet(out / "screens-1.png", "SCREENS 1280x720 (1)",
          [(load(raw_s / f"{f}.png"), label) for f, label in first], columns=3)
    sheet(out / "screens-2.png", "SCREENS 1280x720 (2)",
          [(load(raw_s / f"{f}.png"), label) for f, label in second], columns=3)
    tiles = []
    for size in SIZES:
        for view, label in [("menu", "main menu"), ("shop", "shop"), ("pause", "pause")]:
            tiles.append((load(raw_s / f"{view}-{size}.png"), f"{label} at {size}"))
    sheet(out / "screens-sizes.png", "SCREENS AT OTHER SIZES", tiles, columns=3, whole=True, aspect=1.6)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = Path(argv[1]).resolve()
    raw = out / "raw"
    out.mkdir(parents=True, exist_ok=True)
    wanted = argv[2:] or ["rooms", "weapons", "outfits", "screens"]
    for tool in [DRIVE] + ([ROOMS_LOOK] if "rooms" in wanted else []):
        if not tool.exists():
            print(f"sheets: build {tool.relative_to(ROOT)} first (cmake --build build)", file=sys.stderr)
            return 1
    steps = {"rooms": rooms, "weapons": weapons, "outfits": outfits, "screens": screens}
    for name in wanted:
        if name not in steps:
            print(f"sheets: no such sheet {name}", file=sys.stderr)
            return 2
        print(f"{name}:", flush=True)
        steps[name](out, raw)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
