#!/usr/bin/env python3
"""Writes data/art/sprites/menus.json: the pictures of the start-up rooms and the menus (the
studio logo, the game's title, the backdrop, the title figures, the game-type cards, the episode
icons, the options icons and the three control diagrams).

The pictures carry no words of either language, so they read the same in English and French:
keys show their own letters, and pictograms say what a control does. Run it after a change:
    python3 tools/menu_art.py
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "art" / "sprites" / "menus.json"

INK = "#05070a"
PAPER = "#eef2ea"
TEAL = "#3fc2b0"
RED = "#d8322a"
GREEN = "#6fd34a"
AMBER = "#f0b030"
SLATE = "#1c2630"


def rect(x, y, w, h, fill=None, radius=0, stroke=None, sw=None, **more):
    r = {"kind": "rect", "at": [x, y], "size": [w, h]}
    if fill is not None:
        r["fill"] = fill
    if radius:
        r["radius"] = radius
    if stroke is not None:
        r["stroke"] = stroke
    if sw is not None:
        r["stroke_width"] = sw
    r.update(more)
    return r


def circle(cx, cy, radius, fill=None, **more):
    r = {"kind": "circle", "center": [cx, cy], "radius": radius}
    if fill is not None:
        r["fill"] = fill
    r.update(more)
    return r


def ellipse(cx, cy, rx, ry, fill, **more):
    r = {"kind": "ellipse", "center": [cx, cy], "radius": [rx, ry]}
    if fill is not None:
        r["fill"] = fill
    r.update(more)
    return r


def poly(points, fill, **more):
    r = {"kind": "polygon", "points": points, "fill": fill}
    r.update(more)
    return r


def line(points, width, fill, **more):
    r = {"kind": "line", "points": points, "width": width, "fill": fill}
    r.update(more)
    return r


def ring(cx, cy, radius, width, fill, **more):
    r = {"kind": "ring", "center": [cx, cy], "radius": radius, "width": width, "fill": fill}
    r.update(more)
    return r


def text(s, x, y, size, fill=None, stroke=None, sw=None, **more):
    r = {"kind": "text", "text": s, "at": [x, y], "size": size}
    if fill is not None:
        r["fill"] = fill
    if stroke is not None:
        r["stroke"] = stroke
    if sw is not None:
        r["stroke_width"] = sw
    r.update(more)
    return r


def group(layers, **more):
    r = {"kind": "group", "layers": layers}
    r.update(more)
    return r


def vgrad(y0, y1, *stops):
    return {"linear": [[0, y0], [0, y1]], "stops": list(stops)}


def sprite(size, layers, frames=1, origin=(0, 0), speed=1, outline=None, shadow=None, note=None):
    s = {"size": list(size), "frames": frames, "origin": origin if origin == "center" else list(origin),
         "bbox": "none" if origin == "center" else [0, 0, size[0], size[1]], "speed": speed}
    recipe = {"layers": layers}
    if note:
        recipe["note"] = note
    if outline is not None:
        recipe["outline"] = outline
    if shadow is not None:
        recipe["shadow"] = shadow
    s["recipe"] = recipe
    return s


# ---------------------------------------------------------------------------------------- pictograms
# Each draws in a box centred on (cx, cy) of about `s` units.

def picto_arrows(cx, cy, s, fill):
    h = s / 2
    t = s * 0.16
    return [poly([[cx, cy - h], [cx - t, cy - h + t * 1.4], [cx + t, cy - h + t * 1.4]], fill),
            poly([[cx, cy + h], [cx - t, cy + h - t * 1.4], [cx + t, cy + h - t * 1.4]], fill),
            poly([[cx - h, cy], [cx - h + t * 1.4, cy - t], [cx - h + t * 1.4, cy + t]], fill),
            poly([[cx + h, cy], [cx + h - t * 1.4, cy - t], [cx + h - t * 1.4, cy + t]], fill),
            circle(cx, cy, s * 0.12, fill)]


def picto_run(cx, cy, s, fill):
    # Two chevrons: faster.
    w = s * 0.22
    out = []
    for dx in (-s * 0.2, s * 0.12):
        x = cx + dx
        out.append(line([[x - w, cy - s * 0.35], [x + w, cy], [x - w, cy + s * 0.35]], s * 0.13, fill, caps="round"))
    return out


def picto_crate(cx, cy, s, fill):
    h = s * 0.38
    return [rect(cx - h, cy - h, 2 * h, 2 * h, None, radius=s * 0.05, stroke=fill, sw=s * 0.1),
            line([[cx - h, cy - h], [cx + h, cy + h]], s * 0.08, fill),
            line([[cx + h, cy - h], [cx - h, cy + h]], s * 0.08, fill),
            line([[cx - h, cy], [cx + h, cy]], s * 0.06, fill)]


def picto_pause(cx, cy, s, fill):
    return [rect(cx - s * 0.3, cy - s * 0.38, s * 0.2, s * 0.76, fill, radius=s * 0.04),
            rect(cx + s * 0.1, cy - s * 0.38, s * 0.2, s * 0.76, fill, radius=s * 0.04)]


def picto_skip(cx, cy, s, fill):
    w = s * 0.3
    return [poly([[cx - w * 1.3, cy - w], [cx, cy], [cx - w * 1.3, cy + w]], fill),
            poly([[cx, cy - w], [cx + w * 1.3, cy], [cx, cy + w]], fill)]


def picto_grenade(cx, cy, s, fill):
    return [circle(cx, cy + s * 0.06, s * 0.3, fill),
            rect(cx - s * 0.1, cy - s * 0.38, s * 0.2, s * 0.14, fill, radius=s * 0.03),
            line([[cx + s * 0.1, cy - s * 0.32], [cx + s * 0.3, cy - s * 0.42]], s * 0.07, fill, caps="round"),
            line([[cx - s * 0.3, cy + s * 0.06], [cx + s * 0.3, cy + s * 0.06]], s * 0.05, INK)]


def picto_gun(cx, cy, s, fill):
    return [rect(cx - s * 0.45, cy - s * 0.12, s * 0.9, s * 0.2, fill, radius=s * 0.03),
            poly([[cx - s * 0.3, cy + s * 0.05], [cx - s * 0.1, cy + s * 0.05], [cx - s * 0.18, cy + s * 0.38],
                  [cx - s * 0.36, cy + s * 0.38]], fill),
            rect(cx + s * 0.02, cy + s * 0.05, s * 0.1, s * 0.24, fill)]


def picto_fire(cx, cy, s, fill):
    # A crosshair: aim and shoot.
    return [ring(cx, cy, s * 0.3, s * 0.08, fill),
            line([[cx - s * 0.48, cy], [cx - s * 0.16, cy]], s * 0.08, fill),
            line([[cx + s * 0.16, cy], [cx + s * 0.48, cy]], s * 0.08, fill),
            line([[cx, cy - s * 0.48], [cx, cy - s * 0.16]], s * 0.08, fill),
            line([[cx, cy + s * 0.16], [cx, cy + s * 0.48]], s * 0.08, fill),
            circle(cx, cy, s * 0.06, fill)]


def picto_fist(cx, cy, s, fill):
    return [rect(cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.44, fill, radius=s * 0.12),
            rect(cx - s * 0.38, cy - s * 0.05, s * 0.2, s * 0.3, fill, radius=s * 0.08),
            line([[cx - s * 0.12, cy - s * 0.22], [cx - s * 0.12, cy - s * 0.02]], s * 0.04, INK),
            line([[cx + s * 0.06, cy - s * 0.22], [cx + s * 0.06, cy - s * 0.02]], s * 0.04, INK),
            line([[cx + s * 0.34, cy - s * 0.1], [cx + s * 0.5, cy - s * 0.2]], s * 0.06, fill, caps="round"),
            line([[cx + s * 0.34, cy + s * 0.05], [cx + s * 0.52, cy + s * 0.05]], s * 0.06, fill, caps="round")]


def picto_money(cx, cy, s, fill):
    return [text("$", cx, cy, s * 0.8, fill, width=s * 0.14)]


def chevron(cx, cy, s, fill, left):
    d = -1 if left else 1
    return [line([[cx - d * s * 0.15, cy - s * 0.3], [cx + d * s * 0.15, cy], [cx - d * s * 0.15, cy + s * 0.3]],
                 s * 0.12, fill, caps="round")]


# ---------------------------------------------------------------------------------------- backdrop

def backdrop():
    """Drawn in the screen's own units at half its size; the rooms show it twice as large."""
    skyline = [[0, 720], [0, 560], [60, 560], [60, 520], [120, 520], [120, 575], [170, 575], [170, 500],
               [205, 500], [205, 470], [240, 470], [240, 540], [300, 540], [300, 590], [360, 590], [360, 530],
               [420, 530], [420, 610], [860, 610], [860, 540], [900, 540], [900, 505], [940, 505], [940, 560],
               [1000, 560], [1000, 480], [1030, 480], [1030, 455], [1060, 455], [1060, 520], [1120, 520],
               [1120, 575], [1180, 575], [1180, 535], [1240, 535], [1240, 580], [1280, 580], [1280, 720]]
    trees = []
    for i, x in enumerate(range(440, 860, 34)):
        h = 70 + (i * 37) % 45
        trees.append(poly([[x, 612], [x + 17, 612 - h], [x + 34, 612]], "#0a130e"))
    s = sprite((640, 360), [
        rect(0, 0, 1280, 720, vgrad(0, 720, "#0d1a22", "#0a1216", "#050607")),
        {"kind": "glow", "center": [84, 84], "radius": 200, "fill": "#7fb7a8", "opacity": 0.16},
        circle(84, 84, 36, {"radial": [74, 74, 42], "stops": ["#e9efe0", "#9fb3a6"]}, opacity=0.85),
        circle(96, 76, 7, "#8fa698", opacity=0.5),
        circle(72, 96, 5, "#8fa698", opacity=0.4),
        poly(skyline, "#0b1512"),
        *trees,
        {"kind": "rect", "note": "lit windows", "at": [180, 520], "size": [5, 7], "fill": "#c9a245", "opacity": 0.55,
         "repeat": {"count": 4, "offset": [0, 18]}},
        {"kind": "rect", "at": [1040, 480], "size": [5, 7], "fill": "#c9a245", "opacity": 0.5,
         "repeat": {"count": 3, "offset": [0, 20]}},
        ellipse(640, 650, 760, 70, "#3d6f4a", feather=60, opacity=0.28),
        rect(0, 0, 1280, 720, {"radial": [640, 330, 820], "stops": [[0, "#00000000"], [0.6, "#00000000"],
                                                                    [1, "#000000d0"]]}),
    ], note="Night over a dead town: a pale moon, a skyline, a wood and a green haze, dark in the middle "
            "where the menus write.")
    s["recipe"]["units"] = [1280, 720]
    return s


# ---------------------------------------------------------------------------------------- logos

def studio_logo():
    # The maker's mark: a hexagon around a Q, the name under it, a light crossing it.
    n = 8
    glint = {"kind": "rect", "at": [-80, 0], "size": [60, 240], "fill": "#ffffff", "opacity": 0.35,
             "rotate": 20, "blend": "atop", "offset": {"from": [0, 0], "to": [720, 0]}}
    return sprite((560, 240), [
        {"kind": "ngon", "center": [280, 86], "radius": 70, "sides": 6, "angle": 90,
         "fill": {"linear": [[210, 20], [350, 160]], "stops": ["#2c4a52", "#101c22"]},
         "stroke": TEAL, "stroke_width": 6},
        ring(280, 86, 34, 11, TEAL),
        line([[292, 100], [318, 128]], 11, TEAL, caps="round"),
        text("QUENDRIS", 280, 198, 40, PAPER, spacing=6),
        glint,
    ], frames=n, origin="center", speed=0.4, note="The studio's mark, with a light crossing it.")


def game_title():
    drips = [
        poly([[152, 170], [160, 170], [158, 196], [155, 204], [152, 196]], "#a3140f"),
        poly([[402, 170], [410, 170], [409, 214], [406, 222], [403, 214]], "#a3140f"),
        poly([[612, 170], [618, 170], [617, 190], [615, 196], [613, 190]], "#a3140f"),
    ]
    return sprite((900, 320), [
        text("INFECTED", 450, 110, 120, {"linear": [[0, 50], [0, 170]], "stops": ["#ff5a3c", "#a3140f"]},
             width=20, spacing=6, slant=6),
        *drips,
        text("WAVES", 450, 250, 80, {"linear": [[0, 210], [0, 290]], "stops": ["#e6f2d0", "#7fbf5a"]},
             width=13, spacing=28, slant=6),
        line([[120, 250], [250, 250]], 6, "#7fbf5a"),
        line([[650, 250], [780, 250]], 6, "#7fbf5a"),
    ], origin="center", outline={"colour": INK, "width": 4}, shadow={"offset": [5, 7], "feather": 4, "opacity": 0.6},
        note="The game's name: blood-red letters over a green word.")


# ---------------------------------------------------------------------------------------- figures

def figure(name, jacket, trousers, skin, hair, hat=None, beard=False, gun="rifle"):
    """A survivor seen from the front, feet at the bottom middle, breathing over 8 frames."""
    breathe = {"wave": [1, 1.03], "cycles": 1}
    bob = {"wave": [[0, 0], [0, -1.5]], "cycles": 1}
    layers = [
        ellipse(55, 276, 40, 5, "#00000080", feather=3, note="shadow"),
        rect(33, 170, 19, 100, trousers, radius=4, note="left leg"),
        rect(58, 170, 19, 100, trousers, radius=4, note="right leg"),
        rect(30, 262, 24, 14, "#241a12", radius=4, note="left boot"),
        rect(56, 262, 24, 14, "#241a12", radius=4, note="right boot"),
        group([
            rect(26, 78, 58, 100, {"linear": [[26, 78], [84, 178]], "stops": [jacket[0], jacket[1]]}, radius=12,
                 note="jacket"),
            rect(26, 166, 58, 10, "#2a2016", note="belt"),
            line([[55, 82], [55, 166]], 2, jacket[1], note="zip"),
            rect(12, 84, 16, 76, jacket[1], radius=7, note="left arm"),
            rect(82, 84, 16, 76, jacket[1], radius=7, note="right arm"),
            circle(20, 160, 7, skin, note="left hand"),
            circle(90, 160, 7, skin, note="right hand"),
        ], scale={"wave": [[1, 1], [1.02, 1.03]], "cycles": 1}, pivot=[55, 178]),
    ]
    if gun == "rifle":
        layers.append(group([
            rect(4, 126, 100, 9, "#2b2e33", radius=2),
            rect(70, 122, 30, 16, "#3e4248", radius=3),
            rect(0, 128, 10, 5, "#18191c"),
            rect(76, 136, 10, 16, "#2b2e33"),
        ], rotate=-28, pivot=[55, 130], note="rifle across the chest"))
    else:
        layers.append(group([
            rect(6, 128, 96, 7, "#2b2e33", radius=2),
            rect(6, 136, 70, 6, "#3a3d42", radius=2),
            rect(78, 124, 28, 18, "#6b4a2a", radius=4),
        ], rotate=-24, pivot=[55, 130], note="shotgun across the chest"))
    head = [
        rect(47, 62, 16, 18, skin, note="neck"),
        ellipse(55, 46, 19, 23, {"radial": [50, 40, 26], "stops": [skin, "#8a5a40"]}, note="head"),
        circle(48, 44, 2.4, INK, note="eyes", mirror="x", pivot=[55, 44]),
        line([[50, 58], [60, 58]], 2, "#5a3020", note="mouth"),
    ]
    if hair:
        head.append(poly([[36, 42], [38, 26], [48, 20], [64, 20], [73, 28], [74, 42], [68, 32], [44, 32]], hair,
                         note="hair"))
    if beard:
        head.append(poly([[37, 50], [42, 64], [55, 72], [68, 64], [73, 50], [64, 60], [46, 60]], hair or "#4a3020",
                         note="beard"))
    if hat == "cap":
        head += [ellipse(55, 28, 21, 11, "#a8281e"), rect(50, 30, 30, 6, "#7a1a14", radius=3)]
    if hat == "helmet":
        head += [ellipse(55, 30, 24, 16, "#4a5a32"), rect(30, 32, 50, 6, "#3a4a26", radius=3)]
    layers.append(group(head, offset=bob))
    return sprite((110, 280), layers, frames=8, origin=(55, 280), speed=0.2, outline=INK,
                  note=f"{name}, standing, breathing")


def zombie_badge():
    return sprite((72, 72), [
        circle(36, 36, 33, {"radial": [28, 26, 40], "stops": ["#9fc46a", "#4a6a2e"]}),
        ellipse(25, 32, 8, 6, "#1a0a08"), ellipse(47, 32, 8, 6, "#1a0a08"),
        circle(25, 32, 3, "#ff3a2a"), circle(47, 32, 3, "#ff3a2a"),
        poly([[22, 50], [50, 50], [46, 58], [26, 58]], "#1a0a08"),
        rect(28, 50, 4, 5, PAPER), rect(36, 50, 4, 6, PAPER), rect(43, 50, 3, 4, PAPER),
        circle(52, 20, 5, "#7a1410", opacity=0.8, blend="atop"),
    ], outline={"colour": INK, "width": 2}, shadow=True, note="an Infected's head: the hidden switch")


# ---------------------------------------------------------------------------------------- game-type cards

def card(title_fill, scene, note):
    return sprite((300, 380), [
        rect(0, 0, 300, 380, "#0c1114", radius=14),
        group(scene),
        rect(0, 0, 300, 380, None, radius=14, stroke=title_fill, sw=6),
        rect(8, 8, 284, 364, None, radius=10, stroke="#ffffff30", sw=2),
    ], note=note)


def story_card():
    scene = [
        rect(6, 6, 288, 368, vgrad(0, 380, "#f08a3c", "#7a2e3a", "#1a1420"), radius=10),
        circle(150, 210, 48, "#ffd27a", opacity=0.9),
        poly([[6, 240], [60, 200], [110, 232], [170, 190], [230, 230], [294, 205], [294, 374], [6, 374]], "#2a1a22"),
        poly([[120, 374], [146, 240], [154, 240], [180, 374]], "#403038", note="the road"),
        line([[150, 250], [150, 270]], 2, AMBER), line([[150, 290], [150, 318]], 3, AMBER),
        line([[150, 340], [150, 372]], 4, AMBER),
        group([
            rect(40, 286, 16, 50, "#0a0608", radius=6), circle(48, 276, 10, "#0a0608"),
            rect(64, 292, 14, 44, "#0a0608", radius=6), circle(71, 283, 9, "#0a0608"),
            rect(226, 288, 16, 48, "#0a0608", radius=6), circle(234, 278, 10, "#0a0608"),
            line([[238, 300], [262, 282]], 4, "#0a0608"),
        ], note="survivors on the road"),
    ]
    return card(AMBER, scene, "The story: survivors walking a road at sundown.")


def mission_card():
    horde = []
    for i, (x, y, s) in enumerate([(60, 300, 1.0), (110, 280, 0.8), (170, 310, 1.1), (230, 285, 0.85),
                                   (90, 340, 1.2), (200, 345, 1.15), (250, 330, 0.9), (140, 250, 0.7)]):
        horde += [ellipse(x, y, 14 * s, 22 * s, "#162414"), circle(x, y - 26 * s, 9 * s, "#1e3a1a"),
                  circle(x - 3 * s, y - 27 * s, 1.6 * s, "#ff3a2a"), circle(x + 3 * s, y - 27 * s, 1.6 * s, "#ff3a2a")]
    scene = [
        rect(6, 6, 288, 368, vgrad(0, 380, "#10261e", "#0a1410", "#050807"), radius=10),
        {"kind": "glow", "center": [150, 200], "radius": 160, "fill": "#3a8a4a", "opacity": 0.35},
        *horde,
        ring(150, 170, 62, 7, RED), line([[150, 86], [150, 130]], 6, RED), line([[150, 210], [150, 254]], 6, RED),
        line([[66, 170], [110, 170]], 6, RED), line([[190, 170], [234, 170]], 6, RED), circle(150, 170, 6, RED),
        text("10", 150, 46, 40, PAPER),
    ]
    return card(GREEN, scene, "The missions: ten waves of the horde in the crosshair.")


# ---------------------------------------------------------------------------------------- episode icons

NUMERALS = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]


def episode_picto(i):
    c = 64
    if i == 0:  # training: a target
        return [ring(c, 72, 30, 8, RED), ring(c, 72, 14, 7, PAPER), circle(c, 72, 5, RED)]
    if i == 1:  # a house held against them
        return [poly([[30, 70], [64, 42], [98, 70]], "#c05a3a"), rect(36, 70, 56, 34, "#d8c8a8"),
                rect(56, 82, 16, 22, "#4a3020"), rect(40, 76, 12, 10, "#6fa8d8")]
    if i == 2:  # fuel for the road
        return [rect(42, 48, 44, 56, RED, radius=6), rect(48, 40, 14, 10, "#8a1810", radius=2),
                line([[70, 44], [82, 40]], 5, "#8a1810"), poly([[64, 62], [56, 80], [66, 78], [62, 94], [74, 72],
                                                                  [64, 74]], AMBER)]
    if i == 3:  # the tank
        return [rect(26, 80, 76, 22, "#5a6a3a", radius=8), rect(44, 64, 40, 20, "#6f8048", radius=6),
                rect(82, 70, 34, 6, "#4a5a2e"), circle(38, 100, 6, "#2a2e22"), circle(64, 100, 6, "#2a2e22"),
                circle(90, 100, 6, "#2a2e22")]
    if i == 4:  # shopping
        return [line([[30, 48], [42, 48], [52, 90], [92, 90]], 6, PAPER, caps="round"),
                poly([[44, 56], [98, 56], [90, 82], [50, 82]], "#6fa8d8"), circle(56, 100, 6, PAPER),
                circle(88, 100, 6, PAPER)]
    if i == 5:  # the alarm
        return [rect(40, 94, 48, 10, "#3a3d42", radius=3), poly([[46, 94], [48, 62], [80, 62], [82, 94]], RED),
                ellipse(64, 62, 16, 8, "#ff6a5a"), line([[30, 52], [40, 58]], 4, AMBER), line([[98, 52], [88, 58]], 4, AMBER),
                line([[64, 36], [64, 46]], 4, AMBER)]
    if i == 6:  # running away by car
        return [rect(28, 70, 72, 22, "#3a7ac8", radius=8), poly([[42, 70], [52, 52], [80, 52], [90, 70]], "#2a5a98"),
                rect(56, 56, 20, 12, "#a8d0f0"), circle(44, 94, 8, "#16181c"), circle(84, 94, 8, "#16181c"),
                line([[12, 66], [24, 66]], 3, PAPER), line([[8, 78], [22, 78]], 3, PAPER)]
    if i == 7:  # the storm
        return [ellipse(54, 56, 24, 14, "#8a96a8"), ellipse(76, 52, 20, 16, "#9aa6b8"), ellipse(64, 64, 30, 12, "#7a8698"),
                poly([[66, 70], [54, 92], [64, 90], [58, 110], [78, 84], [68, 86], [74, 70]], AMBER)]
    if i == 8:  # the generators
        return [rect(36, 52, 56, 50, "#4a5058", radius=6), rect(42, 58, 44, 30, "#2a2e34", radius=3),
                poly([[68, 60], [56, 76], [64, 76], [60, 88], [74, 70], [66, 70]], "#7ad8ff"),
                rect(44, 92, 8, 6, GREEN), rect(56, 92, 8, 6, RED)]
    # sunrise
    return [circle(64, 92, 30, "#ffb04a"), rect(14, 92, 100, 20, "#142018"),
            line([[64, 46], [64, 56]], 4, "#ffd27a"), line([[30, 62], [38, 68]], 4, "#ffd27a"),
            line([[98, 62], [90, 68]], 4, "#ffd27a")]


def episode_icon(i):
    open_bg = vgrad(0, 128, "#2c4a52", "#142228")
    return sprite((128, 128), [
        group([
            rect(4, 4, 120, 120, "#161a1e", radius=14),
            rect(4, 4, 120, 120, None, radius=14, stroke="#3a4048", sw=3),
            rect(44, 62, 40, 34, "#4a5058", radius=6),
            ring(64, 60, 13, 7, "#4a5058"),
            circle(64, 76, 5, "#161a1e"), rect(62, 78, 4, 10, "#161a1e"),
        ], show=[0], note="locked"),
        group([
            rect(4, 4, 120, 120, open_bg, radius=14),
            *episode_picto(i),
            text(NUMERALS[i], 64, 22, 18, PAPER),
            rect(4, 4, 120, 120, None, radius=14, stroke=TEAL, sw=4),
        ], show=[1], note="open"),
    ], frames=2, outline=INK, shadow=True, note=f"episode {NUMERALS[i]}: locked, then open")


# ---------------------------------------------------------------------------------------- options icons

def icon_plate(inner, frames=1, note=""):
    return sprite((96, 96), [rect(4, 4, 88, 88, vgrad(0, 96, "#2c4a52", "#142228"), radius=16),
                             *inner,
                             rect(4, 4, 88, 88, None, radius=16, stroke=TEAL, sw=3)],
                  frames=frames, outline=INK, shadow=True, note=note)


def language_icon():
    bubble = [rect(16, 20, 64, 44, PAPER, radius=10), poly([[28, 62], [26, 78], [44, 62]], PAPER)]
    return icon_plate(bubble + [group([text("EN", 48, 42, 24, "#1c3880")], show=[0]),
                                group([text("FR", 48, 42, 24, "#a3140f")], show=[1])],
                      frames=2, note="the language: English, then French")


def music_icon():
    note = [circle(38, 66, 10, PAPER), circle(64, 60, 10, PAPER), rect(45, 24, 5, 42, PAPER),
            rect(71, 18, 5, 42, PAPER), poly([[45, 24], [76, 18], [76, 28], [45, 34]], PAPER)]
    slash = group([line([[20, 80], [78, 18]], 8, RED, caps="round")], show=[1])
    return icon_plate(note + [slash], frames=2, note="the music: on, then off")


def difficulty_icon():
    skull = [ellipse(48, 44, 24, 22, PAPER), rect(36, 58, 24, 16, PAPER, radius=4),
             circle(39, 44, 7, INK), circle(57, 44, 7, INK), poly([[48, 52], [44, 58], [52, 58]], INK),
             line([[42, 66], [42, 74]], 2, INK), line([[48, 66], [48, 74]], 2, INK), line([[54, 66], [54, 74]], 2, INK)]
    hard = group([poly([[24, 36], [14, 10], [34, 28]], RED), poly([[72, 36], [82, 10], [62, 28]], RED),
                  circle(39, 44, 3, RED), circle(57, 44, 3, RED)], show=[1])
    return icon_plate(skull + [hard], frames=2, note="the difficulty: normal, then hard (horns and red eyes)")


def gamepad(cx, cy, s, body="#3a4048", lines_="#6a7480"):
    """A gamepad centred on (cx, cy), s units wide. Returns its layers and where its controls are."""
    w, h = s, s * 0.42
    x0, y0 = cx - w / 2, cy - h / 2
    parts = {
        "ls": (x0 + w * 0.3, y0 + h * 0.78), "rs": (x0 + w * 0.62, y0 + h * 0.98),
        "dpad": (x0 + w * 0.2, y0 + h * 0.42), "abxy": (x0 + w * 0.8, y0 + h * 0.42),
        "start": (x0 + w * 0.57, y0 + h * 0.36), "back": (x0 + w * 0.43, y0 + h * 0.36),
        "lb": (x0 + w * 0.2, y0 - h * 0.04), "rb": (x0 + w * 0.8, y0 - h * 0.04),
        "lt": (x0 + w * 0.2, y0 - h * 0.2), "rt": (x0 + w * 0.8, y0 - h * 0.2),
    }
    layers = [
        rect(x0 + w * 0.1, y0 - h * 0.28, w * 0.2, h * 0.2, "#2c3138", radius=h * 0.08),
        rect(x0 + w * 0.7, y0 - h * 0.28, w * 0.2, h * 0.2, "#2c3138", radius=h * 0.08),
        rect(x0 + w * 0.08, y0 - h * 0.1, w * 0.26, h * 0.16, "#4a525c", radius=h * 0.07),
        rect(x0 + w * 0.66, y0 - h * 0.1, w * 0.26, h * 0.16, "#4a525c", radius=h * 0.07),
        ellipse(x0 + w * 0.2, y0 + h * 0.95, w * 0.16, h * 0.62, body, rotate=-18,
                pivot=[x0 + w * 0.2, y0 + h * 0.95]),
        ellipse(x0 + w * 0.8, y0 + h * 0.95, w * 0.16, h * 0.62, body, rotate=18,
                pivot=[x0 + w * 0.8, y0 + h * 0.95]),
        rect(x0 + w * 0.04, y0, w * 0.92, h * 0.9, body, radius=h * 0.42),
    ]
    lx, ly = parts["ls"]
    rx, ry = parts["rs"]
    layers += [circle(lx, ly, s * 0.07, "#22262c"), circle(lx, ly, s * 0.048, lines_),
               circle(rx, ry, s * 0.07, "#22262c"), circle(rx, ry, s * 0.048, lines_)]
    dx, dy = parts["dpad"]
    layers += [rect(dx - s * 0.022, dy - s * 0.065, s * 0.044, s * 0.13, "#22262c", radius=s * 0.006),
               rect(dx - s * 0.065, dy - s * 0.022, s * 0.13, s * 0.044, "#22262c", radius=s * 0.006)]
    ax, ay = parts["abxy"]
    for (ox, oy, col) in ((0, 0.05, "#3aa84a"), (0.05, 0, "#c83a2a"), (-0.05, 0, "#3a6ac8"), (0, -0.05, "#d8a830")):
        layers.append(circle(ax + ox * s, ay + oy * s, s * 0.024, col))
    for k in ("start", "back"):
        bx, by = parts[k]
        layers.append(rect(bx - s * 0.022, by - s * 0.012, s * 0.044, s * 0.024, "#22262c", radius=s * 0.012))
    return layers, parts


def controls_icon():
    pad, _ = gamepad(48, 54, 66, body=PAPER, lines_="#9aa0a8")
    return icon_plate(pad, note="the controls")


def reset_icon():
    return icon_plate([
        {"kind": "arc", "center": [48, 50], "radius": 24, "width": 9, "start": 60, "sweep": 290, "caps": "butt",
         "fill": PAPER},
        poly([[62, 18], [80, 32], [58, 40]], PAPER),
        rect(40, 44, 16, 14, RED, radius=2),
    ], note="the reset: round again, progress gone")


# ---------------------------------------------------------------------------------------- diagrams

KEY = "#2a3038"
KEY_TOP = "#39414b"


def key(x, y, w, label, colour=None, h=54, size=22):
    fill = colour or KEY
    top = colour or KEY_TOP
    out = [rect(x, y, w, h, fill, radius=8),
           rect(x + 4, y + 3, w - 8, h - 12, top, radius=6, opacity=0.55 if colour else 1)]
    if label:
        out.append(text(label, x + w / 2, y + h / 2 - 3, size, INK if colour else "#b8c0c8"))
    return out


def badge(cx, cy, picto, colour, s=46):
    return [circle(cx, cy, s * 0.62, colour), circle(cx, cy, s * 0.62, None, stroke=INK, stroke_width=3),
            *picto(cx, cy, s * 0.7, INK)]


def keyboard_diagram(layout):
    azerty = layout == "azerty"
    rows = [
        (list("1234567890"), 100, 150),
        (list("AZERTYUIOP") if azerty else list("QWERTYUIOP"), 125, 214),
        (list("QSDFGHJKLM") if azerty else list("ASDFGHJKL;"), 140, 278),
        (list("WXCVBN,;:!") if azerty else list("ZXCVBNM,./"), 170, 342),
    ]
    move = {"Z", "Q", "S", "D"} if azerty else {"W", "A", "S", "D"}
    action = "A" if azerty else "Q"
    colours = {}
    for k in move:
        colours[k] = GREEN
    colours[action] = AMBER
    colours["E"] = AMBER
    colours["X"] = "#b07adf"
    colours["C"] = "#b07adf"
    colours["L"] = "#6fa8d8"
    colours["P"] = TEAL
    layers = [rect(60, 126, 840, 300, "#161b20", radius=18), rect(60, 126, 840, 300, None, radius=18,
                                                                  stroke="#3a4048", sw=3)]
    for letters, x0, y in rows:
        for i, ch in enumerate(letters):
            if ch in ";:!,./" and ch not in colours:
                layers += key(x0 + i * 64, y, 58, None)
                continue
            layers += key(x0 + i * 64, y, 58, ch, colours.get(ch))
    layers += key(76, 214, 44, None)                      # tab (the letters row starts after it)
    layers += [text("TAB", 98, 238, 13, "#b8c0c8")]
    layers += key(76, 342, 88, "", "#e07a3a")              # shift
    layers += [text("SHIFT", 120, 366, 15, INK)]
    layers += key(746, 150, 110, "", TEAL)                  # backspace
    layers += [poly([[770, 174], [786, 162], [786, 186]], INK), rect(786, 168, 50, 12, INK)]
    layers += key(300, 406 - 4, 330, "", "#e0d050", h=50)   # space
    # What each coloured group does, in pictograms along the bottom.
    legend_y = 520
    legend = [
        (140, picto_arrows, GREEN), (250, picto_run, "#e07a3a"), (360, picto_crate, AMBER),
        (470, picto_money, AMBER), (580, picto_grenade, "#b07adf"), (690, picto_gun, "#6fa8d8"),
        (800, picto_pause, TEAL), (910, picto_skip, "#e0d050"),
    ]
    tags = [GREEN, "#e07a3a", AMBER, AMBER, "#b07adf", "#6fa8d8", TEAL, "#e0d050"]
    keys_for = [None, None, action, "E", "X C", "L", "P", None]
    for (x, picto, col), tag, k in zip(legend, tags, keys_for):
        layers += badge(x, legend_y, picto, col, 60)
        if k:
            layers.append(text(k, x, legend_y + 60, 22, PAPER))
    layers.append(text("SHIFT", 250, legend_y + 60, 16, PAPER))
    layers.append(text("TAB", 580, legend_y + 88, 14, PAPER))
    # The mouse: the left button in the on-screen stick fires, the right one throws, the wheel
    # goes back a weapon.
    mx, my = 1080, 280
    layers += [
        ellipse(mx, my + 20, 78, 118, "#2a3038"),
        poly([[mx - 78, my - 10], [mx - 4, my - 10], [mx - 4, my - 98], [mx - 60, my - 80]], "#c83a2a"),
        poly([[mx + 4, my - 10], [mx + 78, my - 10], [mx + 60, my - 80], [mx + 4, my - 98]], "#b07adf"),
        rect(mx - 10, my - 74, 20, 40, "#6fa8d8", radius=8),
        ellipse(mx, my + 20, 78, 118, None, stroke=INK, stroke_width=4),
    ]
    layers += badge(mx - 120, my - 120, picto_fire, "#c83a2a", 56)
    layers += badge(mx + 120, my - 120, picto_grenade, "#b07adf", 56)
    layers += badge(mx, my - 175, lambda cx, cy, s, f: picto_gun(cx, cy, s, f) + chevron(cx - s * 0.55, cy, s, f, True),
                    "#6fa8d8", 56)
    # The on-screen stick square, bottom right, where the left button aims and fires.
    layers += [rect(1010, 470, 170, 170, "#ffffff10", radius=12, stroke="#c83a2a", stroke_width=4),
               circle(1095, 555, 30, "#c83a2a", opacity=0.8), *picto_fire(1095, 555, 40, INK),
               line([[1130, 520], [1165, 485]], 5, PAPER, caps="round"),
               poly([[1172, 478], [1152, 484], [1166, 498]], PAPER)]
    return sprite((1280, 720), layers, note=f"The keyboard and mouse with the {layout.upper()} layout: "
                                            "coloured keys, and what each colour does in pictograms below.")


def gamepad_diagram():
    layers, p = gamepad(640, 330, 600)
    gun_back = lambda cx, cy, s, f: picto_gun(cx, cy, s, f) + chevron(cx - s * 0.6, cy, s, f, True)
    ax, ay = p["abxy"]
    marks = [
        (p["ls"], picto_arrows, GREEN, (300, 600)),
        (p["lb"], picto_run, "#e07a3a", (150, 170)),
        (p["lt"], picto_fist, "#e0d050", (330, 70)),
        (p["rt"], picto_gun, "#c83a2a", (950, 70)),
        (p["rb"], picto_grenade, "#b07adf", (1130, 170)),
        (p["rs"], picto_fire, "#c83a2a", (900, 610)),
        (p["dpad"], gun_back, "#6fa8d8", (130, 360)),
        ((ax - 0.05 * 600, ay), picto_crate, AMBER, (1150, 330)),
        ((ax, ay - 0.05 * 600), picto_skip, "#e0d050", (1150, 450)),
        (p["start"], picto_pause, TEAL, (640, 620)),
    ]
    out = []
    for (px, py), picto, col, (bx, by) in marks:
        out.append(line([[px, py], [bx, by]], 4, col, opacity=0.85))
        out.append(ring(px, py, 14, 5, col))
    for (px, py), picto, col, (bx, by) in marks:
        out += badge(bx, by, picto, col, 64)
    return sprite((1280, 720), [*layers, *out], note="The gamepad: each control tied to a pictogram of what it does.")


def main():
    sprites = {
        "spr_menu_bg": backdrop(),
        "spr_logo": studio_logo(),
        "spr_title": game_title(),
        "spr_alantilte": figure("Alan", ("#3a6ab0", "#22406a"), "#2a3040", "#e0b090", "#5a3a20"),
        "spr_johntilte": figure("John", ("#8a5a30", "#5a3a1e"), "#33302a", "#d8a070", "#3a2414", hat="cap",
                                beard=True, gun="shotgun"),
        "spr_rusttilte": figure("Rust", ("#5a6a3a", "#3a4a26"), "#3a4226", "#c89070", None, hat="helmet"),
        "spr_zztilte": zombie_badge(),
        "spr_play_story": story_card(),
        "spr_play_arena": mission_card(),
        "spr_opt_language": language_icon(),
        "spr_opt_music": music_icon(),
        "spr_opt_diff": difficulty_icon(),
        "spr_opt_controls": controls_icon(),
        "spr_opt_reset": reset_icon(),
        "spr_controls1": keyboard_diagram("qwerty"),
        "spr_controls2": gamepad_diagram(),
        "spr_controls3": keyboard_diagram("azerty"),
    }
    for i in range(10):
        sprites[f"spr_episode{i}"] = episode_icon(i)
    OUT.write_text(json.dumps(sprites, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
