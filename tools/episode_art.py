#!/usr/bin/env python3
"""Draws the places and things of the story's middle episodes and writes their manifests:

  data/art/sprites/base.json   the dead army base: concrete, hangars, tents, containers, the
                               watchtower, the gate, the perimeter wall and wire, floodlights,
                               rubble, blood on the ground, the alarm lamps
  data/art/sprites/shop.json   the supermarket: its car park, its roof and doors, its aisles
  data/art/sprites/chase.json  the truck and its turret, the gunners, the heat gauge, the search
                               spot and the join marker, John crawling, the spiders' green splash

Change this script, not the files:  python3 tools/episode_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "art", "sprites")

OUTLINE = "#0c0c0a"
SHADOW = {"offset": [6, 8], "width": 5, "feather": 6, "opacity": 0.55}
MX = lambda px, py: {"mirror": "x", "pivot": [px, py]}


def lin(p0, p1, stops):
    return {"linear": [list(p0), list(p1)], "stops": list(stops)}


def noise(a, b, scale, seed, octaves=2):
    return {"noise": [a, b], "scale": scale, "octaves": octaves, "seed": seed}


def sprite(size, layers, note, origin="center", frames=1, bbox="none", outline=None, shadow=None, speed=None):
    recipe = {"note": note, "layers": layers}
    if outline:
        recipe["outline"] = outline
    if shadow:
        recipe["shadow"] = shadow
    s = {"size": list(size), "frames": frames, "origin": origin, "bbox": bbox, "recipe": recipe}
    if frames == 1:
        del s["frames"]
    if speed is not None:
        s["speed"] = speed
    return s


# ---------------------------------------------------------------- the army base

def base():
    out = {}
    out["spr_ground_concrete"] = sprite([128, 128], [
        {"kind": "rect", "fill": "#6c6c66"},
        {"kind": "rect", "fill": noise("#5c5c56", "#7c7c74", 3, 21), "opacity": 0.8},
        {"kind": "line", "note": "expansion joints", "points": [[0, 0.5], [128, 0.5]], "width": 1.5, "fill": "#3e3e3a"},
        {"kind": "line", "points": [[0.5, 0], [0.5, 128]], "width": 1.5, "fill": "#3e3e3a"},
        {"kind": "ellipse", "note": "an oil stain", "center": [84, 46], "radius": [18, 11], "fill": "#2e2e2c", "opacity": 0.35, "feather": 6},
        {"kind": "line", "note": "a crack", "points": [[20, 90], [34, 98], [40, 112], [52, 118]], "width": 1, "fill": "#3a3a36"},
    ], "Pale army concrete in big slabs, with joints, oil stains and cracks; tiled over the base's yards.", origin=[0, 0])
    out["base_hangar"] = sprite([384, 256], [
        {"kind": "rect", "at": [0, 0], "size": [384, 256], "radius": 3, "fill": lin([0, 4], [0, 252], ["#4a5238", "#6a7452", "#7a845e", "#6a7452", "#4a5238"])},
        {"kind": "line", "note": "the corrugated roof's ribs", "points": [[8, 14], [376, 14]], "width": 2, "fill": "#3a4028", "opacity": 0.6, "repeat": {"count": 20, "offset": [0, 12]}},
        {"kind": "rect", "at": [4, 4], "size": [376, 248], "radius": 6, "fill": noise("#00000030", "#ffffff10", 6, 5), "blend": "atop"},
        {"kind": "rect", "note": "rust along the eaves", "at": [4, 4], "size": [376, 20], "fill": "#7a4a20", "opacity": 0.4, "blend": "atop"},
        {"kind": "rect", "at": [4, 232], "size": [376, 20], "fill": "#7a4a20", "opacity": 0.4, "blend": "atop"},
        {"kind": "text", "note": "the hangar's number", "text": "H3", "at": [192, 128], "size": 70, "width": 12, "fill": "#d8d4c0", "opacity": 0.7},
        {"kind": "polygon", "note": "a hole torn in the roof", "points": [[270, 60], [310, 52], [330, 80], [300, 104], [262, 92]], "fill": "#101008"},
        {"kind": "line", "points": [[270, 60], [282, 50], [296, 58]], "width": 2, "fill": "#3a4028"},
        {"kind": "rect", "note": "its great door, torn open, at the bottom", "at": [96, 244], "size": [192, 10], "fill": "#1a1c14"},
    ], "An army hangar from above: an olive corrugated roof with its number, rust at the eaves, a hole torn through it and its door gaping at the bottom.",
        origin=[0, 0], outline=OUTLINE, shadow=SHADOW)
    out["base_tent"] = sprite([160, 128], [
        {"kind": "rect", "at": [0, 0], "size": [160, 128], "radius": 3, "fill": "#5a6040"},
        {"kind": "polygon", "note": "the canvas falling from the ridge", "points": [[0, 0], [160, 0], [160, 64], [0, 64]], "fill": lin([0, 0], [0, 64], ["#6e7650", "#5a6040"])},
        {"kind": "polygon", "points": [[0, 64], [160, 64], [160, 128], [0, 128]], "fill": lin([0, 64], [0, 128], ["#4a5034", "#3c4228"])},
        {"kind": "line", "note": "the ridge pole", "points": [[0, 64], [160, 64]], "width": 3, "fill": "#2c3020"},
        {"kind": "rect", "note": "a red cross: the infirmary", "at": [68, 26], "size": [24, 8], "fill": "#b02020"},
        {"kind": "rect", "at": [76, 18], "size": [8, 24], "fill": "#b02020"},
        {"kind": "polygon", "note": "the flap, slashed", "points": [[60, 128], [100, 128], [90, 100], [70, 102]], "fill": "#1a1c12"},
    ], "An army tent from above: olive canvas on a ridge pole, a red cross on it, its flap slashed open.", origin="center", outline=OUTLINE,
        shadow={"offset": [4, 6], "width": 4, "feather": 5, "opacity": 0.5})
    out["base_container"] = sprite([64, 160], [
        {"kind": "rect", "at": [2, 2], "size": [60, 156], "radius": 2, "fill": {"each": ["#8a3a24"]}},
        {"kind": "line", "note": "ribs", "points": [[4, 8], [60, 8]], "width": 2, "fill": "#5a2414", "repeat": {"count": 19, "offset": [0, 8]}},
        {"kind": "rect", "at": [2, 2], "size": [60, 156], "fill": noise("#00000030", "#c0804020", 5, 8), "blend": "atop"},
        {"kind": "text", "text": "ARMY", "at": [32, 80], "size": 12, "width": 2.4, "fill": "#e8e0c8", "rotate": 90},
    ], "A rusty red shipping container from above, stencilled ARMY.", outline=OUTLINE, shadow={"offset": [4, 6], "width": 4, "feather": 5, "opacity": 0.55})
    out["base_container_b"] = sprite([64, 160], [
        {"kind": "rect", "at": [2, 2], "size": [60, 156], "radius": 2, "fill": "#3a5a6a"},
        {"kind": "line", "note": "ribs", "points": [[4, 8], [60, 8]], "width": 2, "fill": "#24404e", "repeat": {"count": 19, "offset": [0, 8]}},
        {"kind": "rect", "at": [2, 2], "size": [60, 156], "fill": noise("#00000030", "#ffffff18", 5, 9), "blend": "atop"},
        {"kind": "circle", "note": "a splash of blood on it", "center": [40, 50], "radius": 9, "fill": "#6a0808c0", "feather": 3},
    ], "A blue shipping container from above, blood splashed on its roof.", outline=OUTLINE, shadow={"offset": [4, 6], "width": 4, "feather": 5, "opacity": 0.55})
    out["base_tower"] = sprite([112, 112], [
        {"kind": "rect", "note": "legs", "at": [10, 10], "size": [10, 10], "fill": "#3a3a34", "mirror": "xy", "pivot": [56, 56]},
        {"kind": "rect", "note": "the cabin's roof", "at": [18, 18], "size": [76, 76], "radius": 4, "fill": lin([18, 18], [94, 94], ["#6a6a5a", "#4a4a3c"])},
        {"kind": "rect", "at": [18, 18], "size": [76, 76], "radius": 4, "stroke": "#2a2a22", "stroke_width": 3},
        {"kind": "circle", "note": "its searchlight, dark", "center": [56, 56], "radius": 12, "fill": "#2a2a24", "stroke": "#8a8a7a", "stroke_width": 2},
        {"kind": "circle", "center": [56, 56], "radius": 6, "fill": "#c0c8c0", "opacity": 0.6},
    ], "A watchtower from above: a square cabin roof on four legs, its searchlight dead.", outline=OUTLINE, shadow={"offset": [16, 20], "width": 4, "feather": 8, "opacity": 0.5})
    out["base_wall"] = sprite([32, 32], [
        {"kind": "rect", "fill": lin([0, 0], [0, 32], ["#8a8a82", "#a4a49a", "#7a7a72"])},
        {"kind": "rect", "fill": noise("#00000020", "#ffffff18", 3, 4), "blend": "atop"},
        {"kind": "line", "points": [[0, 1], [32, 1]], "width": 2, "fill": "#5a5a54"},
        {"kind": "line", "points": [[0, 31], [32, 31]], "width": 2, "fill": "#4a4a44"},
        {"kind": "line", "note": "razor wire along its top", "points": [[0, 16], [4, 12], [8, 20], [12, 12], [16, 20], [20, 12], [24, 20], [28, 12], [32, 16]], "width": 1.2, "fill": "#c8ccd0"},
    ], "The base's concrete perimeter wall from above, razor wire along its top; stretched along its run.", origin=[0, 0])
    out["base_wire"] = sprite([32, 32], [
        {"kind": "line", "note": "the fence's posts and mesh", "points": [[0, 16], [32, 16]], "width": 2, "fill": "#8a9096"},
        {"kind": "line", "points": [[0, 12], [8, 20], [16, 12], [24, 20], [32, 12]], "width": 1, "fill": "#b0b8c0"},
        {"kind": "line", "points": [[0, 20], [8, 12], [16, 20], [24, 12], [32, 20]], "width": 1, "fill": "#b0b8c0"},
        {"kind": "rect", "at": [14, 12], "size": [4, 8], "fill": "#50565c"},
    ], "A chain-link fence with its posts from above; stretched along its run.", origin=[0, 0])
    out["base_wire_torn"] = sprite([96, 32], [
        {"kind": "line", "points": [[0, 16], [30, 16]], "width": 2, "fill": "#8a9096"},
        {"kind": "line", "points": [[66, 16], [96, 16]], "width": 2, "fill": "#8a9096"},
        {"kind": "line", "note": "the mesh torn and trampled inward", "points": [[30, 16], [36, 26], [44, 30], [50, 28]], "width": 1.4, "fill": "#b0b8c0"},
        {"kind": "line", "points": [[66, 16], [60, 27], [54, 31]], "width": 1.4, "fill": "#b0b8c0"},
        {"kind": "circle", "note": "blood on the wire", "center": [36, 24], "radius": 4, "fill": "#7a0a0ac0", "feather": 2},
        {"kind": "rect", "at": [28, 12], "size": [4, 8], "fill": "#50565c"},
        {"kind": "rect", "at": [64, 12], "size": [4, 8], "fill": "#50565c"},
    ], "A stretch of the fence torn open and trampled in by the Infected.", origin=[0, 0])
    out["base_breach"] = sprite([48, 224], [
        {"kind": "rect", "note": "the broken ends of the wall", "at": [16, 0], "size": [32, 12], "fill": "#8a8a82", "stroke": "#4a4a44", "stroke_width": 2},
        {"kind": "rect", "at": [16, 212], "size": [32, 12], "fill": "#8a8a82", "stroke": "#4a4a44", "stroke_width": 2},
        {"kind": "line", "note": "the fence that filled the gap, torn and trampled in", "points": [[32, 12], [26, 40], [14, 62], [6, 80]], "width": 1.6, "fill": "#b0b8c0"},
        {"kind": "line", "points": [[32, 212], [24, 180], [12, 160], [4, 150]], "width": 1.6, "fill": "#b0b8c0"},
        {"kind": "line", "points": [[36, 12], [30, 36], [20, 60]], "width": 1, "fill": "#8a9096"},
        {"kind": "line", "points": [[36, 212], [28, 186], [18, 166]], "width": 1, "fill": "#8a9096"},
        {"kind": "rect", "note": "a post, knocked flat", "at": [2, 96], "size": [30, 6], "radius": 2, "fill": "#50565c", "rotate": 20},
        {"kind": "circle", "note": "blood on the wire", "center": [14, 64], "radius": 5, "fill": "#7a0a0ac0", "feather": 2},
        {"kind": "circle", "center": [12, 158], "radius": 4, "fill": "#7a0a0ac0", "feather": 2},
        {"kind": "ellipse", "note": "the mud trampled through it", "center": [24, 112], "radius": [22, 60], "fill": "#3a2e20", "opacity": 0.5, "feather": 10},
    ], "The breach in the base's east wall, from above: the fence that patched it torn and trampled inward, a post knocked flat, blood on the wire.", origin=[0, 0])
    out["base_gate"] = sprite([192, 48], [
        {"kind": "rect", "note": "the gate posts", "at": [0, 8], "size": [20, 32], "fill": "#5a5a54", "stroke": "#2a2a26", "stroke_width": 2, **MX(96, 24)},
        {"kind": "line", "note": "a barrier arm, snapped", "points": [[20, 24], [80, 30]], "width": 6, "fill": {"each": ["#e0e0d8"]}, "caps": "round"},
        {"kind": "line", "points": [[30, 25.5], [40, 26.5]], "width": 6, "fill": "#c02020", "repeat": {"count": 3, "offset": [20, 2]}},
        {"kind": "line", "points": [[112, 40], [150, 10]], "width": 6, "fill": "#e0e0d8", "caps": "round"},
    ], "The base's main gate from above: two concrete posts, its barrier arm snapped in two.", origin=[0, 0], outline=OUTLINE)
    out["base_floodlight"] = sprite([64, 64], [
        {"kind": "glow", "note": "the pool of light it still throws", "center": [32, 32], "radius": 32, "fill": "#fff6d0", "opacity": 0.25},
        {"kind": "circle", "note": "its mast", "center": [32, 32], "radius": 5, "fill": "#3a3a3a", "stroke": "#1a1a1a", "stroke_width": 1.5},
        {"kind": "rect", "note": "its lamps", "at": [22, 26], "size": [20, 6], "radius": 2, "fill": "#f8f0c8"},
    ], "A floodlight mast from above, still lit by its generator: a pool of light on the concrete.")
    out["base_crates"] = sprite([96, 64], [
        {"kind": "rect", "at": [2, 2], "size": [44, 28], "radius": 2, "fill": lin([0, 2], [0, 30], ["#6a7244", "#4a5230"]), "stroke": "#2a3018", "stroke_width": 1.5, "repeat": {"count": 2, "offset": [48, 0]}},
        {"kind": "rect", "at": [2, 34], "size": [44, 28], "radius": 2, "fill": lin([0, 34], [0, 62], ["#646c40", "#464e2c"]), "stroke": "#2a3018", "stroke_width": 1.5, "repeat": {"count": 2, "offset": [48, 0]}},
        {"kind": "text", "text": "AMMO", "at": [24, 16], "size": 8, "width": 1.6, "fill": "#e8e0a0", "repeat": {"count": 2, "offset": [48, 32]}},
    ], "Ammunition crates stacked four together, olive, stencilled AMMO.", outline=OUTLINE, shadow={"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.5})
    out["base_rubble"] = sprite([96, 96], [
        {"kind": "polygon", "note": "a heap of broken concrete", "points": [[8, 60], [20, 26], [44, 10], [72, 18], [90, 44], [84, 78], [54, 90], [22, 84]], "fill": lin([20, 10], [80, 90], ["#9a9a90", "#6a6a62", "#4a4a44"])},
        {"kind": "polygon", "points": [[30, 40], [46, 28], [58, 36], [50, 52], [34, 54]], "fill": "#b0b0a6"},
        {"kind": "polygon", "points": [[56, 58], [70, 50], [78, 64], [64, 72]], "fill": "#8a8a80"},
        {"kind": "line", "note": "bent reinforcing bars", "points": [[40, 20], [34, 4]], "width": 2, "fill": "#6a4a30"},
        {"kind": "line", "points": [[70, 40], [92, 30]], "width": 2, "fill": "#6a4a30"},
        {"kind": "rect", "fill": noise("#00000030", "#ffffff20", 3, 12), "blend": "atop"},
    ], "A heap of rubble where a wall came down: broken concrete slabs and bent bars.", outline=OUTLINE, shadow={"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.5})
    out["base_blood"] = sprite([128, 96], [
        {"kind": "ellipse", "note": "a dried pool", "center": [60, 50], "radius": [40, 24], "fill": "#4a0606", "opacity": 0.75, "feather": 8},
        {"kind": "line", "note": "something dragged through it", "points": [[60, 50], [84, 44], [110, 30], [124, 26]], "width": 8, "caps": "round", "fill": "#5a0808", "opacity": 0.6},
        {"kind": "circle", "note": "splashes", "center": [24, 30], "radius": 4, "fill": "#5a0808", "opacity": 0.7, "repeat": {"count": 4, "offset": [16, 9]}},
    ], "Old blood on the concrete: a dried pool and the trail of something dragged away.")
    out["base_helipad"] = sprite([192, 192], [
        {"kind": "circle", "center": [96, 96], "radius": 92, "fill": "#4a4a46"},
        {"kind": "ring", "center": [96, 96], "radius": 84, "width": 6, "fill": "#d8d4c0", "opacity": 0.8},
        {"kind": "text", "text": "H", "at": [96, 96], "size": 90, "width": 16, "fill": "#d8d4c0", "opacity": 0.8},
        {"kind": "circle", "fill": noise("#00000030", "#ffffff10", 4, 6), "center": [96, 96], "radius": 92, "blend": "atop"},
    ], "The base's helicopter pad painted on the concrete: a ring and a worn H.")
    out["base_alarm"] = sprite([48, 48], [
        {"kind": "glow", "note": "its red light turning", "center": [24, 24], "radius": 24, "fill": "#ff2010", "opacity": {"each": [0.8, 0.5, 0.2, 0.5]}},
        {"kind": "circle", "center": [24, 24], "radius": 8, "fill": "#601008", "stroke": "#200404", "stroke_width": 2},
        {"kind": "circle", "center": [24, 24], "radius": 5, "fill": {"each": ["#ff6040", "#d03020", "#801810", "#d03020"]}},
    ], "An alarm lamp on a post from above, its red light turning.", frames=4, speed=0.25)
    out["base_jeep_wreck"] = sprite([128, 64], [
        {"kind": "rect", "at": [14, 2], "size": [22, 8], "radius": 3, "fill": "#141414", "repeat": {"count": 2, "offset": [66, 0]}},
        {"kind": "rect", "at": [14, 54], "size": [22, 8], "radius": 3, "fill": "#141414"},
        {"kind": "rect", "note": "hull, burnt out", "at": [6, 7], "size": [116, 50], "radius": 8, "fill": lin([0, 7], [0, 57], ["#3a3a30", "#2a2a22", "#1a1a14"])},
        {"kind": "circle", "note": "scorch", "center": [70, 32], "radius": 30, "fill": "#0a0a08", "opacity": 0.7, "feather": 10},
        {"kind": "rect", "note": "empty windscreen", "at": [80, 14], "size": [7, 36], "radius": 2, "fill": "#0a0a0a"},
        {"kind": "smoke", "note": "the last of its smoke", "center": [60, 30], "radius": 22, "puffs": 4, "seed": 5, "fill": "#505050", "opacity": 0.5},
    ], "A burnt-out army car from above, bonnet to the right, still smoking.", outline=OUTLINE, shadow={"offset": [4, 6], "width": 3, "feather": 4, "opacity": 0.5})
    out["base_bunker"] = sprite([192, 160], [
        {"kind": "rect", "note": "a concrete bunker's roof, half buried", "at": [8, 8], "size": [176, 144], "radius": 24, "fill": lin([8, 8], [184, 152], ["#8a8a80", "#6a6a62", "#4e4e48"])},
        {"kind": "rect", "at": [8, 8], "size": [176, 144], "radius": 24, "fill": noise("#00000030", "#ffffff14", 4, 23), "blend": "atop"},
        {"kind": "rect", "note": "its vent", "at": [80, 40], "size": [32, 20], "radius": 3, "fill": "#3a3a36", "stroke": "#202020", "stroke_width": 2},
        {"kind": "rect", "note": "the steps down to its steel door", "at": [66, 120], "size": [60, 36], "radius": 2, "fill": "#3a3a36"},
        {"kind": "rect", "note": "the door", "at": [72, 146], "size": [48, 8], "fill": "#5a6068", "stroke": "#202428", "stroke_width": 1.5},
        {"kind": "text", "text": "SHELTER", "at": [96, 92], "size": 16, "width": 3, "fill": "#e0d890", "opacity": 0.8},
    ], "The base's shelter, a bunker half buried in the ground, from above: steps down to its steel door at the bottom, SHELTER painted on its roof.",
        origin=[0, 0], outline=OUTLINE, shadow={"offset": [6, 8], "width": 5, "feather": 6, "opacity": 0.5})
    return out


# ---------------------------------------------------------------- the supermarket

def shop():
    out = {}
    out["spr_ground_carpark"] = sprite([128, 128], [
        {"kind": "rect", "fill": "#2c2c30"},
        {"kind": "rect", "fill": noise("#222226", "#3a3a3e", 2.5, 31), "opacity": 0.8},
        {"kind": "line", "note": "parking bays", "points": [[2, 0], [2, 60]], "width": 3, "fill": "#d8d8d0", "opacity": 0.7, "repeat": {"count": 2, "offset": [64, 0]}},
        {"kind": "line", "points": [[2, 68], [2, 128]], "width": 3, "fill": "#d8d8d0", "opacity": 0.7, "repeat": {"count": 2, "offset": [64, 0]}},
        {"kind": "ellipse", "note": "an oil stain", "center": [34, 30], "radius": [12, 8], "fill": "#151518", "opacity": 0.6, "feather": 4},
    ], "The supermarket's car park: dark asphalt with the white lines of its bays; tiled.", origin=[0, 0])
    out["shop_roof"] = sprite([640, 320], [
        {"kind": "rect", "at": [4, 4], "size": [632, 312], "fill": "#7a7a80"},
        {"kind": "rect", "at": [4, 4], "size": [632, 312], "fill": noise("#00000028", "#ffffff14", 5, 13), "blend": "atop"},
        {"kind": "rect", "at": [4, 4], "size": [632, 312], "stroke": "#2a2a2e", "stroke_width": 8},
        {"kind": "rect", "note": "roof units", "at": [60, 50], "size": [70, 50], "radius": 4, "fill": "#9aa0a6", "stroke": "#3a3e42", "stroke_width": 2, "repeat": {"count": 3, "offset": [100, 0]}},
        {"kind": "circle", "note": "vents", "center": [520, 80], "radius": 14, "fill": "#5a5e62", "stroke": "#2a2e32", "stroke_width": 2, "repeat": {"count": 2, "offset": [0, 60]}},
        {"kind": "rect", "note": "the sign over the doors", "at": [150, 230], "size": [340, 64], "radius": 6, "fill": "#1a6a3a", "stroke": "#f0f0e0", "stroke_width": 4},
        {"kind": "text", "text": "SUPERMARKET", "at": [320, 262], "size": 24, "width": 4.5, "fill": "#fff8d8"},
    ], "The only supermarket for miles, from above: a flat grey roof with its units and vents, and its green sign over the doors.",
        origin=[0, 0], outline=OUTLINE, shadow={"offset": [10, 12], "width": 6, "feather": 6, "opacity": 0.6})
    out["shop_doors"] = sprite([160, 32], [
        {"kind": "rect", "at": [0, 8], "size": [160, 16], "fill": "#20282e"},
        {"kind": "rect", "note": "sliding glass doors, one jammed half open", "at": [4, 10], "size": [70, 12], "fill": lin([0, 10], [0, 22], ["#8ab0c0", "#4a6a78"]), "opacity": 0.8},
        {"kind": "rect", "at": [100, 10], "size": [56, 12], "fill": lin([0, 10], [0, 22], ["#8ab0c0", "#4a6a78"]), "opacity": 0.8},
        {"kind": "rect", "fill": noise("#c0e0f000", "#e0f0ffa0", 1.5, 5), "at": [74, 10], "size": [26, 12]},
    ], "The supermarket's sliding doors, one pane smashed, seen from above.", origin=[0, 0])
    out["shop_floor"] = sprite([128, 128], [
        {"kind": "rect", "fill": "#c8c4b8"},
        {"kind": "rect", "at": [0, 0], "size": [64, 64], "fill": "#b8b4a8", "repeat": {"count": 2, "offset": [64, 64]}},
        {"kind": "rect", "fill": noise("#00000018", "#ffffff10", 4, 17), "blend": "atop"},
        {"kind": "ellipse", "note": "a scuff of muddy footprints", "center": [90, 30], "radius": [14, 5], "fill": "#6a5a40", "opacity": 0.3, "feather": 3},
    ], "The supermarket's floor: big worn lino tiles, muddy; tiled inside the shop.", origin=[0, 0])
    out["shop_wall"] = sprite([32, 32], [
        {"kind": "rect", "fill": lin([0, 0], [0, 32], ["#d8d4cc", "#b0aca4"])},
        {"kind": "rect", "at": [0, 12], "size": [32, 8], "fill": "#1a6a3a"},
    ], "The shop's wall from above, the green stripe of its paint along it; stretched along its run.", origin=[0, 0])
    for name, goods, note in (("shop_shelf", ["#c03020", "#e0c030", "#3070c0", "#e8e8e0", "#40a050", "#d06020"], "tins, packets and bottles"),
                              ("shop_shelf_b", ["#7a4a20", "#e8e8e0", "#a02050", "#30a0c0", "#c0a060", "#406030"], "cereal, rice and water")):
        layers = [
            {"kind": "rect", "note": "the shelf unit", "at": [2, 2], "size": [188, 44], "radius": 2, "fill": "#6a7078", "stroke": "#30343a", "stroke_width": 2},
            {"kind": "line", "note": "its spine", "points": [[4, 24], [188, 24]], "width": 2, "fill": "#30343a"},
        ]
        for i in range(14):
            if i in (3, 8, 11):
                continue  # gaps where it has been picked clean
            layers.append({"kind": "rect", "at": [6 + i * 13, 6], "size": [10, 15], "radius": 1.5, "fill": goods[i % len(goods)]})
            if i % 4 != 1:
                layers.append({"kind": "rect", "at": [6 + i * 13, 27], "size": [10, 15], "radius": 1.5, "fill": goods[(i + 3) % len(goods)]})
        out[name] = sprite([192, 48], layers, "A supermarket shelf from above, half picked clean: " + note + ".", outline=OUTLINE,
                           shadow={"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.45})
    out["shop_checkout"] = sprite([96, 48], [
        {"kind": "rect", "at": [2, 6], "size": [92, 36], "radius": 4, "fill": "#3a3e44", "stroke": "#1a1c20", "stroke_width": 2},
        {"kind": "rect", "note": "the belt", "at": [8, 12], "size": [60, 24], "fill": "#18181a"},
        {"kind": "rect", "note": "the till", "at": [72, 12], "size": [18, 16], "radius": 2, "fill": "#c0c4c8"},
        {"kind": "rect", "note": "its drawer hanging open", "at": [72, 28], "size": [18, 8], "fill": "#8a8e92"},
    ], "A checkout from above: its belt, its till with the drawer hanging open.", outline=OUTLINE, shadow={"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.45})
    out["shop_freezer"] = sprite([192, 64], [
        {"kind": "rect", "at": [2, 2], "size": [188, 60], "radius": 4, "fill": "#e0e4e8", "stroke": "#6a7078", "stroke_width": 2},
        {"kind": "rect", "note": "its glass lids, the light inside dead", "at": [10, 10], "size": [84, 44], "radius": 2, "fill": lin([0, 10], [0, 54], ["#7a98a8", "#3a5060"]), "repeat": {"count": 2, "offset": [88, 0]}},
    ], "A long freezer from above, its glass lids dark: the power is gone.", outline=OUTLINE, shadow={"offset": [3, 5], "width": 3, "feather": 4, "opacity": 0.45})
    out["shop_trolley"] = sprite([40, 56], [
        {"kind": "rect", "at": [4, 4], "size": [32, 42], "radius": 2, "stroke": "#a8b0b8", "stroke_width": 2},
        {"kind": "line", "points": [[4, 14], [36, 14]], "width": 1, "fill": "#a8b0b8", "repeat": {"count": 3, "offset": [0, 10]}},
        {"kind": "line", "note": "its handle", "points": [[2, 50], [38, 50]], "width": 3, "fill": "#c02020", "caps": "round"},
    ], "A shopping trolley from above, abandoned.", outline="#101010")
    return out


# ---------------------------------------------------------------- the truck, its turret, the spots, John

def truck_layers(lights):
    """Phil's old pickup seen from above, facing up: cab in front, open bed behind."""
    return [
        {"kind": "rect", "note": "wheels", "at": [4, 22], "size": [9, 22], "radius": 2, "fill": "#141414", **MX(40, 70)},
        {"kind": "rect", "at": [4, 96], "size": [9, 22], "radius": 2, "fill": "#141414", **MX(40, 70)},
        {"kind": "rect", "note": "body", "at": [9, 6], "size": [62, 130], "radius": 10, "fill": lin([9, 0], [71, 0], ["#2a4a6a", "#4a7aa0", "#2a4a6a"])},
        {"kind": "rect", "note": "bonnet", "at": [14, 10], "size": [52, 26], "radius": 8, "fill": "#00000020"},
        {"kind": "rect", "note": "windscreen", "at": [13, 34], "size": [54, 14], "radius": 4, "fill": lin([0, 34], [0, 48], ["#6a88a0", "#203040"])},
        {"kind": "rect", "note": "cab roof", "at": [14, 48], "size": [52, 24], "radius": 4, "fill": lin([14, 0], [66, 0], ["#1e3a56", "#2e5a80", "#1e3a56"])},
        {"kind": "rect", "note": "the open bed", "at": [14, 76], "size": [52, 56], "radius": 3, "fill": "#1a2430", "stroke": "#0e141a", "stroke_width": 2},
        {"kind": "line", "note": "bed ribs", "points": [[20, 80], [20, 128]], "width": 1.5, "fill": "#2a3440", "repeat": {"count": 5, "offset": [10, 0]}},
        {"kind": "rect", "note": "the turret's ring bolted in the bed", "at": [24, 112], "size": [32, 16], "radius": 5, "fill": "#3a3e44", "stroke": "#141618", "stroke_width": 1.5},
        {"kind": "rect", "note": "headlights", "at": [13, 6], "size": [12, 4], "radius": 1.5, "fill": "#fff6d0", **MX(40, 70)},
        {"kind": "rect", "note": "tail lights", "at": [12, 132], "size": [12, 4], "radius": 1.5, "fill": lights, **MX(40, 70)},
        {"kind": "rect", "note": "rust", "at": [52, 22], "size": [12, 8], "radius": 3, "fill": "#8a4a20", "opacity": 0.6},
    ]


def gunner_layers(clothes, clothes_dark, hair, helmet=False):
    """A man standing at a mounted machine gun, from above, facing up: the gun's pivot at the centre."""
    L = [
        {"kind": "rect", "note": "the gun's barrel, up the screen", "at": [22.5, 0], "size": [3, 22], "fill": "#1c1e22"},
        {"kind": "rect", "note": "its body on the mount", "at": [19, 16], "size": [10, 14], "radius": 2, "fill": "#34383e"},
        {"kind": "circle", "note": "the mount", "center": [24, 24], "radius": 4, "fill": "#50545a"},
        {"kind": "ellipse", "note": "shoulders", "center": [24, 34], "radius": [11, 6], "fill": lin([13, 0], [35, 0], [clothes_dark, clothes, clothes_dark])},
        {"kind": "line", "note": "arms on the grips", "points": [[15, 33], [20, 26]], "width": 3.5, "caps": "round", "fill": clothes, **MX(24, 24)},
    ]
    if helmet:
        L.append({"kind": "circle", "note": "helmet", "center": [24, 36], "radius": 6, "fill": lin([18, 30], [30, 42], ["#6a7244", "#3a4024"])})
    else:
        L.append({"kind": "circle", "note": "head", "center": [24, 36], "radius": 5.5, "fill": hair})
    return L


def chase():
    out = {}
    out["spr_car_cine"] = sprite([80, 140], truck_layers("#ff2a1a"), "Phil's old pickup seen from above, facing UP the screen: blue body, cab in front, the open bed behind with the turret's ring.",
                                 outline=OUTLINE, shadow={"offset": [5, 7], "width": 4, "feather": 5, "opacity": 0.6}, bbox=[10, 8, 70, 134])
    out["spr_car_player2"] = sprite([80, 140], truck_layers({"each": ["#ff2a1a", "#c01a10"]}), "The same pickup, as driven in the chase: its tail lights flicker with the engine.",
                                    frames=2, speed=0.5, outline=OUTLINE, shadow={"offset": [5, 7], "width": 4, "feather": 5, "opacity": 0.6}, bbox=[12, 10, 68, 132])
    out["spr_car_cine_turret"] = sprite([48, 48], gunner_layers("#c83228", "#7a1a14", "#e0b850"), "Alan at the turret in the truck's bed, from above, the gun up the road.", outline=OUTLINE)
    out["spr_gunner_alan"] = sprite([48, 48], gunner_layers("#c83228", "#7a1a14", "#e0b850"), "Alan at the turret, from above, facing UP (the car turns him to the aim): red shirt, blond hair, the gun's pivot at the centre.", outline=OUTLINE)
    out["spr_gunner_soldier"] = sprite([48, 48], gunner_layers("#5a6238", "#3a4024", "#3a3a2a", helmet=True), "A soldier at the turret, from above, facing UP: olive fatigues and helmet, the gun's pivot at the centre.", outline=OUTLINE)
    out["spr_flashcartur"] = sprite([64, 28], [
        {"kind": "glow", "center": [28, 14], "radius": 12, "fill": "#ffb347", "opacity": 0.9},
        {"kind": "polygon", "points": [[24, 8], [36, 9], [34, 12], [62, 14], [34, 16], [36, 19], [24, 20]], "fill": lin([24, 14], [62, 14], ["#fffbe0", "#ffd54a", "#ff7a1a00"])},
        {"kind": "spark", "center": [28, 14], "radius": 9, "angle": 15},
    ], "The turret's muzzle flash, starting at the muzzle 24 px out from the gun's pivot; drawn turned to the aim.", origin=[0, 14])
    out["sprite324"] = sprite([400, 116], [
        {"kind": "rect", "note": "the rim round the heat bar", "at": [32, 22], "size": [346, 36], "radius": 3, "stroke": "#d0d8e0", "stroke_width": 2},
        {"kind": "rect", "note": "the plate's lower row: the turret's label and a thermometer", "at": [12, 62], "size": [384, 48], "radius": 6, "fill": "#0c0e0a", "stroke": "#6f7f55", "stroke_width": 2},
        {"kind": "text", "text": "TURRET HEAT", "at": [376, 86], "size": 16, "align": "right", "fill": "#d8d0b0"},
        {"kind": "rect", "note": "the thermometer", "at": [40, 72], "size": [8, 22], "radius": 4, "fill": "#202418", "stroke": "#8a9070", "stroke_width": 1.5},
        {"kind": "circle", "center": [44, 96], "radius": 6, "fill": "#e04020", "stroke": "#8a9070", "stroke_width": 1.5},
        {"kind": "line", "note": "the warning mark at the end of the bar", "points": [[38, 24], [38, 56]], "width": 2, "fill": "#e04020"},
    ], "The turret's heat gauge over player 2's plate at the top right: a rim round the bar, the label and a thermometer.", origin=[400, 0])
    out["spr_gauge_search"] = sprite([80, 80], [
        {"kind": "circle", "center": [40, 40], "radius": 36, "fill": "#0e1014c8"},
        {"kind": "ring", "center": [40, 40], "radius": 31, "width": 8, "fill": "#2a2c30"},
        {"kind": "arc", "note": "the gauge", "center": [40, 40], "radius": 31, "width": 8, "start": 90, "sweep": {"from": 0.5, "to": -360}, "caps": "butt", "fill": {"keys": [[0, "#30a0e0"], [6, "#60c0f0"], [7, "#40e060"]]}},
        {"kind": "polygon", "note": "a shopping bag", "points": [[26, 32], [54, 32], [51, 58], [29, 58]], "fill": lin([26, 0], [54, 0], ["#c8a060", "#e8c890", "#b08848"])},
        {"kind": "arc", "note": "its handles", "center": [40, 32], "radius": 7, "width": 2.5, "start": 0, "sweep": 180, "fill": "#8a6030"},
        {"kind": "rect", "note": "a tin peeping out", "at": [33, 27], "size": [8, 8], "radius": 1, "fill": "#c03020"},
        {"kind": "rect", "note": "a bottle of water", "at": [43, 24], "size": [5, 11], "radius": 1.5, "fill": "#70b0e0"},
    ], "A search spot in the aisles: a shopping bag in a dark ring whose blue band fills round as the bag fills, one frame a tenth of the way (frame 7 full, green).",
        frames=8, outline="#0a0806", bbox=[8, 8, 72, 72])
    out["spr_zone_to_join"] = sprite([128, 128], [
        {"kind": "circle", "center": [64, 64], "radius": 46, "fill": "#40e06030", "stroke": "#60ff80", "stroke_width": 3, "opacity": {"wave": [0.6, 1]}},
        {"kind": "ring", "center": [64, 64], "radius": {"from": 40, "to": 60}, "width": 3, "feather": 1.5, "fill": "#80ff90", "opacity": {"from": 0.9, "to": 0}},
        {"kind": "polygon", "note": "chevrons pointing in", "points": [[64, 40], [52, 26], [58, 26], [64, 33], [70, 26], [76, 26]], "fill": "#e0ffe8", "offset": {"wave": [[0, -6], [0, 2]]},
         "repeat": {"count": 4, "rotate": 90}, "pivot": [64, 64]},
        {"kind": "text", "text": "GO", "at": [64, 64], "size": 22, "width": 4, "fill": "#e0ffe8"},
    ], "Where to go next, between the waves: a green ring that pulses and sends out waves, chevrons pointing in, GO in its middle.", frames=10, speed=0.1)
    out["spr_johnn_creep"] = sprite([56, 72], [
        {"kind": "ellipse", "note": "blood smeared behind him", "center": [28, 60], "radius": [12, 12], "fill": "#7a0a0a", "opacity": 0.5, "feather": 5},
        {"kind": "line", "note": "legs dragging", "points": [[24, 44], [22, 68]], "width": 6, "caps": "round", "fill": "#34486a", "offset": {"each": [[0, 0], [1, 1], [0, 2], [-1, 1]]}},
        {"kind": "line", "points": [[32, 44], [34, 68]], "width": 6, "caps": "round", "fill": "#34486a", "offset": {"each": [[0, 2], [1, 1], [0, 0], [-1, 1]]}},
        {"kind": "ellipse", "note": "his back, the grey hoodie torn", "center": [28, 34], "radius": [11, 14], "fill": lin([17, 0], [39, 0], ["#5a5e66", "#8a8e96", "#5a5e66"])},
        {"kind": "circle", "note": "the wound in his back", "center": [29, 36], "radius": 5, "fill": "#8a0808", "blend": "atop"},
        {"kind": "group", "note": "an arm reaching ahead, pulling him on", "offset": {"each": [[0, 0], [0, 5], [0, 9], [0, 4]]}, "layers": [
            {"kind": "line", "points": [[19, 28], [14, 8]], "width": 4.5, "caps": "round", "fill": "#8a8e96"},
            {"kind": "circle", "note": "his hand", "center": [14, 7], "radius": 2.8, "fill": "#c48a64"}]},
        {"kind": "group", "note": "the other arm", "offset": {"each": [[0, 9], [0, 4], [0, 0], [0, 5]]}, "layers": [
            {"kind": "line", "points": [[37, 28], [42, 8]], "width": 4.5, "caps": "round", "fill": "#8a8e96"},
            {"kind": "circle", "center": [42, 7], "radius": 2.8, "fill": "#c48a64"}]},
        {"kind": "circle", "note": "his head, hanging", "center": [28, 20], "radius": 6.5, "fill": "#4a2c18"},
    ], "John crawling, seen from above and heading UP the screen (turned to where he crawls): his arms pull him on in turn, his legs drag, blood behind him.",
        frames=4, outline="#100808", bbox=[18, 16, 38, 56], speed=0.1)
    out["spr_greesplash"] = sprite([128, 128], [
        {"kind": "circle", "center": [64, 64], "radius": 34, "fill": "#4a8a10", "opacity": 0.8, "feather": 8},
        {"kind": "star", "note": "the splash's arms", "center": [64, 64], "radius": [60, 22], "tips": 9, "fill": "#5aa014", "opacity": 0.7},
        {"kind": "circle", "note": "drops", "center": [20, 30], "radius": 5, "fill": "#6ab018", "opacity": 0.8, "repeat": {"count": 5, "offset": [20, 16]}},
        {"kind": "circle", "center": [64, 64], "radius": 20, "fill": "#a0e040", "opacity": 0.5, "feather": 8},
    ], "The giant spider's green blood splashed across the road where it burst.")
    return out


def write(name, sprites):
    path = os.path.join(ROOT, name)
    text = "{\n" + ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False) for k, v in sprites.items()) + "\n}\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write("base.json", base())
    write("shop.json", shop())
    write("chase.json", chase())


if __name__ == "__main__":
    main()
