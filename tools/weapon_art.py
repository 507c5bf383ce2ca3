#!/usr/bin/env python3
"""Writes data/art/sprites/weapons.json: the pictures of the eleven weapons (in the hand, thrown
away, on the HUD strips, on the pick-ups), the projectiles, the muzzle flash and the generator.

Each weapon is drawn once, below, in its own frame: the muzzle at (0, 0), the gun reaching back
along -x, 1 unit being one pixel of the hand picture. Every sprite that shows a weapon places
that drawing with a group's offset and scale, so the hand, the thrown gun and the HUD always show
the same gun. Run it after changing a weapon:  python3 tools/weapon_art.py
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "art" / "sprites" / "weapons.json"


def rect(x0, y0, x1, y1, fill, radius=0, note=None):
    r = {"kind": "rect", "at": [x0, y0], "size": [x1 - x0, y1 - y0], "fill": fill}
    if radius:
        r["radius"] = radius
    if note:
        r["note"] = note
    return r


def poly(points, fill, note=None):
    r = {"kind": "polygon", "points": points, "fill": fill}
    if note:
        r["note"] = note
    return r


def disk(cx, cy, radius, fill, note=None):
    r = {"kind": "circle", "center": [cx, cy], "radius": radius, "fill": fill}
    if note:
        r["note"] = note
    return r


def metal(y0, y1, light="#5a5e66", dark="#202226"):
    return {"linear": [[0, y0], [0, y1]], "stops": [light, dark]}


WOOD = {"linear": [[0, -2], [0, 2]], "stops": ["#8a5a32", "#4a2e16"]}

# name, length (for centring), layers. y grows to the figure's right.
WEAPONS = [
    ("light assault rifle", 20, [
        rect(-20, -1.5, -14, 1.5, WOOD, 0.8, "stock"),
        rect(-14.5, -1.7, -5, 1.7, metal(-1.7, 1.7), 0.6, "receiver"),
        rect(-9, 1.2, -7, 3.6, "#2a2c30", 0.4, "magazine"),
        rect(-5.5, -0.7, 0, 0.7, "#18191c", 0, "barrel"),
        rect(-12, -0.6, -9, 0.6, "#9aa0a8", 0, "sight"),
    ]),
    ("medium assault rifle", 21, [
        rect(-21, -1.6, -15, 1.6, "#3a4230", 0.8, "stock"),
        rect(-15.5, -1.9, -5, 1.9, metal(-1.9, 1.9, "#66704e", "#2c321e"), 0.6, "receiver, olive"),
        poly([[-10, 1.6], [-7.5, 1.6], [-6.5, 4.6], [-9, 4.8]], "#262a1e", "curved magazine"),
        rect(-5.5, -0.8, 0, 0.8, "#18191c", 0, "barrel"),
        rect(-1.2, -1.1, 0, 1.1, "#3a3d42", 0, "flash hider"),
        rect(-13, -0.7, -9.5, 0.7, "#c8a040", 0, "tracer sight"),
    ]),
    ("heavy assault rifle", 23, [
        rect(-23, -1.8, -16, 1.8, "#1c1d20", 1, "stock"),
        rect(-16.5, -2.1, -5.5, 2.1, metal(-2.1, 2.1, "#4a4d54", "#141518"), 0.6, "receiver"),
        poly([[-11, 1.8], [-8, 1.8], [-7, 5.2], [-10.5, 5.6]], "#101113", "long magazine"),
        rect(-6, -1, 0, 1, "#101113", 0, "heavy barrel"),
        rect(-1.8, -1.5, 0, 1.5, "#55585e", 0.4, "muzzle brake"),
        rect(-14, -0.7, -10, 0.7, "#d04030", 0, "red dot"),
    ]),
    ("sawn-off shotgun", 13, [
        poly([[-13, -1.4], [-9, -1.8], [-8, 1.8], [-12, 2.6]], WOOD, "pistol grip"),
        rect(-9, -1.8, 0, -0.1, "#2a2c30", 0.4, "left barrel"),
        rect(-9, 0.1, 0, 1.8, "#3c3f45", 0.4, "right barrel"),
        disk(-0.4, -0.95, 0.55, "#050505", "left muzzle"),
        disk(-0.4, 0.95, 0.55, "#050505", "right muzzle"),
    ]),
    ("pump shotgun", 24, [
        rect(-24, -1.7, -17, 1.7, "#202124", 1, "stock"),
        rect(-17.5, -1.8, -10, 1.8, metal(-1.8, 1.8), 0.6, "receiver"),
        rect(-10, -0.9, 0, 0.9, "#18191c", 0, "barrel"),
        rect(-8, 0.6, -3, 2.4, "#7a4a26", 0.8, "pump"),
        rect(-10, 0.9, -8, 1.6, "#2a2b2e", 0, "tube"),
    ]),
    ("sniper rifle", 28, [
        rect(-28, -1.6, -21, 1.6, "#3e4a2e", 1, "stock"),
        rect(-21.5, -1.6, -13, 1.6, metal(-1.6, 1.6, "#606a50", "#2a3020"), 0.6, "receiver"),
        rect(-13, -0.55, 0, 0.55, "#141516", 0, "long barrel"),
        rect(-21, -1.2, -13, 1.2, "#101010", 0.8, "scope"),
        disk(-13.2, 0, 1.3, "#2c3440", "scope lens"),
        disk(-13.4, -0.4, 0.5, "#a0d0ff", "glint"),
        rect(-2, -1, 0, 1, "#2c2d30", 0.3, "suppressor"),
    ]),
    ("flame thrower", 22, [
        rect(-22, -1.4, -16, 1.4, "#2a2c30", 0.8, "grip"),
        rect(-16, 0.4, -5, 4.2, {"linear": [[0, 0.4], [0, 4.2]], "stops": ["#ff9a3a", "#b0440e"]}, 1.8, "fuel tank"),
        rect(-16.5, -1.6, -3, 0.8, metal(-1.6, 0.8, "#6a6e76", "#2e3034"), 0.6, "body"),
        rect(-3, -1, 0, 1, "#3a3c40", 0.4, "nozzle"),
        disk(-0.3, 0, 0.8, "#ff5020", "pilot flame"),
    ]),
    ("rocket launcher", 26, [
        rect(-26, -2.6, -1.5, 2.6, {"linear": [[0, -2.6], [0, 2.6]], "stops": ["#7c8a52", "#38401e"]}, 1.2, "tube"),
        rect(-27, -3, -24, 3, "#2a2e1c", 0.8, "back ring"),
        rect(-3, -3, 0, 3, "#2a2e1c", 0.8, "front ring"),
        poly([[-1, -1.6], [1.8, 0], [-1, 1.6]], "#c03020", "warhead tip"),
        rect(-15, 2.4, -11, 4.6, "#26291a", 0.5, "grip"),
        rect(-18, -3.6, -13, -2.4, "#101010", 0.4, "sight"),
    ]),
    ("grenade launcher", 18, [
        rect(-18, -1.5, -12, 1.5, "#3a2e22", 0.8, "stock"),
        disk(-10, 0, 3.4, {"radial": [-11, -1, 4], "stops": ["#6a6e76", "#24262a"]}, "revolving drum"),
        disk(-10, 0, 1.1, "#141414", "drum axle"),
        rect(-7, -1.9, 0, 1.9, metal(-1.9, 1.9, "#555a62", "#1c1d20"), 0.8, "fat barrel"),
        disk(-0.5, 0, 1.2, "#050505", "bore"),
    ]),
    ("super assault rifle", 22, [
        rect(-22, -1.7, -15, 1.7, "#2c2f36", 1, "stock"),
        rect(-15.5, -2, -4.5, 2, metal(-2, 2, "#6c7280", "#23262c"), 0.6, "receiver"),
        rect(-15.5, -0.5, -4.5, 0.1, "#e0b030", 0, "gold stripe"),
        poly([[-10, 1.8], [-7, 1.8], [-6.5, 4.8], [-9.5, 5]], "#1a1c20", "magazine"),
        rect(-5, -0.9, 0, 0.9, "#141518", 0, "barrel"),
        rect(-1.6, -1.3, 0, 1.3, "#e0b030", 0.4, "gold muzzle"),
        disk(-12.5, 0, 0.8, "#ff3030", "red sight"),
    ]),
    ("electric rocket launcher", 26, [
        rect(-26, -2.6, -1.5, 2.6, {"linear": [[0, -2.6], [0, 2.6]], "stops": ["#3a4a7a", "#141c34"]}, 1.2, "tube"),
        {"kind": "rect", "note": "glowing coils", "at": [-22, -2.8], "size": [1.4, 5.6], "fill": "#60e0ff",
         "repeat": {"count": 5, "offset": [4, 0]}},
        rect(-3, -3, 0, 3, "#1c2440", 0.8, "front ring"),
        {"kind": "glow", "center": [0.5, 0], "radius": 3, "fill": "#80f0ff", "note": "charge at the mouth"},
        rect(-15, 2.4, -11, 4.6, "#10162a", 0.5, "grip"),
    ]),
]

OUTLINE = "#0c0c0e"


def placed(weapon_index, offset, scale, show=None):
    """The weapon's drawing moved so its muzzle lies at `offset`, `scale` sprite pixels a unit."""
    name, _, layers = WEAPONS[weapon_index]
    g = {"kind": "group", "note": name, "offset": offset, "scale": scale, "pivot": [0, 0], "layers": layers}
    if show is not None:
        g["show"] = show
    return g


def hand_picture(i):
    # Held on the figure's gun slot at origin (35, 0), scale 1.3, turned 270 on a bone turned 90:
    # the muzzle lands on the shots' start, 32 px out from the player at facing - 40 degrees.
    return {
        "size": [48, 16], "origin": [35, 0], "bbox": "none",
        "recipe": {"note": "The " + WEAPONS[i][0] + " in the hand, from above, pointing right.",
                   "outline": OUTLINE, "layers": [placed(i, [41.5, 10.5], 1)]},
    }


def strip(size, scale, note):
    w, h = size
    layers = []
    for i, (_, length, _) in enumerate(WEAPONS):
        # Centred on the canvas whatever its length.
        mx = w / 2 + length * abs(scale) / 2 if scale > 0 else w / 2 - length * abs(scale) / 2
        layers.append(placed(i, [mx, h / 2], [scale, abs(scale)], [i]))
    return {"note": note, "outline": {"colour": OUTLINE, "width": 1.5}, "shadow": True, "layers": layers}


def pickup_box(note, body, label_weapon, light_p1="#ffd040", light_p2="#60a8ff"):
    box = [
        {"kind": "shadow"},
        rect(4, 6, 36, 34, body, 3),
        rect(4, 6, 36, 11, "#00000040", 3, "lid edge"),
        {"kind": "rect", "note": "straps", "at": [11, 6], "size": [3, 28], "fill": "#2a2416",
         "repeat": {"count": 2, "offset": [15, 0]}},
        placed(label_weapon, [32, 21], 1.1),
    ]
    ring = lambda colour, width: {"kind": "rect", "at": [1.5, 3.5], "size": [37, 33], "radius": 5,
                                  "stroke": colour, "stroke_width": width}
    layers = [{"kind": "group", "layers": box}]
    layers.append(dict(ring(light_p1, 3), show=[1]))
    layers.append(dict(ring(light_p2, 3), show=[2]))
    layers.append(dict(ring("#ffffff", 3.5), show=[3]))
    return {"size": [40, 40], "frames": 4, "origin": "center", "bbox": [4, 6, 36, 34],
            "recipe": {"note": note, "layers": layers}}


def blank(size, origin, note):
    return {"size": size, "origin": origin, "recipe": {"note": note, "blank": True, "layers": []}}


sprites = {}
for i in range(len(WEAPONS)):
    sprites["spr_hand_wap%d" % (i + 1)] = hand_picture(i)

sprites["spr_gunz"] = {
    "size": [64, 24], "frames": 11, "origin": "center", "bbox": [14, 4, 50, 20],
    "recipe": strip((64, 24), 2, "A thrown-away gun: frame k is weapon k + 1."),
}
sprites["spr_wap_hud1"] = {
    "size": [64, 28], "frames": 11, "origin": "center", "bbox": "none",
    "recipe": strip((64, 28), 2, "Player 1's HUD weapon icons, frame wap - 1, pointing right."),
}
sprites["spr_wap_hud2"] = {
    "size": [64, 28], "frames": 11, "origin": "center", "bbox": "none",
    "recipe": strip((64, 28), -2, "Player 2's HUD weapon icons, frame wap - 1, pointing left toward the middle."),
}

sprites["spr_bullet"] = {
    "size": [24, 6], "origin": "center", "bbox": "none",
    "recipe": {"note": "A tracer streak, hot at the head.", "layers": [
        {"kind": "streak", "center": [12, 3], "radius": 12, "thickness": 1.8, "fill": "#ffc24a"},
        {"kind": "ellipse", "center": [18, 3], "radius": [5, 1.4], "fill": "#fff6d0"}]},
}
sprites["spr_bullet2"] = {
    "size": [24, 10], "origin": "center", "bbox": "none",
    "recipe": {"note": "The electric rocket: a cyan bolt crackling round a white core.", "layers": [
        {"kind": "glow", "center": [14, 5], "radius": 9, "fill": "#40c8ff"},
        {"kind": "streak", "center": [11, 5], "radius": 11, "thickness": 2.2, "fill": "#80e8ff"},
        {"kind": "line", "points": [[4, 5], [8, 2.5], [11, 7], [15, 3], [19, 6], [22, 5]], "width": 1,
         "fill": "#ffffff"},
        {"kind": "ellipse", "center": [18, 5], "radius": [4, 1.6], "fill": "#ffffff"}]},
}
sprites["mask_bullet"] = blank([36, 36], "center",
                               "The bullets' and rockets' box: wide enough that a shot at 70 px a frame meets a hedge block or a walker.")
sprites["mask_line_bullet"] = blank([8, 2], [0, 1], "The line bullets' box, stretched by their speed.")

sprites["spr_flash"] = {
    "size": [60, 44], "origin": [8, 4], "bbox": "none",
    "recipe": {"note": "The muzzle flash, drawn at the player turned to the facing: it bursts at the muzzle, 32 px out at facing - 40 degrees.",
               "layers": [
                   {"kind": "glow", "center": [33, 24.6], "radius": 11, "fill": "#ffb347"},
                   {"kind": "polygon", "points": [[31, 22], [41, 20], [39, 23.4], [57, 24.6], [39, 25.8], [41, 29.2], [31, 27.2]],
                    "fill": {"linear": [[31, 24.6], [57, 24.6]], "stops": ["#fffbe0", "#ffd54a", "#ff7a1a00"]}},
                   {"kind": "spark", "center": [34, 24.6], "radius": 7, "angle": 20, "fill": "#fff6c8"}]},
}
sprites["sprite172"] = {
    "size": [14, 14], "origin": "center", "bbox": "none",
    "recipe": {"note": "The laser's mark where it meets something.", "layers": [
        {"kind": "glow", "fill": "#ff2020"},
        {"kind": "disk", "radius": 2, "fill": "#ffe0e0"}]},
}
sprites["spr_grenade"] = {
    "size": [14, 14], "origin": "center", "bbox": [3, 3, 11, 11],
    "recipe": {"note": "A hand grenade from above: olive body, the lever and the ring.", "outline": OUTLINE,
               "shadow": True, "layers": [
                   {"kind": "circle", "center": [7, 7], "radius": 4.6,
                    "fill": {"radial": [5.5, 5.5, 6], "stops": ["#8a9a58", "#3a4420"]}},
                   {"kind": "line", "points": [[6, 4], [6, 10]], "width": 0.6, "fill": "#2a3016", "repeat": {"count": 2, "offset": [2, 0]}},
                   {"kind": "rect", "at": [8.5, 5.8], "size": [4.5, 2.4], "radius": 0.8, "fill": "#9a9ca0", "note": "lever"},
                   {"kind": "ring", "center": [3, 4], "radius": 1.6, "width": 0.7, "fill": "#d0d2d6", "note": "ring"}]},
}
sprites["spr_mine"] = {
    "size": [20, 20], "frames": 4, "origin": "center", "bbox": [3, 3, 17, 17],
    "recipe": {"note": "A proximity mine: a dark disc with a red lamp that blinks.", "outline": OUTLINE, "shadow": True,
               "layers": [
                   {"kind": "circle", "radius": 7.5, "fill": {"radial": [8, 8, 9], "stops": ["#5a5e54", "#22241e"]}},
                   {"kind": "ngon", "radius": 4.4, "sides": 6, "fill": "#34372e"},
                   {"kind": "circle", "radius": 1.8, "fill": {"each": ["#ff2a1a", "#ff2a1a", "#4a1410", "#4a1410"]}},
                   {"kind": "glow", "radius": 5, "fill": "#ff3020", "opacity": {"each": [0.9, 0.6, 0, 0]}}]},
}

sprites["spr_wapedit"] = pickup_box("Rounds for the heavy assault rifle: an olive ammunition box. Frames 1 to 3 light it for player 1, player 2, both.",
                                    {"linear": [[4, 6], [36, 34]], "stops": ["#6f7a48", "#3a4222"]}, 2)
sprites["spr_wapedit2"] = pickup_box("Shells for the pump shotgun: a red shell box. Frames 1 to 3 light it for player 1, player 2, both.",
                                     {"linear": [[4, 6], [36, 34]], "stops": ["#b83a2a", "#5a1a12"]}, 4)

sprites["spr_turelec"] = {
    "size": [64, 64], "frames": 4, "origin": "center", "bbox": [8, 8, 56, 56],
    "recipe": {"note": "The generator from above: a grey housing, two coils and a blue arc jumping between them.",
               "outline": OUTLINE, "shadow": True, "layers": [
                   {"kind": "rect", "at": [8, 8], "size": [48, 48], "radius": 4,
                    "fill": {"linear": [[8, 8], [56, 56]], "stops": ["#7a8088", "#34383e"]}},
                   {"kind": "rect", "at": [12, 40], "size": [40, 3], "fill": "#e0c020", "note": "hazard stripe"},
                   {"kind": "circle", "center": [20, 24], "radius": 6, "fill": "#b06a2a", "mirror": "x", "pivot": [32, 24]},
                   {"kind": "ring", "center": [20, 24], "radius": 4, "width": 1, "fill": "#e0a060", "mirror": "x", "pivot": [32, 24]},
                   *[{"kind": "line", "points": [[20, 24], [26, a], [32, b], [38, c], [44, 24]], "width": 1.6,
                      "fill": "#a0e8ff", "show": [f]}
                     for f, (a, b, c) in enumerate([(20, 27, 21), (28, 20, 26), (22, 26, 20), (27, 21, 28)])],
                   {"kind": "glow", "center": [32, 24], "radius": 14, "fill": "#40a0ff", "opacity": {"each": [0.8, 0.5, 0.9, 0.6]},
                    "blend": "add"}]},
}
sprites["spr_barriere"] = {
    "size": [32, 32], "frames": 4, "origin": [0, 0], "bbox": [0, 0, 32, 32],
    "recipe": {"note": "An electric barrier block: two posts with arcs crackling between them.", "outline": OUTLINE, "layers": [
        {"kind": "rect", "at": [2, 2], "size": [6, 28], "radius": 2, "fill": "#4a4e56", "mirror": "x", "pivot": [16, 16]},
        *[{"kind": "line", "points": [[8, 8], [12, 8 + a], [16, 8 - a], [20, 8 + a / 2], [24, 8]], "width": 1.4,
           "fill": "#a0e8ff", "show": [f], "repeat": {"count": 3, "offset": [0, 8]}}
          for f, a in enumerate([3, -2.5, 2, -3])],
        {"kind": "glow", "center": [16, 16], "radius": 14, "fill": "#40a0ff", "opacity": {"each": [0.5, 0.3, 0.6, 0.35]}, "blend": "add"}]},
}

OUT.write_text(json.dumps(sprites, indent=1) + "\n")
print("wrote", OUT, len(sprites), "sprites")
