#!/usr/bin/env python3
"""Writes data/art/sprites/turrets.json: the three turrets a player can buy and the story's
turret (each new and worn), their bases, the pad's plate, the pad's lit rings and the turrets'
muzzle flash.

Each turret is drawn once below, from above, on a 72 x 72 canvas with its centre at (36, 36) and
its gun pointing right, its muzzle 32 px ahead of the centre, where the shots leave. They are
told apart by shape and colour first: the shotgun turret a squat olive box with two short fat
barrels and a belt of red shells, the assault turret a round steel-blue head with one long
shrouded barrel, an ammunition can and a turning radar, the flame turret two red fuel tanks
behind a brass nozzle with a blue pilot flame. The story's turret is a tan gun behind a curved
shield. The worn pictures (200 rounds or fewer left) add soot, scratches and a blinking red lamp.

Run it after changing a picture:  python3 tools/turret_art.py
"""
import copy
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "art" / "sprites" / "turrets.json"

OUTLINE = "#0c0c0e"
SIZE = [72, 72]
BOX = [16, 16, 56, 56]   # the turret's collision box: it covers the pad it stands on
FRAMES = 4               # they animate slowly: a lamp, a radar, a pilot flame


def rect(x0, y0, x1, y1, fill, radius=0, note=None, **more):
    r = {"kind": "rect", "at": [x0, y0], "size": [x1 - x0, y1 - y0], "fill": fill}
    if radius:
        r["radius"] = radius
    if note:
        r["note"] = note
    r.update(more)
    return r


def disk(cx, cy, radius, fill, note=None, **more):
    r = {"kind": "circle", "center": [cx, cy], "radius": radius, "fill": fill}
    if note:
        r["note"] = note
    r.update(more)
    return r


def poly(points, fill, note=None, **more):
    r = {"kind": "polygon", "points": points, "fill": fill}
    if note:
        r["note"] = note
    r.update(more)
    return r


def line(points, width, fill, note=None, **more):
    r = {"kind": "line", "points": points, "width": width, "fill": fill, "caps": "round"}
    if note:
        r["note"] = note
    r.update(more)
    return r


def down(y0, y1, light, dark):
    return {"linear": [[0, y0], [0, y1]], "stops": [light, dark]}


def lamp(cx, cy, on, off, note="the lamp, blinking"):
    return [
        disk(cx, cy, 1.8, {"each": [on, off, on, off]}, note),
        {"kind": "glow", "center": [cx, cy], "radius": 4.5, "fill": on, "show": [0, 2], "blend": "add"},
    ]


STEEL = down(0, 1, "#5a5e66", "#202226")


def barrel(x0, x1, cy, half, note):
    return rect(x0, cy - half, x1, cy + half, down(cy - half, cy + half, "#62666e", "#1a1c20"), 0.8, note)


# ---------------------------------------------------------------- the turrets

def shotgun_turret():
    return [
        rect(20, 47, 44, 55, "#2a2e18", 2, "the shell belt's strap"),
        rect(22, 48.5, 25, 53.5, down(48, 54, "#e0503a", "#8a1a10"), 0.6, "a belt of red shells",
             repeat={"count": 5, "offset": [4.2, 0]}),
        rect(22, 48.5, 23.2, 53.5, "#d8b040", 0, "their brass caps", repeat={"count": 5, "offset": [4.2, 0]}),
        rect(17, 19, 47, 49, {"linear": [[17, 19], [47, 49]], "stops": ["#97a450", "#4c5826"]}, 7,
             "the squat olive box", stroke="#2a3014", stroke_width=1.2),
        rect(19, 21, 45, 24, "#b4c070", 2, "its lit top edge", opacity=0.45),
        barrel(44, 66, 29.5, 3, "upper barrel, short and fat"),
        barrel(44, 66, 42.5, 3, "lower barrel"),
        rect(62, 25.5, 68, 33.5, "#2a2c30", 1, "upper muzzle, flared"),
        rect(62, 38.5, 68, 46.5, "#2a2c30", 1, "lower muzzle"),
        disk(66.5, 29.5, 1.6, "#050505", "the bores", offset=[0, 0]),
        disk(66.5, 42.5, 1.6, "#050505"),
        rect(50, 27, 58, 45, {"linear": [[0, 27], [0, 45]], "stops": ["#9a6a3a", "#4a2e16"]}, 2,
             "the wooden pump across both barrels"),
        line([[51.5, 29], [56.5, 29]], 0.8, "#3a220e", "its grooves", repeat={"count": 5, "offset": [0, 3.3]}),
        rect(42, 17, 47, 51, down(17, 51, "#7a7e72", "#3c3e36"), 1.5, "the front armour plate"),
        disk(30, 34, 6.5, {"radial": [28.5, 32.5, 8], "stops": ["#7e8a40", "#3e4a1c"]}, "the hatch",
             stroke="#262c12", stroke_width=1),
        disk(30, 34, 1.5, "#262c12", "its handle"),
    ] + lamp(22, 24, "#ffb020", "#5a3a08")


def assault_turret():
    return [
        rect(14, 44, 32, 58, down(44, 58, "#5c6a40", "#2c3420"), 2, "the ammunition can",
             stroke="#1a2010", stroke_width=1),
        rect(17, 49, 29, 52, "#d0c060", 0.5, "its stencil band", opacity=0.7),
        line([[30, 46], [35, 43], [40, 41]], 3.2, "#c8a040", "the belt feeding the gun"),
        line([[30.5, 46], [35.5, 43], [40.5, 41]], 0.9, "#6a5018", "its links", opacity=0.8),
        rect(36, 30, 52, 42, down(30, 42, "#7f8a96", "#2e343c"), 2, "the receiver"),
        rect(47, 31.8, 61, 40.2, "#2e3238", 1.2, "the cooling shroud"),
        disk(49.5, 36, 1.0, "#0e1012", "its vents", repeat={"count": 5, "offset": [2.5, 0]}),
        rect(59, 34.3, 68, 37.7, down(34, 38, "#5a5e66", "#121418"), 0.4, "the long barrel"),
        rect(65, 32.8, 68, 39.2, "#24262a", 0.6, "the muzzle brake"),
        disk(31, 36, 12.5, {"radial": [28, 32, 14], "stops": ["#9cc0e0", "#3c5a7a"]}, "the round steel-blue head",
             stroke="#1e3046", stroke_width=1.2),
        {"kind": "ring", "center": [31, 36], "radius": 9, "width": 1, "fill": "#2a4460", "note": "its seam"},
        disk(41, 28.5, 2.2, "#ff4030", "the sighting lens"),
        {"kind": "glow", "center": [41, 28.5], "radius": 4, "fill": "#ff6040", "blend": "add", "opacity": 0.7},
        {"kind": "group", "note": "the radar dish, turning", "pivot": [25, 36],
         "rotate": {"from": 0, "to": 360, "loop": True}, "layers": [
             {"kind": "arc", "center": [25, 36], "radius": 5.5, "width": 2.2, "start": -50, "sweep": 100,
              "caps": "round", "fill": "#d8e4f0"},
             line([[25, 36], [29.5, 36]], 1.2, "#d8e4f0"),
         ]},
        disk(25, 36, 1.6, "#1e3046", "its hub"),
    ] + lamp(34, 45, "#60ff60", "#104010")


def flame_turret():
    tank = {"linear": [[0, 0], [0, 1]], "stops": ["#f06a4a", "#8a1a10"]}
    return [
        line([[30, 27], [38, 30], [46, 33]], 2.4, "#1a1a1a", "the hoses from the tanks", mirror="y", pivot=[36, 36]),
        rect(9, 20.5, 35, 33.5, down(20.5, 33.5, "#f06a4a", "#8a1a10"), 6.5, "the upper fuel tank",
             stroke="#4a0a06", stroke_width=1),
        rect(9, 38.5, 35, 51.5, down(38.5, 51.5, "#f06a4a", "#8a1a10"), 6.5, "the lower fuel tank",
             stroke="#4a0a06", stroke_width=1),
        rect(12, 22.5, 33, 25, "#ffb0a0", 1.2, "their shine", opacity=0.4, repeat={"count": 2, "offset": [0, 18]}),
        rect(22, 20.5, 26, 51.5, "#f0c020", 0, "the hazard band", blend="atop"),
        line([[22, 24], [26, 21]], 1.2, "#1a1a1a", "its black stripes", blend="atop",
             repeat={"count": 8, "offset": [0, 4]}),
        disk(11.5, 27, 2.6, "#50545a", "the filler caps", stroke="#202226", stroke_width=0.8),
        disk(11.5, 45, 2.6, "#50545a", stroke="#202226", stroke_width=0.8),
        {"kind": "ngon", "center": [40, 36], "radius": 10.5, "sides": 6, "angle": 0, "note": "the pump body",
         "fill": {"linear": [[32, 28], [48, 44]], "stops": ["#7a7e86", "#2e3036"]}, "stroke": "#18191c",
         "stroke_width": 1},
        disk(40, 36, 3.2, "#c03020", "the valve wheel", stroke="#4a0a06", stroke_width=0.8),
        poly([[48, 30.5], [62, 33.2], [62, 38.8], [48, 41.5]],
             {"linear": [[0, 30], [0, 42]], "stops": ["#f0b060", "#7a4a18"]}, "the brass nozzle, tapering"),
        rect(51, 30.8, 53, 41.2, "#5a3410", 0.5, "its rings", repeat={"count": 2, "offset": [4.5, 0]}),
        rect(61, 32.6, 65.5, 39.4, "#2a2a2a", 1, "the burner tip"),
        {"kind": "glow", "center": [67.5, 36], "radius": {"each": [4, 5, 3.5, 4.6]}, "fill": "#5aa0ff",
         "blend": "add", "note": "the blue pilot flame, flickering"},
        disk(66.8, 36, {"each": [1.2, 1.5, 1.0, 1.4]}, "#d8ecff"),
    ] + lamp(40, 36, "#ffd040", "#602808", "a warning lamp in the valve")


def story_turret():
    return [
        {"kind": "arc", "center": [36, 36], "radius": 15, "width": 5.5, "start": -62, "sweep": 124,
         "caps": "butt", "fill": {"linear": [[30, 20], [52, 52]], "stops": ["#d8c08a", "#7a6638"]},
         "note": "the curved gun shield"},
        {"kind": "arc", "center": [36, 36], "radius": 17.2, "width": 1, "start": -60, "sweep": 120,
         "caps": "butt", "fill": "#f0e0b0", "opacity": 0.6, "note": "its lit rim"},
        barrel(42, 66, 36, 2.2, "the barrel, through the shield"),
        rect(62, 32.5, 68, 39.5, "#2a2824", 0.8, "the muzzle brake"),
        rect(63.5, 32.5, 64.5, 39.5, "#0c0c0c", 0, "its slot"),
        disk(32, 36, 10, {"radial": [29.5, 33, 12], "stops": ["#e0cc98", "#8a7444"]}, "the tan head",
             stroke="#4a3c1c", stroke_width=1.1),
        disk(28, 32, 2.4, "#6a5a30", "camouflage blots", opacity=0.8),
        disk(35, 40, 2, "#6a5a30", opacity=0.8),
        disk(27, 40, 1.5, "#a08a50", opacity=0.8),
        rect(22, 33.5, 28, 38.5, "#3a3020", 1, "the ammunition feed"),
    ] + lamp(33, 31, "#60b0ff", "#102848")


def worn(layers):
    """The same machine near its last rounds: soot and scratches over it, a dent, and the lamp
    turned to a hurried red."""
    out = []
    for layer in copy.deepcopy(layers):
        if layer.get("note") == "the lamp, blinking" or layer.get("note", "").startswith("a warning lamp"):
            layer["fill"] = {"each": ["#ff2a1a", "#3a0606", "#ff2a1a", "#3a0606"]}
        if layer.get("kind") == "glow" and layer.get("show") == [0, 2]:
            layer["fill"] = "#ff3020"
        out.append(layer)
    lamp_at = next(i for i, l in enumerate(out) if "lamp" in l.get("note", ""))
    damage = [
        {"kind": "sphere", "center": [27, 27], "radius": 9, "hardness": 0.2, "fill": "#120c06", "opacity": 0.75,
         "blend": "atop", "note": "soot"},
        {"kind": "sphere", "center": [40, 46], "radius": 7, "hardness": 0.2, "fill": "#120c06", "opacity": 0.6,
         "blend": "atop"},
        {"kind": "sphere", "center": [62, 36], "radius": 6, "hardness": 0.3, "fill": "#050403", "opacity": 0.8,
         "blend": "atop", "note": "the muzzle burnt black"},
        {"kind": "rect", "at": [10, 10], "size": [52, 52], "blend": "atop", "opacity": 0.35,
         "fill": {"noise": ["#2a1a0c", "#a06a30"], "scale": 3, "octaves": 2, "seed": 7}, "note": "rust"},
        line([[22, 40], [31, 43]], 0.7, "#e8e0d0", "scratches", blend="atop", opacity=0.7),
        line([[35, 24], [41, 21], [44, 23]], 0.7, "#e8e0d0", blend="atop", opacity=0.7),
        disk(18, 34, 2.6, "#000000", "a dent", blend="erase"),
    ]
    return out[:lamp_at] + damage + out[lamp_at:]


def turret(note, layers):
    return {"size": SIZE, "frames": FRAMES, "origin": "center", "bbox": BOX, "speed": 0.1,
            "recipe": {"note": note, "outline": OUTLINE, "shadow": True, "layers": layers}}


# ---------------------------------------------------------------- bases, plate, rings, flash

def base(note, layers):
    return {"size": SIZE, "origin": "center", "bbox": [12, 12, 60, 60],
            "recipe": {"note": note, "outline": OUTLINE, "shadow": True, "layers": layers}}


BASES = {
    "spr_pied_tourrel1": base("The shotgun turret's base: a square olive outrigger on four feet.", [
        rect(14, 14, 58, 58, {"linear": [[14, 14], [58, 58]], "stops": ["#4e5828", "#2a3014"]}, 5, "the outrigger"),
        rect(9, 9, 19, 19, "#23270f", 2, "its four feet", repeat={"count": 4, "rotate": 90}, pivot=[36, 36]),
        disk(14, 14, 1.5, "#8a8e7a", "their bolts", repeat={"count": 4, "rotate": 90}, pivot=[36, 36]),
        {"kind": "ring", "center": [36, 36], "radius": 17, "width": 2.5, "fill": "#1e2210", "note": "the turning ring"},
    ]),
    "spr_pied_tourrel2": base("The assault turret's base: a steel tripod.", [
        line([[36, 36], [36, 9]], 5, "#5a6470", "three legs", repeat={"count": 3, "rotate": 120}, pivot=[36, 36]),
        disk(36, 9.5, 4, "#33393f", "their feet", repeat={"count": 3, "rotate": 120}, pivot=[36, 36]),
        disk(36, 36, 17, {"radial": [33, 33, 19], "stops": ["#6e7884", "#2e343c"]}, "the hub"),
        {"kind": "ring", "center": [36, 36], "radius": 16, "width": 2, "fill": "#1e2228"},
    ]),
    "spr_pied_tourrel3": base("The flame turret's base: a dark steel octagon with red warnings.", [
        {"kind": "ngon", "center": [36, 36], "radius": 25, "sides": 8, "angle": 22.5, "note": "the skid plate",
         "fill": {"linear": [[12, 12], [60, 60]], "stops": ["#4e4644", "#221c1a"]}},
        {"kind": "polygon", "points": [[36, 12.5], [39.5, 18.5], [32.5, 18.5]], "fill": "#d83020",
         "note": "red warning marks", "repeat": {"count": 4, "rotate": 90}, "pivot": [36, 36]},
        {"kind": "ring", "center": [36, 36], "radius": 17, "width": 2.5, "fill": "#140e0c"},
    ]),
}

PLATE = {"size": [76, 76], "origin": "center", "bbox": "none",
         "recipe": {"note": "The concrete slab a pad is laid on; it stays when the pad goes.", "layers": [
             rect(3, 3, 73, 73, "#5c5c56", 4, "the slab"),
             rect(3, 3, 73, 73, {"noise": ["#46463f", "#74746c"], "scale": 4, "octaves": 2, "seed": 3}, 4,
                  "its grain", blend="atop", opacity=0.8),
             rect(3, 3, 73, 8, "#8a8a82", 3, "its lit edge", opacity=0.4),
             line([[58, 73], [62, 64], [70, 60]], 0.8, "#2a2a26", "a crack", opacity=0.8),
             disk(10, 10, 2, "#3a3a34", "corner bolts", repeat={"count": 4, "rotate": 90}, pivot=[38, 38]),
         ]}}


def lit_ring(note, colour):
    return {"size": [72, 72], "origin": "center", "bbox": "none",
            "recipe": {"note": note, "layers": [
                {"kind": "ring", "center": [36, 36], "radius": 30, "width": 6, "feather": 3, "fill": colour},
                {"kind": "ring", "center": [36, 36], "radius": 29, "width": 2.5, "fill": colour},
            ]}}


FLASH = {"size": [72, 36], "origin": [0, 18], "bbox": "none",
         "recipe": {"note": "A turret's muzzle flash, starting at the muzzle 32 px out from the turret's centre.",
                    "layers": [
                        {"kind": "glow", "center": [36, 18], "radius": 14, "fill": "#ffb347", "opacity": 0.9},
                        poly([[31, 11], [44, 12], [42, 15.5], [70, 18], [42, 20.5], [44, 24], [31, 25]],
                             {"linear": [[31, 18], [70, 18]], "stops": ["#fffbe0", "#ffd54a", "#ff7a1a00"]}),
                        {"kind": "spark", "center": [36, 18], "radius": 10, "angle": 20},
                    ]}}

sprites = {
    "sprite55": turret("The shotgun turret: a squat olive box, two short fat barrels, a wooden pump, "
                       "a belt of red shells, an amber lamp.", shotgun_turret()),
    "sprite55b": turret("The shotgun turret worn out.", worn(shotgun_turret())),
    "sprite53": turret("The assault turret: a round steel-blue head, one long shrouded barrel, an "
                       "ammunition can feeding a belt, a turning radar, a green lamp.", assault_turret()),
    "sprite53b": turret("The assault turret worn out.", worn(assault_turret())),
    "sprite54": turret("The flame turret: two red fuel tanks with a hazard band behind a brass nozzle "
                       "and its blue pilot flame.", flame_turret()),
    "sprite54b": turret("The flame turret worn out.", worn(flame_turret())),
    "spr_turret_alis": turret("The story's turret: a tan gun behind a curved shield, a blue lamp.", story_turret()),
    **BASES,
    "spr_pied_turret": PLATE,
    "sprite158": lit_ring("A free pad lit for player 1 at it (yellow).", "#ffc832"),
    "sprite159": lit_ring("A free pad lit for player 2 at it (blue).", "#4aa0ff"),
    "sprite164": lit_ring("A free pad lit for both players (white).", "#ffffff"),
    "spr_flashturel": FLASH,
}

OUT.write_text(json.dumps(sprites, indent=1) + "\n")
print("wrote", OUT, len(sprites), "sprites")
