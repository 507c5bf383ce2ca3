#!/usr/bin/env python3
"""Writes data/art/sprites/markets.json: the weapon markets' panels and their level badge.

`market_plate` is the panel's HUD plate: a slot on the outer side for the item's picture (the
price is written over its top), a band for the item's name, and the rows whose labels the game
writes in front of the stat bars. `market` holds player 1's items over it, one frame an item: the
picture and the bars, which fade while the item is full; `market2` player 2's, mirrored for the
right edge of the screen (its guns point toward the middle).

The guns and the throwables are the HUD's own icons (data/art/sprites/hud.json), so the market
shows what the HUD will show once the item is bought. `market_turret` and `market_turret2` are
the turret markets' three turrets on the same plate, drawn from the turrets' own pictures
(data/art/sprites/turrets.json, written by tools/turret_art.py). Run it after changing those
pictures or the stats below:  python3 tools/market_art.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
HUD = ROOT / "data" / "art" / "sprites" / "hud.json"
TURRETS = ROOT / "data" / "art" / "sprites" / "turrets.json"
OUT = ROOT / "data" / "art" / "sprites" / "markets.json"

W, H = 540, 176
PLATE = {"linear": [[0, 2], [0, H - 2]], "stops": ["#1d2419f6", "#0b0d0af0"]}
EDGE, SLOT_EDGE, SLOT = "#6f7f55", "#4b563b", "#00000070"
BAR_ON = ["#ffe070", "#d89a18"]     # a lit bar, top to bottom
BAR_LIFE = ["#ff6a5a", "#b01818"]
BAR_OFF = "#262b20"

# The picture's slot; the price is written at (16, 12) over its top, the badge at (153, 21).
SLOT_AT, SLOT_SIZE = (8, 8), (172, 160)
PICTURE_AT = (94, 108)
# The name's band (the name at (190, 14)) and the stat rows (labels at y 63, 102, 141).
BAND_AT, BAND_SIZE = (186, 8), (346, 38)
ROW_Y = [58, 97, 136]
ROW_H = 34
BARS_X, BAR_W, BAR_GAP, BAR_H, BARS = 374, 13, 2.5, 16, 10
TURRET_BARS_X, TURRET_BAR_W = 396, 11

# Every item in player 2's order: its picture and its bars (power, range, speed; life for the
# medikit), out of ten. The bars say how the weapons compare, not exact figures.
ITEMS = [
    ("ASSAULT MEDIUM", ("gun", 1), (3, 6, 6)),
    ("ASSAULT HARD", ("gun", 2), (4, 6, 8)),
    ("SAWN-OFF SHOTGUN", ("gun", 3), (6, 2, 3)),
    ("SHOTGUN HARD", ("gun", 4), (8, 3, 3)),
    ("SNIPER", ("gun", 5), (10, 10, 2)),
    ("FIRE FLAME", ("gun", 6), (5, 2, 9)),
    ("ROCKET LAUNCHER", ("gun", 7), (9, 8, 1)),
    ("GRENADE LAUNCHER", ("gun", 8), (9, 5, 1)),
    ("SUPER ASSAULT", ("gun", 9), (5, 7, 10)),
    ("ELEC-ROCKET", ("gun", 10), (10, 8, 1)),
    ("GRENADE", ("throw", 0), (8, 4, 1)),
    ("MINE", ("throw", 1), (9, 1, 1)),
    ("GAZ", ("throw", 2), (7, 5, 2)),
    ("MEDIKIT", ("medikit", 0), (10,)),
]
PLAYER1 = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13]
PLAYER2 = list(range(14))

# The turret markets' items: the turret's picture and its bars (power, fire rate, how long it
# lasts firing), out of ten.
TURRET_ITEMS = [
    ("TURRET SHOTGUN", "sprite55", (9, 2, 6)),
    ("TURRET ASSAULT", "sprite53", (4, 10, 4)),
    ("TURRET FIRE", "sprite54", (7, 5, 10)),
]


def rect(at, size, fill=None, radius=0, stroke=None, stroke_width=None, note=None):
    r = {"kind": "rect", "at": list(at), "size": list(size)}
    if fill is not None:
        r["fill"] = fill
    if radius:
        r["radius"] = radius
    if stroke:
        r["stroke"] = stroke
        r["stroke_width"] = stroke_width or 1
    if note:
        r["note"] = note
    return r


def bounds(layers):
    """A rough box of what the layers draw (rect, circle, ellipse, line, polygon), for centring."""
    xs, ys = [], []
    for L in layers:
        k = L["kind"]
        if k == "rect":
            if "at" in L:
                x, y = L["at"]
            else:
                x, y = L["center"][0] - L["size"][0] / 2, L["center"][1] - L["size"][1] / 2
            xs += [x, x + L["size"][0]]
            ys += [y, y + L["size"][1]]
        elif k in ("circle", "ring", "ellipse"):
            r = L.get("radius", 0)
            rx, ry = (r, r) if not isinstance(r, list) else r
            xs += [L["center"][0] - rx, L["center"][0] + rx]
            ys += [L["center"][1] - ry, L["center"][1] + ry]
        elif k in ("line", "polygon"):
            xs += [p[0] for p in L["points"]]
            ys += [p[1] for p in L["points"]]
    return min(xs), min(ys), max(xs), max(ys)


def centred(layers, target, size, note):
    """The drawing scaled to fit `size` and centred on `target`."""
    x0, y0, x1, y1 = bounds(layers)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = min(size[0] / (x1 - x0), size[1] / (y1 - y0))
    return {"kind": "group", "note": note, "pivot": [cx, cy], "scale": round(s, 3),
            "offset": [round(target[0] - cx, 3), round(target[1] - cy, 3)], "layers": layers}


def hud_groups(sprite):
    return [L for L in json.loads(HUD.read_text())[sprite]["recipe"]["layers"] if L["kind"] == "group"]


GUNS = hud_groups("spr_hud_weapons1")     # frame k: weapon k + 1
THROWS = hud_groups("spr_ath1")           # grenade, mine, gas

MEDIKIT = [
    rect((-34, -20), (68, 46), {"linear": [[0, -20], [0, 26]], "stops": ["#f4f4f0", "#b8bab4"]}, 6,
         note="the case"),
    rect((-12, -30), (24, 12), None, 4, "#d8dad4", 4, note="the handle"),
    rect((-22, -20), (6, 46), "#00000020", note="a strap"),
    rect((16, -20), (6, 46), "#00000020", note="a strap"),
    rect((-5, -12), (10, 30), "#d82020", 1.5, note="the red cross"),
    rect((-15, -2), (30, 10), "#d82020", 1.5),
    {"kind": "outline", "colour": "#101010", "width": 1.5},
]


def picture(kind, index):
    slot = (SLOT_SIZE[0] - 22, SLOT_SIZE[1] - 62)
    if kind == "gun":
        g = GUNS[index]
        return centred(g["layers"], PICTURE_AT, slot, g.get("note", "gun"))
    if kind == "throw":
        g = THROWS[index]
        return centred(g["layers"], PICTURE_AT, (slot[0] * 0.55, slot[1] * 0.9), g.get("note", "throwable"))
    return centred(MEDIKIT, PICTURE_AT, (slot[0] * 0.62, slot[1] * 0.9), "a medikit")


def bars(row, value, paint, x0=BARS_X, width=BAR_W):
    cy = ROW_Y[row] + ROW_H / 2
    layers = []
    for i in range(BARS):
        x = x0 + i * (width + BAR_GAP)
        on = i < value
        fill = {"linear": [[0, cy - BAR_H / 2], [0, cy + BAR_H / 2]], "stops": paint} if on else BAR_OFF
        layers.append(rect((x, cy - BAR_H / 2), (width, BAR_H), fill, 2, "#000000", 1.2))
    return layers


def plate(rows):
    layers = [
        rect((2, 2), (W - 4, H - 4), PLATE, 10, EDGE, 2, note="the plate"),
        rect(SLOT_AT, SLOT_SIZE, SLOT, 6, SLOT_EDGE, 1, note="the picture's slot"),
        rect(SLOT_AT, (SLOT_SIZE[0], 40), "#00000060", 6, note="under the price"),
        rect(BAND_AT, BAND_SIZE, SLOT, 6, SLOT_EDGE, 1, note="the name's band"),
    ]
    for r in range(rows):
        layers.append(rect((BAND_AT[0], ROW_Y[r]), (BAND_SIZE[0], ROW_H), "#00000050", 6, SLOT_EDGE, 1,
                           note="a stat row"))
    return layers


def turret_picture(sprite):
    """The turret's own layers, its gun pointing to the middle, filling the slot. Every turret's
    drawing lies within the same box of its 72 x 72 canvas, so the three come out the same size."""
    layers = json.loads(TURRETS.read_text())[sprite]["recipe"]["layers"]
    x0, y0, x1, y1 = 8, 14, 70, 58
    slot = (SLOT_SIZE[0] - 22, SLOT_SIZE[1] - 62)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    scale = min(slot[0] / (x1 - x0), slot[1] / (y1 - y0))
    return {"kind": "group", "note": sprite, "pivot": [cx, cy], "scale": round(scale, 3),
            "offset": [round(PICTURE_AT[0] - cx, 3), round(PICTURE_AT[1] - cy, 3)],
            "layers": layers + [{"kind": "outline", "colour": "#0c0c0e", "width": 1.2}]}


def panel(order, mirrored, note):
    """The items' pictures and bars, one frame an item, to lay over the plate."""
    contents = []
    for item in order:
        _, (kind, index), stats = ITEMS[item]
        paint = BAR_LIFE if kind == "medikit" else BAR_ON
        contents.append((ITEMS[item][0], picture(kind, index), stats, paint))
    return panel_of(contents, mirrored, note)


def turret_panel(mirrored, note):
    # Its third label, "RESISTANCE", is the longest of all: the bars stand a little further out.
    return panel_of([(label, turret_picture(sprite), stats, BAR_ON) for label, sprite, stats in TURRET_ITEMS],
                    mirrored, note, TURRET_BARS_X, TURRET_BAR_W)


def panel_of(contents, mirrored, note, bars_x=BARS_X, bar_w=BAR_W):
    layers = []
    for frame, (label, pic, stats, paint) in enumerate(contents):
        content = [pic]
        for row, value in enumerate(stats):
            content += bars(row, value, paint, bars_x, bar_w)
        layers.append({"kind": "group", "note": label, "show": [frame], "layers": content})
    if mirrored:
        layers = [{"kind": "group", "note": "player 1's layout, mirrored", "scale": [-1, 1], "pivot": [W / 2, H / 2],
                   "layers": layers}]
    return {"size": [W, H], "frames": len(contents), "origin": [W, 0] if mirrored else [0, 0], "bbox": "none",
            "speed": 0, "recipe": {"note": note, "outline": {"colour": "#050605", "width": 1}, "layers": layers}}


def plates():
    """The plate under the pictures: frame 0 with three stat rows, frame 1 with one (the medikit)."""
    layers = [{"kind": "group", "show": [f], "layers": plate(rows)} for f, rows in enumerate([3, 1])]
    return {"size": [W, H], "frames": 2, "origin": [0, 0], "bbox": "none", "speed": 0,
            "recipe": {"note": "The market's plate, in the HUD's colours; player 2's is drawn mirrored.",
                       "shadow": True, "layers": layers}}


def badge():
    levels = [None, 2, 4, 7, 10, 20]
    layers = [
        {"kind": "circle", "center": [24, 24], "radius": 19.5,
         "fill": {"radial": [18, 16, 26], "stops": ["#e84a3a", "#9a1414", "#5a0808"]}, "stroke": "#ffffff",
         "stroke_width": 2.5},
        {"kind": "text", "text": "LV", "at": [24, 14], "size": 7.5, "width": 1.9, "spacing": 1, "fill": "#ffe0d8"},
    ]
    for frame, level in enumerate(levels):
        if level is None:
            layers.append({"kind": "rect", "note": "no level: a padlock", "at": [17, 23], "size": [14, 11], "radius": 2,
                           "fill": "#ffffff", "show": [frame]})
            layers.append({"kind": "arc", "center": [24, 23], "radius": 4.5, "width": 2.2, "start": 0, "sweep": 180,
                           "fill": "#ffffff", "show": [frame]})
            continue
        size = 15 if level < 10 else 13
        for paint in ({"stroke": "#3a0000", "stroke_width": 2.5}, {"fill": "#ffffff"}):
            layers.append(dict({"kind": "text", "text": str(level), "at": [24, 28.5], "size": size, "width": 3.2,
                                "show": [frame]}, **paint))
    return {"size": [48, 48], "frames": len(levels), "origin": "center", "bbox": "none", "speed": 0,
            "recipe": {"note": "The level a market item needs, frame 1 to 5: levels 2, 4, 7, 10 and 20.",
                       "shadow": True, "layers": layers}}


sprites = {
    "market_plate": plates(),
    "market": panel(PLAYER1, False, "Player 1's market items, one frame per item of its catalogue."),
    "market2": panel(PLAYER2, True, "Player 2's market items, mirrored for the right edge; one frame per item."),
    "lvlreq": badge(),
    "market_turret": turret_panel(False, "Player 1's turret market: its three turrets, one frame each."),
    "market_turret2": turret_panel(True, "Player 2's turret market, mirrored for the right edge."),
}
OUT.write_text(json.dumps(sprites, indent=1) + "\n")
print("wrote", OUT, len(sprites), "sprites")
