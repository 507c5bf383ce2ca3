#!/usr/bin/env python3
"""Draws the places of the soldiers' hunt for the mother spider and writes them to
data/art/sprites/hunt.json: the gravel quarry where she nests (its floor, the rock of its rim,
heaps, the conveyor, the site hut, the fence and gate, an excavator, her webs), the railway
cutting and the old tunnels where she dies (their floor, rails, rock, the platform of a dead
station, pillars, lamps, a wagon, the tunnel's mouth, her green trail), and the highway of the
chase between them.

Change this script, not the file:  python3 tools/hunt_art.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "art", "sprites", "hunt.json")


def sprite(size, layers, note, origin=(0, 0), frames=1, outline=None, shadow=None, speed=None):
    s = {"size": list(size), "origin": list(origin) if origin != "center" else "center", "bbox": "none"}
    if frames != 1:
        s["frames"] = frames
    if speed is not None:
        s["speed"] = speed
    recipe = {"note": note}
    if outline:
        recipe["outline"] = outline
    if shadow:
        recipe["shadow"] = shadow
    recipe["layers"] = layers
    s["recipe"] = recipe
    return s


def noise(a, b, scale, seed, octaves=2):
    return {"noise": [a, b], "scale": scale, "octaves": octaves, "seed": seed}


def full(w, h, fill, **more):
    layer = {"kind": "rect", "at": [0, 0], "size": [w, h], "fill": fill}
    layer.update(more)
    return layer


SHADOW_ROOF = {"offset": [8, 10], "width": 6, "feather": 6, "opacity": 0.6}
SHADOW_LOW = {"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.55}

S = {}

# ---------------------------------------------------------------- the quarry

S["spr_ground_quarry"] = sprite((256, 256), [
    full(256, 256, noise("#6a6254", "#847a68", 18, 3)),
    {**full(256, 256, noise("#00000000", "#3e382e70", 44, 8)), "note": "damp patches and oil"},
    {**full(256, 256, noise("#00000000", "#f0e8d830", 3, 5, 1)), "note": "crushed stone catching the light"},
    {"kind": "ellipse", "note": "pebbles", "center": [30, 40], "radius": [3, 2], "fill": "#9a9080", "stroke": "#4a443a", "stroke_width": 0.8,
     "repeat": {"count": 9, "offset": [27, 23]}},
    {"kind": "ellipse", "center": [200, 30], "radius": [2.5, 2], "fill": "#5a5244", "repeat": {"count": 7, "offset": [-29, 35]}},
    {"kind": "line", "note": "an old tyre rut", "points": [[0, 180], [90, 168], [180, 176], [256, 170]], "width": 7, "fill": "#00000022"},
], "Quarry floor, tiled under the pit: crushed grey-brown stone, damp patches, pebbles and an old rut.")

S["quarry_rock"] = sprite((256, 256), [
    {"kind": "rect", "at": [0, 0], "size": [256, 256], "fill": {"linear": [[0, 0], [256, 256]], "stops": ["#8a8272", "#5a5446"]}},
    {"kind": "rect", "at": [0, 0], "size": [256, 256], "fill": noise("#00000040", "#ffffff22", 14, 21), "blend": "atop"},
    {"kind": "rect", "at": [0, 0], "size": [256, 256], "fill": noise("#00000000", "#2a261e60", 40, 4), "blend": "atop"},
    {"kind": "rect", "note": "the lip of the face, darker where it drops away", "at": [0, 0], "size": [256, 256], "stroke": "#3a362c", "stroke_width": 6},
    {"kind": "line", "note": "cracks in the rock", "points": [[40, 20], [70, 90], [60, 150], [95, 230]], "width": 2.2, "fill": "#2a261e"},
    {"kind": "line", "points": [[180, 10], [160, 70], [200, 120], [190, 190]], "width": 2, "fill": "#2a261e"},
    {"kind": "line", "points": [[70, 90], [140, 110], [200, 120]], "width": 1.5, "fill": "#2a261ea0"},
    {"kind": "line", "note": "the blasted benches of the face, lit from the top left", "points": [[12, 60], [120, 52], [244, 66]], "width": 3, "fill": "#b8b0a060"},
    {"kind": "line", "points": [[12, 170], [110, 178], [244, 164]], "width": 3, "fill": "#b8b0a050"},
    {"kind": "circle", "note": "shrubs clinging to the rock", "center": [212, 214], "radius": 11, "fill": {"radial": [208, 210, 13], "stops": ["#5a7034", "#2a3a18"]}},
    {"kind": "circle", "center": [36, 200], "radius": 8, "fill": {"radial": [33, 197, 10], "stops": ["#5a7034", "#2a3a18"]}},
], "The rock of the quarry's rim seen from above: blasted benches, cracks and a few shrubs; placed and stretched over the wall blocks, which it covers whole.",
    shadow=SHADOW_ROOF)

S["quarry_heap"] = sprite((192, 192), [
    {"kind": "circle", "center": [96, 96], "radius": 88, "fill": {"radial": [80, 78, 96], "stops": ["#b4aa96", "#8a806c", "#5e5648"]}},
    {"kind": "circle", "center": [96, 96], "radius": 88, "fill": noise("#00000030", "#ffffff28", 2.5, 11, 1), "blend": "atop"},
    {"kind": "ring", "note": "the slip rings of the pile", "center": [96, 96], "radius": 56, "width": 2, "fill": "#00000024"},
    {"kind": "ring", "center": [96, 96], "radius": 28, "width": 2, "fill": "#00000020"},
    {"kind": "circle", "note": "the top", "center": [92, 92], "radius": 10, "fill": "#c8bea8"},
], "A heap of crushed stone from above, lit from the top left.", origin="center", shadow={"offset": [6, 8], "width": 4, "feather": 8, "opacity": 0.5})

S["quarry_conveyor"] = sprite((448, 56), [
    {"kind": "rect", "note": "trestles", "at": [30, 2], "size": [10, 52], "fill": "#6a4a20", "repeat": {"count": 5, "offset": [92, 0]}},
    {"kind": "rect", "note": "the frame", "at": [0, 10], "size": [448, 36], "radius": 3, "fill": "#c08a28"},
    {"kind": "rect", "at": [0, 10], "size": [448, 36], "radius": 3, "fill": noise("#00000000", "#5a3010a0", 8, 2), "blend": "atop"},
    {"kind": "rect", "note": "the belt", "at": [4, 16], "size": [440, 24], "fill": "#26241f"},
    {"kind": "line", "note": "ridges on the belt", "points": [[12, 16], [12, 40]], "width": 2, "fill": "#3c3a32", "repeat": {"count": 28, "offset": [16, 0]}},
    {"kind": "ellipse", "note": "stone left on the belt", "center": [60, 28], "radius": [7, 5], "fill": "#8a806c", "repeat": {"count": 6, "offset": [63, 1]}},
    {"kind": "rect", "note": "the drum at the top end", "at": [426, 8], "size": [22, 40], "radius": 6, "fill": "#8a8e90", "stroke": "#303234", "stroke_width": 2},
], "The quarry's conveyor on its trestles from above: a rusty yellow frame, the black belt, stone still on it. Drawn over the units.",
    outline="#141008", shadow=SHADOW_ROOF)

S["quarry_hut"] = sprite((224, 112), [
    {"kind": "rect", "at": [2, 2], "size": [220, 108], "radius": 3, "fill": {"linear": [[0, 0], [0, 112]], "stops": ["#d8dad4", "#a8aaa4"]}},
    {"kind": "line", "note": "the corrugated roof", "points": [[10, 4], [10, 108]], "width": 2, "fill": "#00000026", "repeat": {"count": 13, "offset": [16, 0]}},
    {"kind": "rect", "at": [2, 2], "size": [220, 108], "radius": 3, "fill": noise("#00000000", "#5a4a3060", 20, 7), "blend": "atop"},
    {"kind": "rect", "note": "a roof vent", "at": [160, 30], "size": [26, 26], "radius": 4, "fill": "#6a6e70", "stroke": "#2a2c2e", "stroke_width": 2},
    {"kind": "rect", "note": "the site company's band", "at": [2, 96], "size": [220, 8], "fill": "#d88a20"},
], "The quarry's site hut from above: a white corrugated roof with a vent and an orange band.", outline="#101010", shadow=SHADOW_ROOF)

S["quarry_fence"] = sprite((256, 24), [
    {"kind": "line", "note": "the mesh", "points": [[0, 12], [256, 12]], "width": 5, "fill": "#8a9098a0"},
    {"kind": "line", "points": [[0, 10], [256, 10]], "width": 1, "fill": "#c0c8d0"},
    {"kind": "circle", "note": "posts", "center": [4, 12], "radius": 4, "fill": "#5a6068", "stroke": "#20242a", "stroke_width": 1.5, "repeat": {"count": 4, "offset": [64, 0]}},
], "A run of chain-link fence from above, a post every 64 px.", origin=(0, 12))

S["quarry_gate"] = sprite((200, 110), [
    {"kind": "circle", "note": "gate posts", "center": [8, 8], "radius": 7, "fill": "#5a6068", "stroke": "#20242a", "stroke_width": 2},
    {"kind": "circle", "center": [192, 8], "radius": 7, "fill": "#5a6068", "stroke": "#20242a", "stroke_width": 2},
    {"kind": "line", "note": "the left leaf, swung open", "points": [[8, 8], [30, 96]], "width": 5, "fill": "#a8b0b8"},
    {"kind": "line", "note": "the right leaf, hanging off its hinge", "points": [[192, 8], [150, 94]], "width": 5, "fill": "#a8b0b8"},
    {"kind": "line", "note": "a warning sign on it", "points": [[160, 70], [174, 42]], "width": 11, "fill": "#d8b020"},
], "The quarry's gate from above, both leaves open, one torn off its hinge.", outline="#101418")

S["quarry_excavator"] = sprite((256, 160), [
    {"kind": "rect", "note": "tracks", "at": [14, 20], "size": [120, 26], "radius": 6, "fill": "#2a2826", "repeat": {"count": 2, "offset": [0, 94]}},
    {"kind": "line", "note": "track plates", "points": [[20, 20], [20, 46]], "width": 2.5, "fill": "#4a4642", "repeat": {"count": 12, "offset": [10, 0]}},
    {"kind": "line", "points": [[20, 114], [20, 140]], "width": 2.5, "fill": "#4a4642", "repeat": {"count": 12, "offset": [10, 0]}},
    {"kind": "rect", "note": "the body", "at": [26, 36], "size": [104, 88], "radius": 12, "fill": {"linear": [[26, 36], [130, 124]], "stops": ["#f2c030", "#b88410"]}},
    {"kind": "rect", "at": [26, 36], "size": [104, 88], "radius": 12, "fill": noise("#00000000", "#4a3010a0", 10, 5), "blend": "atop"},
    {"kind": "rect", "note": "the cab's glass", "at": [92, 44], "size": [30, 34], "radius": 4, "fill": {"linear": [[92, 44], [122, 78]], "stops": ["#8ab0c0", "#2a4450"]}},
    {"kind": "rect", "note": "the engine grille", "at": [32, 56], "size": [22, 48], "fill": "#3a3224"},
    {"kind": "line", "note": "the boom", "points": [[110, 96], [196, 96], [232, 82]], "width": 14, "fill": "#d8a424"},
    {"kind": "rect", "note": "the bucket, teeth to the right", "at": [224, 62], "size": [28, 40], "radius": 5, "fill": "#5a5246", "stroke": "#1a1814", "stroke_width": 2},
    {"kind": "line", "note": "dried blood on the cab", "points": [[96, 82], [110, 92], [118, 88]], "width": 4, "fill": "#6a1010c0"},
], "An abandoned yellow excavator from above, boom and bucket out to the right.", origin="center", outline="#141008", shadow=SHADOW_LOW)

S["quarry_web"] = sprite((160, 160), [
    {"kind": "line", "note": "the spokes", "points": [[80, 80], [80, 4]], "width": 1.2, "fill": "#e8ecf0a0", "repeat": {"count": 12, "rotate": 30}, "pivot": [80, 80]},
    {"kind": "ngon", "note": "the spiral", "center": [80, 80], "radius": 66, "sides": 12, "stroke": "#e8ecf080", "stroke_width": 1},
    {"kind": "ngon", "center": [80, 80], "radius": 50, "sides": 12, "stroke": "#e8ecf080", "stroke_width": 1, "angle": 75},
    {"kind": "ngon", "center": [80, 80], "radius": 35, "sides": 12, "stroke": "#e8ecf080", "stroke_width": 1},
    {"kind": "ngon", "center": [80, 80], "radius": 20, "sides": 12, "stroke": "#e8ecf080", "stroke_width": 1, "angle": 75},
    {"kind": "ellipse", "note": "something wrapped in it", "center": [104, 64], "radius": [8, 5], "fill": "#d8d4c8", "rotate": 40, "pivot": [104, 64]},
], "A giant spider's web spun flat over the ground, something wrapped at its edge.", origin="center")

S["hunt_slime"] = sprite((128, 64), [
    {"kind": "ellipse", "center": [30, 34], "radius": [22, 12], "fill": "#5acb32c0"},
    {"kind": "ellipse", "center": [74, 28], "radius": [14, 8], "fill": "#48a828b0"},
    {"kind": "ellipse", "center": [108, 38], "radius": [9, 6], "fill": "#5acb32a0"},
    {"kind": "ellipse", "center": [30, 32], "radius": [10, 5], "fill": "#b8f08a80"},
    {"kind": "circle", "note": "drops", "center": [54, 48], "radius": 3, "fill": "#5acb32c0", "repeat": {"count": 4, "offset": [17, -7]}},
], "The wounded spider's trail: splashes of green blood on the ground.", origin="center")

# ---------------------------------------------------------------- the highway

S["spr_highway"] = sprite((1500, 256), [
    {"kind": "rect", "note": "the verges", "at": [0, 0], "size": [1500, 256], "fill": noise("#3a4a26", "#56683a", 9, 91, 3)},
    {"kind": "rect", "note": "the hard shoulders' gravel", "at": [150, 0], "size": [1200, 256], "fill": noise("#5a5650", "#7a766e", 2, 92, 1)},
    {"kind": "rect", "note": "the asphalt of four lanes", "at": [196, 0], "size": [1108, 256],
     "fill": {"linear": [[196, 0], [1304, 0]], "stops": ["#3e3e42", "#4a4a4e", "#4a4a4e", "#3e3e42"]}},
    {"kind": "rect", "at": [196, 0], "size": [1108, 256], "fill": noise("#323236", "#5a5a60", 3, 93, 2), "opacity": 0.6},
    {"kind": "rect", "note": "worn wheel tracks in each lane", "at": [250, 0], "size": [60, 256], "fill": "#2e2e32", "opacity": 0.35,
     "repeat": {"count": 4, "offset": [277, 0]}},
    {"kind": "rect", "note": "the solid edge lines", "at": [212, 0], "size": [10, 256], "fill": "#e8e8e0", "mirror": "x", "pivot": [750, 128]},
    {"kind": "rect", "note": "the dashed lane lines", "at": [470, 16], "size": [10, 110], "fill": "#e8e8e0",
     "repeat": {"count": 3, "offset": [275, 0]}},
    {"kind": "rect", "at": [470, 144], "size": [10, 110], "fill": "#e8e8e0", "repeat": {"count": 3, "offset": [275, 0]}},
    {"kind": "rect", "note": "the crash barriers", "at": [170, 0], "size": [10, 256], "fill": "#b8bcc4", "stroke": "#40444a", "stroke_width": 2,
     "mirror": "x", "pivot": [750, 128]},
    {"kind": "rect", "note": "their posts", "at": [166, 10], "size": [18, 8], "fill": "#6a6e74", "repeat": {"count": 4, "offset": [0, 64]},
     "mirror": "x", "pivot": [750, 128]},
    {"kind": "line", "note": "skid marks", "points": [[640, 0], [660, 120], [700, 256]], "width": 7, "fill": "#202022", "opacity": 0.5},
    {"kind": "ellipse", "note": "an old oil stain", "center": [1060, 200], "radius": [30, 16], "fill": "#26262a", "opacity": 0.7},
], "A motorway by day seen from above: four lanes of grey asphalt with white lane lines, crash barriers, gravel shoulders and grass verges. Tiles downward.")

# ---------------------------------------------------------------- the railway and the tunnels

S["spr_ground_tunnel"] = sprite((256, 256), [
    full(256, 256, noise("#222226", "#323238", 4, 31)),
    {**full(256, 256, noise("#00000000", "#0a0a0c90", 36, 12)), "note": "soot and old water"},
    {**full(256, 256, noise("#00000000", "#5a5a6030", 1.6, 9, 1)), "note": "grit"},
    {"kind": "line", "note": "seams of the old concrete", "points": [[0, 128], [256, 128]], "width": 1.5, "fill": "#00000060"},
    {"kind": "line", "points": [[128, 0], [128, 256]], "width": 1.5, "fill": "#00000060"},
], "Floor of the old tunnels, tiled: sooty concrete and ballast, a seam every 128 px.")

def rails(across):
    """A length of track, 256 px long and 96 wide, down the sprite or across it."""
    def at(x, y):
        return [y, x] if across else [x, y]

    def size(w, h):
        return [h, w] if across else [w, h]

    return [
        {"kind": "rect", "note": "the ballast bed", "at": at(4, 0), "size": size(88, 256), "fill": noise("#3a3834", "#5a564e", 2.5, 14, 1)},
        {"kind": "rect", "note": "sleepers", "at": at(8, 6), "size": size(80, 14), "radius": 1, "fill": "#4a3a2a", "stroke": "#1a140e",
         "stroke_width": 1.5, "repeat": {"count": 8, "offset": at(0, 32)}},
        {"kind": "line", "note": "the rails", "points": [at(26, 0), at(26, 256)], "width": 5, "fill": "#6a6a70"},
        {"kind": "line", "points": [at(70, 0), at(70, 256)], "width": 5, "fill": "#6a6a70"},
        {"kind": "line", "note": "their worn tops", "points": [at(25, 0), at(25, 256)], "width": 1.5, "fill": "#c8ccd4"},
        {"kind": "line", "points": [at(69, 0), at(69, 256)], "width": 1.5, "fill": "#c8ccd4"},
    ]


S["tunnel_rails_v"] = sprite((96, 256), rails(False), "A length of railway track running down, laid end to end (256 px a length).")
S["tunnel_rails_h"] = sprite((256, 96), rails(True), "A length of railway track running across, laid end to end (256 px a length).")

S["tunnel_rock"] = sprite((256, 256), [
    {"kind": "rect", "at": [0, 0], "size": [256, 256], "fill": noise("#1c1b1e", "#2e2c30", 16, 41)},
    {"kind": "rect", "at": [0, 0], "size": [256, 256], "fill": noise("#00000000", "#4a464c50", 4, 42, 1), "blend": "atop"},
    {"kind": "rect", "note": "the brick lining along the tunnel's edge", "at": [2, 2], "size": [252, 252], "stroke": "#5a3a2c", "stroke_width": 4},
    {"kind": "rect", "at": [2, 2], "size": [252, 252], "stroke": "#7a5040", "stroke_width": 1},
    {"kind": "line", "note": "water seeping through", "points": [[60, 2], [66, 60], [58, 120]], "width": 5, "fill": "#2a3a3880"},
    {"kind": "line", "points": [[190, 254], [184, 190], [196, 150]], "width": 4, "fill": "#2a3a3870"},
], "The rock and brick between the tunnels, seen from above; placed and stretched over the wall blocks, which it covers whole.",
    shadow={"offset": [6, 8], "width": 5, "feather": 6, "opacity": 0.7})

S["tunnel_platform"] = sprite((512, 128), [
    {"kind": "rect", "at": [0, 0], "size": [512, 128], "fill": noise("#5a5a5e", "#6e6e72", 10, 51)},
    {"kind": "line", "note": "the slabs", "points": [[0, 0], [0, 128]], "width": 1.5, "fill": "#00000050", "repeat": {"count": 8, "offset": [64, 0]}},
    {"kind": "line", "points": [[0, 64], [512, 64]], "width": 1.5, "fill": "#00000040"},
    {"kind": "rect", "note": "the yellow line", "at": [0, 104], "size": [512, 8], "fill": "#c8a818"},
    {"kind": "rect", "note": "the edge", "at": [0, 116], "size": [512, 12], "fill": "#8a8a8e"},
    {"kind": "rect", "at": [0, 0], "size": [512, 128], "fill": noise("#00000000", "#10100e80", 30, 52), "blend": "atop"},
    {"kind": "rect", "note": "a bench", "at": [120, 20], "size": [90, 18], "radius": 3, "fill": "#4a3424", "stroke": "#1a1208", "stroke_width": 2},
    {"kind": "rect", "note": "a fallen sign", "at": [330, 30], "size": [70, 24], "radius": 2, "fill": "#1a3a8a", "stroke": "#e0e4ec", "stroke_width": 2, "rotate": 12, "pivot": [365, 42]},
], "A platform of the dead station from above: concrete slabs, a bench, a fallen sign, the yellow line at its edge.")

S["tunnel_pillar"] = sprite((48, 48), [
    {"kind": "rect", "at": [4, 4], "size": [40, 40], "radius": 3, "fill": {"linear": [[4, 4], [44, 44]], "stops": ["#8a8a8e", "#4a4a4e"]}},
    {"kind": "rect", "at": [4, 4], "size": [40, 40], "radius": 3, "fill": noise("#00000040", "#ffffff20", 5, 61), "blend": "atop"},
], "A concrete pillar of the station, from above.", origin="center", outline="#0a0a0c", shadow={"offset": [5, 7], "width": 4, "feather": 5, "opacity": 0.6})

S["tunnel_lamp"] = sprite((192, 192), [
    {"kind": "glow", "center": [96, 96], "radius": 94, "fill": "#d8e0a0", "opacity": 0.26, "falloff": 1.7},
    {"kind": "rect", "at": [88, 90], "size": [16, 12], "radius": 2, "fill": "#2a2a26", "stroke": "#0c0c0a", "stroke_width": 2},
    {"kind": "rect", "at": [91, 93], "size": [10, 6], "radius": 2, "fill": "#f8f8c8"},
], "A caged work lamp still burning in the tunnel: a pool of sickly yellow light.", origin="center")

S["tunnel_wagon"] = sprite((320, 96), [
    {"kind": "rect", "at": [4, 6], "size": [312, 84], "radius": 10, "fill": {"linear": [[0, 6], [0, 90]], "stops": ["#8a3a2a", "#4a1a12"]}},
    {"kind": "rect", "at": [4, 6], "size": [312, 84], "radius": 10, "fill": noise("#00000000", "#3a2010c0", 9, 71), "blend": "atop"},
    {"kind": "rect", "note": "roof vents", "at": [40, 34], "size": [30, 28], "radius": 3, "fill": "#5a5a5e", "stroke": "#1a1a1c", "stroke_width": 2,
     "repeat": {"count": 4, "offset": [70, 0]}},
    {"kind": "line", "note": "the roof's ribs", "points": [[20, 8], [20, 88]], "width": 1.5, "fill": "#00000040", "repeat": {"count": 15, "offset": [20, 0]}},
    {"kind": "line", "note": "claw marks torn through the roof", "points": [[250, 14], [282, 80]], "width": 3, "fill": "#0a0a0a", "repeat": {"count": 3, "offset": [10, 0]}},
], "An abandoned maintenance wagon on the rails, from above: rusty red roof, vents, claw marks.", origin="center", outline="#0c0808", shadow=SHADOW_LOW)

S["tunnel_portal"] = sprite((512, 320), [
    {"kind": "polygon", "note": "the hill over the tunnel", "points": [[0, 0], [512, 0], [512, 250], [400, 290], [330, 250], [182, 250], [110, 296], [0, 260]],
     "fill": noise("#2e3a20", "#445630", 18, 81)},
    {"kind": "polygon", "points": [[0, 0], [512, 0], [512, 250], [400, 290], [330, 250], [182, 250], [110, 296], [0, 260]],
     "fill": noise("#00000000", "#1a2410a0", 40, 82), "blend": "atop"},
    {"kind": "circle", "note": "bushes on the hill", "center": [60, 60], "radius": 22, "fill": {"radial": [54, 54, 24], "stops": ["#5a7a34", "#223414"]},
     "repeat": {"count": 5, "offset": [92, 18]}},
    {"kind": "circle", "center": [470, 200], "radius": 18, "fill": {"radial": [465, 195, 20], "stops": ["#5a7a34", "#223414"]}},
    {"kind": "rect", "note": "the portal's stone face", "at": [170, 200], "size": [172, 64], "fill": {"linear": [[0, 200], [0, 264]], "stops": ["#7a7468", "#5a544a"]}},
    {"kind": "line", "note": "its courses of stone", "points": [[170, 216], [342, 216]], "width": 1.5, "fill": "#00000050", "repeat": {"count": 3, "offset": [0, 16]}},
    {"kind": "rect", "note": "the mouth, black inside", "at": [200, 232], "size": [112, 88], "fill": {"linear": [[0, 320], [0, 232]], "stops": ["#141414", "#000000"]}},
    {"kind": "rect", "note": "the keystone", "at": [244, 202], "size": [24, 28], "fill": "#8a8478"},
], "A railway tunnel's mouth in a wooded hillside, seen from above: the stone portal, black inside; the rails run into it.",
    outline="#0a0c08", shadow={"offset": [0, 12], "width": 6, "feather": 10, "opacity": 0.7})

with open(OUT, "w", encoding="utf-8") as f:
    json.dump(S, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("wrote", os.path.normpath(OUT), len(S), "sprites")
