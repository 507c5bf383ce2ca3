#!/usr/bin/env python3
"""Draws the pictures of the story's last three episodes and writes data/art/sprites/coast.json:
the coast road, the harbour's quay, pier and sea, the props that stand
on them, the dead of the last stand, the radio the call comes through, and Alison's pistol.

Grounds are 128 x 128 tiles (a room tiles its ground picture); the sea and the planks of the pier
are tiles that the rooms lay in rows. Props are drawn from above, facing right where they face.
Change this script, not the file:  python3 tools/coast_art.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "art", "sprites", "coast.json")

SHADOW = {"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.55}


def lin(p0, p1, stops):
    return {"linear": [p0, p1], "stops": list(stops)}


def noise(a, b, scale, seed, octaves=2):
    return {"noise": [a, b], "scale": scale, "octaves": octaves, "seed": seed}


def sprite(note, size, layers, origin="center", frames=1, outline=None, shadow=None, speed=None):
    recipe = {"note": note, "layers": layers}
    if outline:
        recipe["outline"] = outline
    if shadow:
        recipe["shadow"] = shadow
    s = {"size": list(size), "origin": origin, "bbox": "none", "recipe": recipe}
    if frames != 1:
        s["frames"] = frames
    if speed is not None:
        s["speed"] = speed
    return s


def ground(note, base, grain, seed, extra):
    return sprite(note, (128, 128), [{"kind": "rect", "fill": base},
                                     {"kind": "rect", "fill": noise(grain[0], grain[1], 3, seed), "opacity": 0.85}] + extra,
                  origin=[0, 0])


SPRITES = {}

# ---- grounds -------------------------------------------------------------------------------
SPRITES["spr_ground_dune"] = ground(
    "The coast at night: grey sand and tufts of dry grass by the road, tiled.", "#4a463a", ("#3c392f", "#5a5546"), 41,
    [{"kind": "line", "note": "tufts of grass", "points": [[20, 30], [24, 20], [26, 31], [30, 22], [31, 31]], "width": 1.4, "fill": "#5e6640", "opacity": 0.8},
     {"kind": "line", "points": [[86, 100], [90, 90], [92, 101], [96, 93]], "width": 1.4, "fill": "#56603a", "opacity": 0.7},
     {"kind": "ellipse", "note": "darker sand", "center": [90, 36], "radius": [26, 14], "fill": "#34312a", "opacity": 0.4, "feather": 10},
     {"kind": "ellipse", "note": "wind ripples", "center": [64, 70], "radius": [40, 3], "fill": "#00000018", "feather": 3}])

SPRITES["spr_ground_quay"] = ground(
    "The harbour's quay: big concrete slabs worn by the sea air, rust stains from the bollards, tiled.", "#56585a", ("#4a4c4e", "#66686a"), 51,
    [{"kind": "line", "points": [[0, 0.5], [128, 0.5]], "width": 2, "fill": "#36383a"},
     {"kind": "line", "points": [[0.5, 0], [0.5, 128]], "width": 2, "fill": "#36383a"},
     {"kind": "ellipse", "note": "a rust stain", "center": [96, 34], "radius": [12, 7], "fill": "#7a4a2a", "opacity": 0.35, "feather": 4},
     {"kind": "ellipse", "note": "a puddle", "center": [36, 92], "radius": [16, 9], "fill": "#3a4850", "opacity": 0.5, "feather": 3}])

SPRITES["coast_sea"] = sprite(
    "The sea seen from above: dark green-blue water with the light's lines on it, tiled in rows.", (128, 128),
    [{"kind": "rect", "fill": lin([0, 0], [0, 128], ("#15303c", "#10262f"))},
     {"kind": "rect", "fill": noise("#0f2630", "#1f4654", 6, 61), "opacity": 0.8},
     {"kind": "line", "note": "glints on the swell", "points": [[8, 20], [30, 17], [52, 21]], "width": 1.2, "fill": "#6a9aa8", "opacity": 0.5,
      "repeat": {"count": 4, "offset": [31, 27]}},
     {"kind": "line", "points": [[70, 100], [96, 97], [118, 101]], "width": 1.2, "fill": "#5a8898", "opacity": 0.4}],
    origin=[0, 0])

SPRITES["coast_planks"] = sprite(
    "The pier's deck: weathered grey planks over the water, tiled in rows.", (64, 64),
    [{"kind": "rect", "fill": "#5a5248"},
     {"kind": "rect", "at": [0, 0], "size": [64, 14], "fill": lin([0, 0], [0, 14], ("#6e6458", "#564c42")), "repeat": {"count": 4, "offset": [0, 16]}},
     {"kind": "rect", "fill": noise("#00000000", "#2a241c70", 2, 71, 1), "blend": "atop"},
     {"kind": "circle", "note": "nail heads", "center": [6, 7], "radius": 0.9, "fill": "#2a2a2a", "repeat": {"count": 4, "offset": [0, 16]}},
     {"kind": "circle", "center": [58, 7], "radius": 0.9, "fill": "#2a2a2a", "repeat": {"count": 4, "offset": [0, 16]}}],
    origin=[0, 0])

SPRITES["coast_sunrise"] = sprite(
    "Sunrise over the sea: the light low on the water, drawn stretched over the top of the end scene.", (64, 64),
    [{"kind": "rect", "fill": lin([0, 0], [0, 64], ("#f4c478", "#e87c4c", "#7a4a5a00"))},
     {"kind": "glow", "note": "the sun's glare", "center": [32, 6], "radius": 30, "fill": "#fff0c0", "opacity": 0.8}],
    origin=[0, 0])

SPRITES["coast_foam"] = sprite(
    "Surf breaking along a quay's edge or on the rocks: a white band that fades out to sea.", (128, 24),
    [{"kind": "rect", "fill": lin([0, 24], [0, 0], ("#e8f0f0c0", "#a8c8d000"))},
     {"kind": "ellipse", "center": [20, 20], "radius": [16, 4], "fill": "#ffffffb0", "feather": 2, "repeat": {"count": 4, "offset": [30, 0]}}],
    origin=[0, 0])

# ---- the radio ------------------------------------------------------------------------------
SPRITES["coast_radio"] = sprite(
    "A field radio on an ammunition crate: olive set, a dial lit green, the handset on its cord.", (56, 44),
    [{"kind": "rect", "note": "the crate", "at": [2, 4], "size": [52, 38], "radius": 2, "fill": "#4a5232"},
     {"kind": "rect", "note": "the set", "at": [8, 8], "size": [36, 26], "radius": 3, "fill": lin([0, 8], [0, 34], ("#6a7450", "#3e4630"))},
     {"kind": "circle", "note": "the lit dial", "center": [18, 20], "radius": 5, "fill": "#60ff90", "opacity": 0.9},
     {"kind": "glow", "center": [18, 20], "radius": 12, "fill": "#60ff90", "opacity": 0.5, "blend": "add"},
     {"kind": "circle", "note": "knobs", "center": [32, 15], "radius": 2.2, "fill": "#1a1a1a", "repeat": {"count": 2, "offset": [0, 10]}},
     {"kind": "line", "note": "the antenna", "points": [[40, 10], [54, 2]], "width": 1.5, "fill": "#202020"},
     {"kind": "ellipse", "note": "the handset", "center": [48, 34], "radius": [5, 3], "fill": "#1a1a1a"}],
    outline="#0c0e08", shadow={"offset": [2, 3], "width": 2, "feather": 3, "opacity": 0.5})

SPRITES["spr_radio_night"] = sprite(
    "The radio call: the field radio close up on its crate in the dark of the tent, its dial glowing green, rain running down the plastic window behind it.",
    (640, 360),
    [{"kind": "rect", "fill": lin([0, 0], [0, 360], ("#0e120e", "#1c2016"))},
     {"kind": "rect", "note": "the tent's window", "at": [380, 30], "size": [220, 130], "radius": 6, "fill": lin([0, 30], [0, 160], ("#1a2a36", "#0c141c")), "stroke": "#3a4230", "stroke_width": 4},
     {"kind": "line", "note": "rain on the window", "points": [[400, 40], [398, 70], [401, 100]], "width": 1.2, "fill": "#6a8aa0", "opacity": 0.6, "repeat": {"count": 8, "offset": [26, 4]}},
     {"kind": "ellipse", "note": "lightning far off", "center": [520, 60], "radius": [60, 20], "fill": "#a0b0ff", "opacity": 0.25, "feather": 20},
     {"kind": "rect", "note": "the crate", "at": [120, 220], "size": [400, 140], "fill": lin([0, 220], [0, 360], ("#4a5232", "#2a301c"))},
     {"kind": "line", "note": "the crate's boards", "points": [[120, 262], [520, 262]], "width": 2, "fill": "#22281a", "repeat": {"count": 2, "offset": [0, 44]}},
     {"kind": "rect", "note": "the radio set", "at": [170, 110], "size": [300, 130], "radius": 10, "fill": lin([0, 110], [0, 240], ("#6e7852", "#3a4230")), "stroke": "#22281a", "stroke_width": 3},
     {"kind": "rect", "note": "its dial window", "at": [196, 132], "size": [150, 50], "radius": 4, "fill": "#0a2010"},
     {"kind": "rect", "note": "the frequency scale", "at": [204, 152], "size": [134, 12], "fill": "#40ff80", "opacity": 0.7},
     {"kind": "line", "note": "the needle", "points": [[262, 138], [262, 178]], "width": 2, "fill": "#ff4030"},
     {"kind": "glow", "note": "the dial's green glow", "center": [271, 157], "radius": 120, "fill": "#40ff80", "opacity": 0.35, "blend": "add"},
     {"kind": "circle", "note": "the knobs", "center": [390, 150], "radius": 16, "fill": lin([0, 134], [0, 166], ("#2a2a2a", "#0a0a0a")), "repeat": {"count": 2, "offset": [48, 0]}},
     {"kind": "circle", "note": "the speaker grille", "center": [410, 210], "radius": 22, "fill": "#1a1e14"},
     {"kind": "circle", "center": [402, 202], "radius": 1.6, "fill": "#3a4230", "repeat": {"count": 5, "offset": [4, 4]}},
     {"kind": "line", "note": "the handset's cord", "points": [[196, 220], [150, 260], [120, 300], [150, 330]], "width": 4, "fill": "#101010"},
     {"kind": "rect", "note": "the handset", "at": [120, 318], "size": [90, 26], "radius": 10, "fill": "#181818", "rotate": -12, "pivot": [165, 331]}],
    origin=[0, 0])

# ---- the coast road and the fence ------------------------------------------------------------
SPRITES["coast_rocks"] = sprite(
    "The cliff's edge from above: grey rocks dropping toward the sea.", (128, 128),
    [{"kind": "ellipse", "center": [40, 46], "radius": [36, 30], "fill": lin([10, 20], [70, 80], ("#6a6a66", "#3a3a38"))},
     {"kind": "ellipse", "center": [88, 76], "radius": [34, 36], "fill": lin([60, 40], [120, 110], ("#626260", "#333331"))},
     {"kind": "ellipse", "center": [50, 100], "radius": [24, 20], "fill": lin([30, 80], [70, 120], ("#5a5a58", "#2e2e2c"))},
     {"kind": "rect", "fill": noise("#00000000", "#1a1a1880", 2.5, 91, 1), "blend": "atop"}],
    outline="#121210", shadow=SHADOW)

SPRITES["coast_warning"] = sprite(
    "A yellow warning sign on the fence: danger, high voltage.", (28, 28),
    [{"kind": "polygon", "points": [[14, 2], [26, 25], [2, 25]], "fill": "#f0c020", "stroke": "#1a1a1a", "stroke_width": 1.5},
     {"kind": "polygon", "note": "the bolt", "points": [[15, 8], [10, 17], [14, 17], [12, 23], [18, 13], [14, 13]], "fill": "#1a1a1a"}],
    outline="#0c0c0c")

# ---- the harbour ----------------------------------------------------------------------------
def container(name, c0, c1, note):
    SPRITES[name] = sprite(
        note, (240, 96),
        [{"kind": "rect", "at": [4, 4], "size": [232, 88], "radius": 2, "fill": lin([0, 4], [0, 92], (c0, c1))},
         {"kind": "line", "note": "the roof's ribs", "points": [[14, 8], [14, 88]], "width": 2.5, "fill": "#00000040", "repeat": {"count": 12, "offset": [18.5, 0]}},
         {"kind": "rect", "fill": noise("#00000000", "#5a2a1060", 2, 101, 1), "blend": "atop", "note": "rust"},
         {"kind": "rect", "note": "corner castings", "at": [4, 4], "size": [10, 10], "fill": "#2a2a2a", "mirror": "xy", "pivot": [120, 48]}],
        outline="#0c0c0c", shadow={"offset": [5, 8], "width": 4, "feather": 6, "opacity": 0.6})


container("coast_container_red", "#a8402c", "#6a2416", "A red shipping container on the quay, its roof ribbed and rusting.")
container("coast_container_blue", "#2c5a8a", "#183858", "A blue shipping container on the quay, its roof ribbed and rusting.")

SPRITES["coast_crates"] = sprite(
    "Fish crates stacked on a pallet, with a coil of rope on top.", (64, 64),
    [{"kind": "rect", "at": [4, 4], "size": [56, 56], "fill": "#6a5a40"},
     {"kind": "rect", "at": [6, 6], "size": [25, 25], "radius": 1, "fill": lin([0, 6], [0, 31], ("#4a78a0", "#2a4a68")), "mirror": "xy", "pivot": [32, 32]},
     {"kind": "ring", "note": "the rope", "center": [40, 24], "radius": 9, "width": 4, "fill": "#c8a860"},
     {"kind": "ring", "center": [40, 24], "radius": 4, "width": 3, "fill": "#a88840"}],
    outline="#0e0c08", shadow=SHADOW)

SPRITES["coast_bollard"] = sprite(
    "A mooring bollard of black iron with a rope's end round it.", (28, 28),
    [{"kind": "circle", "center": [14, 14], "radius": 11, "fill": {"radial": [11, 11, 14], "stops": ["#4a4a4a", "#141414"]}},
     {"kind": "ring", "center": [14, 14], "radius": 7, "width": 2.5, "fill": "#b09858"}],
    outline="#080808", shadow={"offset": [2, 3], "width": 2, "feather": 3, "opacity": 0.5})

SPRITES["coast_breakwater"] = sprite(
    "The breakwater: big blocks of concrete in a line out to sea, surf on the seaward side.", (256, 64),
    [{"kind": "rect", "at": [4, 14], "size": [56, 40], "radius": 4, "fill": lin([0, 14], [0, 54], ("#8a8a86", "#4e4e4a")), "rotate": 6, "pivot": [32, 34],
      "repeat": {"count": 4, "offset": [62, 0], "rotate": -4}},
     {"kind": "ellipse", "note": "surf", "center": [40, 58], "radius": [36, 4], "fill": "#e0f0f0a0", "feather": 3, "repeat": {"count": 4, "offset": [60, 0]}}],
    outline="#121212", shadow=SHADOW)

SPRITES["coast_boat"] = sprite(
    "The trawler far out past the breakwater, heading away: a white wheelhouse, its wake behind it.", (260, 96),
    [{"kind": "polygon", "note": "the wake", "points": [[0, 30], [120, 44], [120, 52], [0, 66]], "fill": lin([0, 48], [120, 48], ("#ffffff00", "#e8f4f4a0"))},
     {"kind": "polygon", "note": "the hull", "points": [[110, 30], [220, 26], [254, 48], [220, 70], [110, 66]], "fill": lin([0, 26], [0, 70], ("#2a3a5a", "#1a2438"))},
     {"kind": "polygon", "note": "the deck", "points": [[116, 34], [216, 31], [244, 48], [216, 65], [116, 62]], "fill": "#8a7a60"},
     {"kind": "rect", "note": "the wheelhouse", "at": [150, 38], "size": [40, 20], "radius": 2, "fill": "#e8e8e0"},
     {"kind": "line", "note": "the derrick", "points": [[130, 48], [210, 40]], "width": 2.5, "fill": "#3a3a3a"},
     {"kind": "circle", "note": "a lamp still lit", "center": [192, 48], "radius": 2, "fill": "#ffd060"}],
    outline="#0a0e14")

# ---- the dead of the last stand -----------------------------------------------------------
SPRITES["coast_infected_dead"] = sprite(
    "An Infected lying shot on the ground: grey-green skin, torn clothes, dark blood under it.", (72, 56),
    [{"kind": "ellipse", "note": "blood", "center": [34, 30], "radius": [28, 20], "fill": {"radial": [34, 30, 28], "stops": ["#4a0c08e0", "#3a080600"]}},
     {"kind": "group", "rotate": -14, "pivot": [36, 28], "layers": [
         {"kind": "line", "note": "legs", "points": [[38, 24], [60, 16]], "width": 6, "fill": "#3a3a44", "caps": "round"},
         {"kind": "line", "points": [[38, 32], [62, 36]], "width": 6, "fill": "#3a3a44", "caps": "round"},
         {"kind": "line", "note": "an arm flung out", "points": [[26, 22], [18, 6]], "width": 4.4, "fill": "#6a8050", "caps": "round"},
         {"kind": "line", "points": [[26, 34], [10, 44]], "width": 4.4, "fill": "#6a8050", "caps": "round"},
         {"kind": "ellipse", "note": "torn shirt", "center": [30, 28], "radius": [11, 10], "fill": "#5a4a40"},
         {"kind": "circle", "note": "the head", "center": [15, 28], "radius": 6.5, "fill": "#7a9060"},
         {"kind": "circle", "note": "the wound", "center": [14, 26], "radius": 2.5, "fill": "#3a0604"}]}],
    outline="#0a0806")

SPRITES["coast_casings"] = sprite(
    "Spent cartridge cases scattered on the ground, brass catching the light.", (96, 96),
    [{"kind": "rect", "note": "a case", "at": [10, 12], "size": [5, 2], "fill": "#d8b048", "rotate": 30, "pivot": [12, 13],
      "repeat": {"count": 9, "offset": [9, 8], "rotate": 47}},
     {"kind": "rect", "at": [60, 14], "size": [5, 2], "fill": "#c8a040", "rotate": 70, "pivot": [62, 15], "repeat": {"count": 7, "offset": [-7, 11], "rotate": 61}},
     {"kind": "rect", "at": [20, 70], "size": [6, 2.2], "fill": "#e0c060", "rotate": 10, "pivot": [23, 71], "repeat": {"count": 6, "offset": [12, -3], "rotate": 83}},
     {"kind": "rect", "note": "shotgun shells", "at": [70, 60], "size": [7, 3], "radius": 1, "fill": "#b02020", "rotate": 40, "pivot": [73, 61], "repeat": {"count": 3, "offset": [-6, 10], "rotate": 95}}],
    outline={"colour": "#2a1e08", "width": 1, "opacity": 0.6})


def fallen(name, note, shirt, trousers, skin, hair, cap=None, beard=None):
    layers = [
        {"kind": "ellipse", "note": "blood", "center": [30, 34], "radius": [24, 18], "fill": {"radial": [30, 34, 24], "stops": ["#7a0a0ae0", "#5a0606c0", "#40040400"]}},
        {"kind": "group", "rotate": -24, "pivot": [32, 32], "layers": [
            {"kind": "line", "note": "legs", "points": [[36, 30], [56, 26]], "width": 6, "fill": trousers, "caps": "round"},
            {"kind": "line", "points": [[36, 36], [55, 40]], "width": 6, "fill": trousers, "caps": "round"},
            {"kind": "circle", "note": "boots", "center": [57, 26], "radius": 3.2, "fill": "#1c1812"},
            {"kind": "circle", "center": [56, 40], "radius": 3.2, "fill": "#1c1812"},
            {"kind": "line", "note": "an arm across the body", "points": [[22, 28], [32, 40]], "width": 4.6, "fill": shirt, "caps": "round"},
            {"kind": "line", "note": "an arm out toward the gun", "points": [[22, 40], [12, 54]], "width": 4.6, "fill": shirt, "caps": "round"},
            {"kind": "circle", "center": [12, 55], "radius": 2.6, "fill": skin},
            {"kind": "ellipse", "note": "torso", "center": [28, 33], "radius": [11, 10], "fill": shirt},
            {"kind": "circle", "note": "head", "center": [14, 33], "radius": 6.4, "fill": skin},
            {"kind": "circle", "note": "hair", "center": [12, 33], "radius": 5.8, "fill": hair, "blend": "atop"},
        ]},
        {"kind": "rect", "note": "his rifle beside him", "at": [2, 52], "size": [30, 3.5], "fill": "#2a2c30", "rotate": 8, "pivot": [16, 54]},
    ]
    if cap:
        layers[1]["layers"].append({"kind": "ellipse", "note": "his cap", "center": [11, 33], "radius": [5, 6.6], "fill": cap, "blend": "atop"})
    if beard:
        layers[1]["layers"].append({"kind": "ellipse", "note": "his beard", "center": [17, 33], "radius": [2.5, 5], "fill": beard})
    SPRITES[name] = sprite(note, (64, 64), layers, outline="#100808")


fallen("coast_alan_fallen", "Alan where he fell in the last stand: his red shirt, his blond hair, his rifle beside him.",
       "#b02c24", "#2e3444", "#e4b890", "#e0b850")
fallen("spr_phil_fallen", "Phil where he fell in the last stand: his brown jacket and red cap, his rifle beside him.",
       "#7a5028", "#3a3a30", "#dcae88", "#6a4020", cap="#c83424", beard="#5a3418")

# ---- Alison's pistol ----------------------------------------------------------------------------
SPRITES["spr_pistol_end"] = sprite(
    "Stan's pistol in Alison's hand, seen from above, pointing right.", (26, 10),
    [{"kind": "rect", "note": "the slide", "at": [6, 2], "size": [18, 5], "radius": 1, "fill": lin([0, 2], [0, 7], ("#5a5e66", "#26282e"))},
     {"kind": "rect", "note": "the grip", "at": [3, 3], "size": [7, 6], "radius": 1.5, "fill": "#1a1a1c"},
     {"kind": "circle", "note": "her hand", "center": [5, 5], "radius": 3.6, "fill": "#e8c0a4"}],
    origin=[4, 5], outline="#0a0a0a")


def main():
    text = "{\n" + ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False) for k, v in SPRITES.items()) + "\n}\n"
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
