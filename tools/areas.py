#!/usr/bin/env python3
"""Writes the mission areas other than the forest: each area's level room
(data/rooms/area_NAME.json), its spawner route (data/paths/NAME.json) and the pictures that only
the areas use (data/art/sprites/areas.json).

An area is laid out here in pixels: solid blocks (what walkers step around, what stops the
players and their shots), low cover (it stops walkers and players, shots fly over it), the props
the game knows as actors, the pictures laid on the floor and over the blocks (the room's decor),
the weapon crate, the turret pads, the party's start and the route the wave spawners race along.
Before anything is written each area is checked: every block inside the room, the route clear of
the blocks at every point a walker may be spawned, every spot of the route joined to the players'
start by open ground, and the crate, the pads and the start standing free.

Run it after changing an area:  python3 tools/areas.py
"""
import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROOMS = ROOT / "data" / "rooms"
PATHS = ROOT / "data" / "paths"
ART = ROOT / "data" / "art" / "sprites" / "areas.json"

SIDE = 1500          # every area is this square, as the random drops expect
BLOCK = 32           # the obstacle types are 32 x 32 blocks
EDGE = 1472          # the far ring of the border starts here (47 blocks of 32 cover 1504)

# Decor depths (larger draws first): the floor and its markings under every stain and body, the
# shadows of what stands on it, and the tops of blocks over the legs but under the units.
FLOOR = 1000
MARK = 999
SHADOW = 998
TOP = 5
HIGH = -95           # over the units, under the trees: signs on gantries, awnings

# ------------------------------------------------------------------------------------------
# Recipe helpers


def rect(at, size, fill=None, **kw):
    r = {"kind": "rect", "at": list(at), "size": list(size)}
    if fill is not None:
        r["fill"] = fill
    r.update(kw)
    return r


def circle(center, radius, fill=None, **kw):
    r = {"kind": "circle", "center": list(center), "radius": radius}
    if fill is not None:
        r["fill"] = fill
    r.update(kw)
    return r


def ellipse(center, radius, fill=None, **kw):
    r = {"kind": "ellipse", "center": list(center), "radius": list(radius)}
    if fill is not None:
        r["fill"] = fill
    r.update(kw)
    return r


def line(points, width, fill, **kw):
    r = {"kind": "line", "points": [list(p) for p in points], "width": width, "fill": fill}
    r.update(kw)
    return r


def poly(points, fill, **kw):
    r = {"kind": "polygon", "points": [list(p) for p in points], "fill": fill}
    r.update(kw)
    return r


def ring(center, radius, width, fill, **kw):
    r = {"kind": "ring", "center": list(center), "radius": radius, "width": width, "fill": fill}
    r.update(kw)
    return r


def noise(a, b, scale, seed=0, octaves=None):
    n = {"noise": [a, b], "scale": scale, "seed": seed}
    if octaves:
        n["octaves"] = octaves
    return n


def lin(p0, p1, *stops):
    return {"linear": [list(p0), list(p1)], "stops": list(stops)}


def radial(x, y, r, *stops):
    return {"radial": [x, y, r], "stops": list(stops)}


def rep(count, dx, dy, **kw):
    r = {"count": count, "offset": [dx, dy]}
    r.update(kw)
    return r


def grain(w, h, colour, scale=2, seed=0):
    """A fine speckle over what is drawn, so flat paint reads as a real surface."""
    return rect([0, 0], [w, h], noise("#00000000", colour, scale, seed), blend="atop")


SPRITES = {}


def sprite(name, w, h, layers, note, origin=(0, 0), frames=1, outline=None, shadow=None, blank=False):
    recipe = {"note": note, "layers": layers}
    if outline:
        recipe["outline"] = outline
    if shadow:
        recipe["shadow"] = shadow
    if blank:
        recipe["blank"] = True
    s = {"size": [w, h], "origin": list(origin) if origin != "center" else "center", "bbox": "none", "recipe": recipe}
    if frames != 1:
        s["frames"] = frames
    if name in SPRITES:
        raise SystemExit(f"sprite {name} made twice")
    SPRITES[name] = s
    return name


# A white square that the rooms stretch and tint into lines, kerbs, bay marks and shadows.
sprite("spr_paint", 8, 8, [rect([0, 0], [8, 8], "#ffffff")],
       "A white square, stretched and tinted by the rooms into painted lines, kerbs and shadows.")

# ------------------------------------------------------------------------------------------
# Rooms


class Area:
    def __init__(self, name, note, floor, background, label=None):
        self.name = name
        self.label = label or name[len("area_"):]
        self.note = note
        self.floor = floor
        self.background = background
        self.decor = []
        self.actors = []          # blocks and props, in the order they are made
        self.walls = []           # (x, y, w, h) of every `wall` run, for the checks
        self.route = []
        self.fixed = {}
        self.mood = []

    # ---- blocks
    def block(self, x, y, w, h, shots=True, seen=False):
        """A run of 32 px blocks from its top-left corner. `shots`: it stops the players' shots
        too (a wall, a rack) or lets them fly over it (sandbags, a car). `seen`: the blocks draw
        their own picture; otherwise the room's decor draws what stands there."""
        if x % 1 or y % 1 or w % BLOCK or h % BLOCK or w <= 0 or h <= 0:
            raise SystemExit(f"{self.name}: block {(x, y, w, h)} is not whole 32 px blocks")
        cols, rows = w // BLOCK, h // BLOCK
        wall = {"type": "wall", "x": x, "y": y}
        if cols > 1 or rows > 1:
            wall.update({"repeat": [cols, rows], "step": [BLOCK, BLOCK]})
        if not seen:
            wall["visible"] = False
        stops = ["o_noway", "bullet_wall", "throw_wall"] if shots else ["o_noway", "throw_wall"]
        plate = {"types": stops, "x": x, "y": y}
        if cols > 1:
            plate["scale_x"] = cols
        if rows > 1:
            plate["scale_y"] = rows
        unit = {"type": "unit_wall", "x": x, "y": y}
        if cols > 1 or rows > 1:
            unit.update({"repeat": [cols, rows], "step": [BLOCK, BLOCK]})
        self.actors += [wall, plate, unit]
        self.walls.append((x, y, w, h))

    def low(self, x, y, w, h):
        self.block(x, y, w, h, shots=False)

    def border(self):
        """The room's rim. The top-left corner keeps a gap in the walkers' wall, where the
        spawners are made and the route begins; players and shots are held there all the same."""
        self.block_run(96, 0, 44, 1)
        self.plates(0, 0, 47, 1)
        self.block_run(0, EDGE, 47, 1)
        self.plates(0, EDGE, 47, 1)
        self.block_run(0, 96, 1, 43)
        self.plates(0, 32, 1, 45)
        self.block_run(EDGE, 32, 1, 45)
        self.plates(EDGE, 32, 1, 45)

    def block_run(self, x, y, cols, rows):
        self.actors.append({"type": "wall", "x": x, "y": y, "repeat": [cols, rows], "step": [BLOCK, BLOCK],
                            "visible": False})
        self.walls.append((x, y, cols * BLOCK, rows * BLOCK))

    def plates(self, x, y, cols, rows):
        plate = {"types": ["o_noway", "bullet_wall", "throw_wall"], "x": x, "y": y}
        if cols > 1:
            plate["scale_x"] = cols
        if rows > 1:
            plate["scale_y"] = rows
        self.actors.append(plate)
        self.actors.append({"type": "unit_wall", "x": x, "y": y, "repeat": [cols, rows], "step": [BLOCK, BLOCK]})

    # ---- props and decor
    def prop(self, type_, x, y, **kw):
        a = {"type": type_, "x": x, "y": y}
        a.update(kw)
        self.actors.append(a)

    def pic(self, spr, x, y, depth=FLOOR, **kw):
        d = {"sprite": spr, "x": x, "y": y}
        if depth != FLOOR:
            d["depth"] = depth
        d.update(kw)
        self.decor.append(d)

    def paint(self, x, y, w, h, colour, alpha=1, depth=MARK):
        d = {"sprite": "spr_paint", "x": x, "y": y, "scale_x": w / 8, "scale_y": h / 8, "colour": colour}
        if alpha != 1:
            d["alpha"] = alpha
        if depth != FLOOR:
            d["depth"] = depth
        self.decor.append(d)

    def tile(self, spr, x, y, w, h, size, depth=FLOOR):
        """Covers a rectangle with a square tile picture of `size` px (the last row and column
        may run past it: lay such regions under blocks or other floor)."""
        cols, rows = int(w // size), int(h // size)
        # What is left over is covered by one more row or column laid flush with the far edge,
        # overlapping the one before by less than a tile; a strip narrower than a tile gets the
        # tile squeezed into it.
        sx = 1 if w >= size else w / size
        sy = 1 if h >= size else h / size
        xs = [(x, max(cols, 1))] + ([(x + w - size, 1)] if w % size and w > size else [])
        ys = [(y, max(rows, 1))] + ([(y + h - size, 1)] if h % size and h > size else [])
        for (px, nc) in xs:
            for (py, nr) in ys:
                d = {"sprite": spr, "x": px, "y": py}
                if nc > 1 or nr > 1:
                    d.update({"repeat": [nc, nr], "step": [size, size]})
                if sx != 1:
                    d["scale_x"] = sx
                if sy != 1:
                    d["scale_y"] = sy
                if depth != FLOOR:
                    d["depth"] = depth
                self.decor.append(d)

    def shadow(self, x, y, w, h, off=10, alpha=0.35):
        self.paint(x + off, y + off, w, h, "#000000", alpha, SHADOW)

    # ---- the fight
    def centre(self, crate, pads, start, party, president=(752, 900)):
        """The fight's middle: the weapon crate, the three turret pads, player 1's start, where
        the mate or player 2 joins, and where the president stands (in the protection mode only;
        he leaves every other at once)."""
        self.fixed = {"crate": crate, "pads": pads, "start": start, "party": party, "president": president}

    def finish(self, light="o_light_engine_final", weather=None):
        self.mood = [light] + ([weather] if weather else [])
        unknown = [t for t in self.mood if t not in KNOWN_MOOD]
        if unknown:
            raise SystemExit(f"{self.name}: no such light or weather: {', '.join(unknown)}")

    def room(self):
        c = self.fixed
        actors = list(self.actors)
        actors.append({"type": "o_market", "x": c["crate"][0], "y": c["crate"][1]})
        for p in c["pads"]:
            actors.append({"type": "turret_zone", "x": p[0], "y": p[1]})
        actors.append({"type": "vip", "x": c["president"][0], "y": c["president"][1]})
        actors.append({"type": "solo", "x": c["start"][0], "y": c["start"][1]})
        actors.append({"type": "gen_bots_or_friend", "x": c["party"][0], "y": c["party"][1]})
        actors += [{"type": "o_player_press_start"}, {"type": "music_logic"}, {"type": "o_help"}, {"type": "no_zik"}]
        actors += [{"type": t} for t in self.mood]
        return {
            "note": self.note,
            "width": SIDE,
            "height": SIDE,
            "view": {"width": 1280, "height": 720, "follow": "cam_p1", "border_x": 10000, "border_y": 10000,
                     "clamp": True},
            "background": self.background,
            "background_image": self.floor,
            "decor": self.decor,
            "actors": actors,
        }

    def short(self):
        return self.name[len("area_"):]

    def title_room(self):
        return {
            "note": f"A mission in the {self.label} begins: the rule's name and briefing, then a tap goes on.",
            "view": {"width": 1280, "height": 720},
            "background": [0, 0, 0],
            "actors": [{"type": "o_tilteMISS", "x": 640, "y": 360}, {"type": "story_wantcontinue"},
                       {"type": "fadeoutlong"}],
        }

    def brief_room(self):
        """The briefing: the two soldiers where the players will start, in a slice of the area
        itself (its floor, its decor and its standing props, without the blocks)."""
        top, height = BRIEF_TOP, 1024
        decor = []
        for d in self.decor:
            e = dict(d)
            e["y"] = d["y"] - top
            decor.append(e)
        props = [dict(a, y=a["y"] - top) for a in self.actors
                 if a.get("type") in BRIEF_PROPS and top - 100 <= a["y"] <= top + height + 100]
        return {
            "note": f"The briefing in the {self.label}, before the drop.",
            "width": SIDE + 4,
            "height": height,
            "view": {"width": 1280, "height": 720, "follow": "cam_cine", "border_x": 10000, "border_y": 10000,
                     "clamp": False},
            "background": self.background,
            "background_image": self.floor,
            "decor": decor,
            "actors": props + [{"type": "soldier_ash", "x": 700, "y": 560, "angle": 21},
                               {"type": "soldier_rust", "x": 820, "y": 560, "angle": 41},
                               {"type": "textboxmission"}] +
                      [{"type": t} for t in self.mood[1:]],
        }

    # ---- checks
    def check(self):
        problems = []
        for (x, y, w, h) in self.walls:
            if x < 0 or y < 0 or x + w > SIDE + 4 or y + h > SIDE + 4:
                problems.append(f"block {(x, y, w, h)} leaves the room")
        if self.route[0] != (0, 0):
            problems.append("the route must begin at the room's origin, where the spawners are made")
        # A walker is 30 px across: a spawn point must keep its box off every block, except on
        # the route's first leg, which runs in through the corner's gap.
        reach = 17
        samples = []
        for (a, b) in zip(self.route, self.route[1:]):
            n = max(1, int(math.dist(a, b) // 4))
            for k in range(n + 1):
                t = k / n
                samples.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        first_leg = math.dist(self.route[0], self.route[1])
        for (px, py) in samples:
            if math.dist((px, py), (0, 0)) <= first_leg + 1:
                continue
            if self.hits(px, py, reach):
                problems.append(f"the route runs into a block at ({px:.0f}, {py:.0f})")
                break
        c = self.fixed
        for what, p in [("crate", c["crate"]), ("start", c["start"]), ("party", c["party"]),
                        ("president", c["president"])] + \
                       [("pad", p) for p in c["pads"]]:
            if self.hits(p[0], p[1], 36):
                problems.append(f"the {what} at {p} stands against a block")
        # Open ground, in 16 px cells, from the start: every spawn point must be joined to it.
        cell = 16
        n = SIDE // cell + 1
        free = [[not self.hits(i * cell + 8, j * cell + 8, 15) for j in range(n)] for i in range(n)]
        si, sj = int(c["start"][0] // cell), int(c["start"][1] // cell)
        seen = [[False] * n for _ in range(n)]
        todo = [(si, sj)]
        seen[si][sj] = True
        while todo:
            i, j = todo.pop()
            for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                a, b = i + di, j + dj
                if 0 <= a < n and 0 <= b < n and free[a][b] and not seen[a][b]:
                    seen[a][b] = True
                    todo.append((a, b))
        for (px, py) in samples[::8]:
            i, j = int(px // cell), int(py // cell)
            if math.dist((px, py), (0, 0)) <= first_leg + 1:
                continue
            if not any(seen[a][b] for a in (i - 1, i, i + 1) for b in (j - 1, j, j + 1) if 0 <= a < n and 0 <= b < n):
                problems.append(f"the route at ({px:.0f}, {py:.0f}) is cut off from the start")
                break
        if problems:
            raise SystemExit(f"{self.name}:\n  " + "\n  ".join(problems))

    def hits(self, px, py, r):
        for (x, y, w, h) in self.walls:
            if px + r > x and px - r < x + w and py + r > y and py - r < y + h:
                return True
        return False


# The briefing room shows the level from this height down: its soldiers stand where the players
# start. The props that only stand there come along; the ones that act (barrels, crates) stay.
BRIEF_TOP = 238
BRIEF_PROPS = {"o_tree", "carkeuf", "car_army", "car_army_nowap", "o_cli", "fumi", "box", "block"}

# The light engines and the weather a room may hold; a name outside these is a slip of the pen,
# and would leave the area silently lit and dry.
KNOWN_MOOD = {"o_light_engine_final", "o_light_engine_old", "o_rain_gen", "o_rain_gen_temp"}


# ------------------------------------------------------------------------------------------
# Shared pictures


def roof(name, w, h, base, lip, note, details=(), seed=0):
    """A flat roof from above: a gravel or membrane field inside a raised lip, a darker band on
    its lower edge where the wall below shows, and whatever stands on it."""
    layers = [
        rect([0, 0], [w, h], lip),
        rect([0, h - 7], [w, 7], "#00000050"),
        rect([6, 6], [w - 12, h - 16], noise(base[0], base[1], 3, seed)),
        rect([6, 6], [w - 12, h - 16], lin([0, 6], [0, h - 10], "#ffffff14", "#00000024")),
        rect([6, 6], [w - 12, 2], "#00000040"),
        rect([6, 6], [2, h - 16], "#00000030"),
        rect([0, 0], [w, 2], "#ffffff30"),
    ]
    layers += list(details)
    layers.append(rect([0, 0], [w, h], stroke="#111111", stroke_width=1.5))
    return sprite(name, w, h, layers, note)


def ac_unit(x, y):
    """A roof air conditioner: a grey box with its round fan."""
    return [
        rect([x + 3, y + 3], [30, 22], "#00000050", radius=2),
        rect([x, y], [30, 22], lin([x, y], [x, y + 22], "#b4b8ba", "#7c8286"), radius=2, stroke="#3a3e40",
             stroke_width=1),
        circle([x + 10, y + 11], 7, "#3c4246", stroke="#20262a", stroke_width=1),
        line([[x + 4, y + 11], [x + 16, y + 11]], 1, "#6c7478"),
        line([[x + 10, y + 5], [x + 10, y + 17]], 1, "#6c7478"),
        rect([x + 20, y + 4], [7, 14], "#9aa0a4", stroke="#4c5256", stroke_width=0.8),
    ]


def hatch(x, y):
    return [rect([x + 2, y + 2], [20, 20], "#00000050"),
            rect([x, y], [20, 20], "#6a5c4a", stroke="#2c241a", stroke_width=1.2),
            line([[x + 3, y + 3], [x + 17, y + 17]], 1, "#3e3428")]


def vent(x, y):
    return [circle([x + 1.5, y + 2], 6, "#00000050"), circle([x, y], 6, "#8a9094", stroke="#33383c", stroke_width=1),
            circle([x, y], 2.5, "#2a2e30")]


def car_picture(name, body, roof_, note, glass=("#b8d8e4", "#3c5c6c"), wreck=None):
    """A car from above, nose to the right, in the parked car's shape. `wreck`: "rust" for a
    stripped hulk of the scrapyard, "burnt" for one gutted by fire."""
    layers = [
        rect([4, 4], [88, 40], lin([0, 4], [0, 44], *body), radius=12),
        rect([30, 9], [34, 30], lin([30, 9], [64, 39], *roof_), radius=6),
        rect([64, 10], [10, 28], lin([0, 10], [0, 38], *glass), radius=3),
        rect([22, 11], [8, 26], glass[1], radius=3),
        rect([88, 8], [3, 6], "#f8f4d8", radius=1, repeat=rep(2, 0, 26)),
        rect([5, 8], [3, 6], "#ff3020", radius=1, repeat=rep(2, 0, 26)),
        rect([62, 1], [4, 3], body[-1], repeat=rep(2, 0, 43)),
    ]
    if wreck == "rust":
        layers += [
            rect([4, 4], [88, 40], noise("#00000000", "#7a3a1490", 4, 3), radius=12, blend="atop"),
            rect([4, 4], [88, 40], noise("#00000000", "#3a1a0a70", 9, 4), radius=12, blend="atop"),
            rect([64, 10], [10, 28], "#1a1410", radius=3),
            rect([22, 11], [8, 26], "#1a1410", radius=3),
            poly([[74, 6], [90, 10], [88, 24], [76, 20]], "#2a1a10"),
            line([[34, 12], [58, 36]], 1.2, "#2a1208"),
        ]
    if wreck == "burnt":
        layers += [
            rect([4, 4], [88, 40], noise("#2a2624", "#4a4440", 3, 8), radius=12, blend="atop", opacity=0.85),
            rect([4, 4], [88, 40], noise("#00000000", "#8a4a1a80", 6, 9), radius=12, blend="atop"),
            rect([64, 10], [10, 28], "#0e0c0a", radius=3),
            rect([22, 11], [8, 26], "#0e0c0a", radius=3),
            rect([30, 9], [34, 30], "#1a1816", radius=6),
            ellipse([48, 24], [30, 14], "#00000060", feather=8),
        ]
    return sprite(name, 96, 48, layers, note, origin="center", outline="#0c0a0a",
                  shadow={"offset": [3, 5], "width": 3})


car_picture("spr_car_blue", ["#4878c8", "#24488a", "#182e60"], ["#3868b0", "#1c3870"],
            "A parked blue hatchback from above, nose to the right.")
car_picture("spr_car_white", ["#e8e8e4", "#b8bab8", "#8a8c8a"], ["#d8dad8", "#a0a2a0"],
            "A parked white saloon from above, nose to the right.")
car_picture("spr_car_taxi", ["#f0c028", "#c89410", "#8a6408"], ["#e0b020", "#a07808"],
            "A yellow taxi from above, nose to the right.")
car_picture("spr_car_black", ["#3a3e44", "#22252a", "#141618"], ["#30343a", "#181a1e"],
            "A black estate car from above, nose to the right.")
car_picture("spr_car_green", ["#5a8a4a", "#36602a", "#22401a"], ["#4a7a3c", "#2a4a20"],
            "A parked green car from above, nose to the right.")


# Stains and puddles laid here and there over a floor, so its tiles never show their repeat.
sprite("spr_stain", 96, 64, [
    ellipse([48, 32], [40, 24], "#000000", feather=18, opacity=0.55),
    ellipse([36, 28], [18, 12], "#000000", feather=8, opacity=0.35),
    ellipse([66, 38], [14, 9], "#000000", feather=6, opacity=0.3),
], "A dark stain of oil or damp, soft-edged, tinted and faded by the rooms.", origin="center")

sprite("spr_puddle", 96, 64, [
    ellipse([48, 32], [42, 26], "#1a1410", feather=6, opacity=0.5),
    ellipse([48, 32], [36, 21], lin([12, 12], [84, 52], "#3a3e3c", "#1c1e1c"), feather=4),
    ellipse([40, 26], [16, 6], "#8a949a", feather=5, opacity=0.3),
    ellipse([54, 34], [18, 9], radial(54, 34, 18, "#6a4a8a50", "#3a7a6a40", "#00000000"), feather=4),
], "A muddy puddle with an oily sheen.", origin="center")


def scatter(area, spr, n, seed, box=(48, 48, SIDE - 48, SIDE - 48), alpha=(0.35, 0.8), scale=(0.7, 1.6)):
    """Lays `n` copies of a picture at spots, turns and sizes drawn from a fixed seed, so the room
    is the same every time the script runs."""
    rng = random.Random(seed)
    for _ in range(n):
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        k = rng.uniform(*scale)
        area.pic(spr, round(x), round(y), MARK, angle=rng.randrange(0, 360, 15), scale_x=round(k, 2),
                 scale_y=round(k * rng.uniform(0.7, 1.0), 2), alpha=round(rng.uniform(*alpha), 2))


# Asphalt: the roads of the city and the highway's lanes.
sprite("spr_floor_asphalt", 256, 256, [
    rect([0, 0], [256, 256], noise("#34363a", "#44464a", 6, 3)),
    rect([0, 0], [256, 256], noise("#00000000", "#2a2c3040", 30, 4)),
    rect([0, 0], [256, 256], noise("#00000000", "#6a6c7050", 1.2, 5)),
    ellipse([60, 190], [26, 14], "#1c1e2260", feather=10),
    ellipse([200, 70], [18, 10], "#1c1e2250", feather=8),
    line([[20, 30], [44, 40], [52, 62], [80, 70]], 1.2, "#24262a"),
    line([[150, 150], [170, 166], [168, 190]], 1, "#26282c"),
    line([[210, 220], [236, 214], [250, 230]], 1, "#26282c"),
    rect([120, 20], [40, 30], "#3e404430"),
], "Asphalt from above: dark grit, worn patches, a crack here and there and old oil stains.")

sprite("spr_pavement", 64, 64, [
    rect([0, 0], [64, 64], noise("#8c8c86", "#9c9c96", 3, 7)),
    rect([0, 0], [32, 32], "#0000000c"),
    rect([32, 32], [32, 32], "#ffffff0c"),
    rect([32, 0], [32, 32], "#00000006"),
    line([[0, 0.5], [64, 0.5]], 1, "#5e5e5a"),
    line([[0, 32.5], [64, 32.5]], 1, "#6a6a66"),
    line([[0.5, 0], [0.5, 64]], 1, "#5e5e5a"),
    line([[32.5, 0], [32.5, 64]], 1, "#6a6a66"),
    circle([44, 12], 1.6, "#50504c90"),
    circle([14, 48], 2.2, "#40403c70"),
], "Pavement slabs of grey concrete, four to a tile, with their joints.")

sprite("spr_pavement32", 32, 32, [
    rect([0, 0], [32, 32], noise("#8c8c86", "#9c9c96", 3, 7)),
    rect([0, 0], [32, 32], "#00000008"),
    line([[0, 0.5], [32, 0.5]], 1, "#5e5e5a"),
    line([[0.5, 0], [0.5, 32]], 1, "#5e5e5a"),
    circle([22, 12], 1.6, "#50504c90"),
], "One pavement slab, for the narrow pavements round the buildings.")

sprite("spr_pavers", 64, 64, [
    rect([0, 0], [64, 64], "#7a4a36"),
    rect([0, 0], [32, 16], "#8a5640", stroke="#4a2a1c", stroke_width=1, repeat=rep(2, 32, 0)),
    rect([-16, 16], [32, 16], "#82503a", stroke="#4a2a1c", stroke_width=1, repeat=rep(3, 32, 0)),
    rect([0, 32], [32, 16], "#8e5a44", stroke="#4a2a1c", stroke_width=1, repeat=rep(2, 32, 0)),
    rect([-16, 48], [32, 16], "#7e4c38", stroke="#4a2a1c", stroke_width=1, repeat=rep(3, 32, 0)),
    grain(64, 64, "#2a140c40", 1.5, 2),
], "Brick pavers of a town square, laid in running bond.")

sprite("spr_grass", 64, 64, [
    rect([0, 0], [64, 64], noise("#3c5a26", "#4e6e30", 4, 11)),
    rect([0, 0], [64, 64], noise("#00000000", "#2a401a60", 10, 12)),
    line([[10, 10], [12, 6]], 1, "#6a8a3e", repeat=rep(9, 7, 5, rotate=40)),
    line([[40, 40], [42, 35]], 1, "#5e803a", repeat=rep(8, -5, 3, rotate=33)),
], "Trimmed grass with a few taller blades.")

sprite("spr_manhole", 28, 28, [
    circle([14, 14], 13, "#2a2c2e", stroke="#121416", stroke_width=1.5),
    ring([14, 14], 9, 1.2, "#46484c"),
    line([[6, 14], [22, 14]], 1.2, "#46484c", repeat=rep(3, 0, -4)),
    line([[6, 14], [22, 14]], 1.2, "#46484c", repeat=rep(2, 0, 4)),
], "A round iron manhole cover in the road.")

sprite("spr_dumpster", 64, 40, [
    rect([2, 2], [60, 36], lin([0, 2], [0, 38], "#3e7a4a", "#22502e"), radius=3),
    rect([6, 5], [25, 30], "#2e6a3c", stroke="#163820", stroke_width=1),
    rect([33, 5], [25, 30], "#2a6438", stroke="#163820", stroke_width=1),
    line([[10, 10], [27, 10]], 1, "#4e9a5e", repeat=rep(4, 0, 6)),
    rect([2, 17], [60, 4], "#7a7e80"),
    grain(64, 40, "#10201450", 2),
], "A green rubbish skip with two lids.", origin="center", outline="#0c140e", shadow={"offset": [3, 4], "width": 3})

sprite("spr_bench", 56, 18, [
    rect([1, 1], [54, 16], "#00000040", radius=2),
    rect([0, 0], [54, 15], "#7a5230", radius=2),
    line([[2, 4], [52, 4]], 1, "#4a3018", repeat=rep(3, 0, 4)),
    rect([4, 0], [4, 15], "#2a2a2a", repeat=rep(2, 42, 0)),
], "A park bench of wooden slats on iron feet.", origin="center")

sprite("spr_city_edge", 64, 32, [
    rect([0, 0], [64, 32], noise("#3c3a38", "#4a4846", 3, 21)),
    rect([0, 26], [64, 6], "#9a948c"),
    rect([0, 24], [64, 2], "#00000060"),
    rect([6, 4], [20, 14], "#5a5652", stroke="#2a2826", stroke_width=1),
    rect([40, 8], [14, 10], "#2e2c2a"),
    line([[0, 0.5], [64, 0.5]], 1, "#1a1918"),
], "The roofs of the next street, beyond the rim of the city.")

roof("spr_roof_grey", 192, 192, ("#6e7074", "#7c7e82"), "#9a9c9e",
     "An apartment block's flat roof: grey gravel, air conditioners, a hatch and vents.",
     ac_unit(24, 28) + ac_unit(24, 64) + ac_unit(130, 120) + hatch(140, 36) + vent(60, 150) + vent(92, 150) +
     [rect([90, 20], [2, 120], "#00000030")], seed=31)

roof("spr_roof_brick", 224, 192, ("#7a3a2c", "#8c4634"), "#b0a08a",
     "An old brick building's roof: red membrane in strips, chimneys along its spine.",
     [line([[6, y], [218, y]], 1, "#5a261c80") for y in range(22, 180, 16)] +
     [rect([40 + 60 * k, 86], [22, 16], "#6a5a50", stroke="#2a201a", stroke_width=1.2) for k in range(3)] +
     [rect([44 + 60 * k, 90], [14, 8], "#1a1410") for k in range(3)] + hatch(180, 150) + vent(30, 160), seed=32)

roof("spr_roof_dark", 192, 192, ("#2e3236", "#3a3e42"), "#6a7074",
     "An office's dark roof with three rows of glass skylights.",
     [rect([30 + 48 * k, 28], [30, 56], lin([0, 28], [0, 84], "#a8c8d8", "#4a6878"), stroke="#1a2226",
           stroke_width=1.5) for k in range(3)] +
     [rect([30 + 48 * k, 104], [30, 56], lin([0, 104], [0, 160], "#a0c0d0", "#46647a"), stroke="#1a2226",
           stroke_width=1.5) for k in range(3)] +
     [line([[30 + 48 * k, 56], [60 + 48 * k, 56]], 1, "#1a2226") for k in range(3)] +
     [line([[30 + 48 * k, 132], [60 + 48 * k, 132]], 1, "#1a2226") for k in range(3)], seed=33)

roof("spr_roof_shop", 192, 224, ("#8a8478", "#989286"), "#c4bcae",
     "A corner shop's roof, with its big sign on the roof edge and a row of vents.",
     [rect([20, 30], [152, 36], "#c8302a", stroke="#5a1410", stroke_width=1.5),
      {"kind": "text", "text": "DINER", "at": [96, 48], "size": 18, "fill": "#fff4d8"}] +
     ac_unit(30, 100) + ac_unit(80, 100) + ac_unit(130, 100) + vent(40, 180) + vent(150, 180) + hatch(90, 168),
     seed=34)

roof("spr_roof_garden", 192, 192, ("#6a6660", "#787470"), "#a8a49c",
     "A roof with a small garden: planters of green, a water tank on legs.",
     [rect([20, 20], [70, 70], "#4a3a28", stroke="#2a1e12", stroke_width=1.5),
      rect([24, 24], [62, 62], noise("#3e6a2a", "#5a8a36", 4, 40)),
      circle([40, 42], 10, "#6a9a40"), circle([66, 64], 12, "#4e8a34"), circle([46, 70], 8, "#7aaa48"),
      circle([136, 58], 30, "#00000050"), circle([132, 54], 30, radial(120, 42, 34, "#a8a8a0", "#5a5a54"),
                                                  stroke="#2a2a26", stroke_width=1.5),
      ring([132, 54], 20, 1.2, "#4a4a44"), circle([132, 54], 4, "#3a3a34")] +
     [rect([30 + 44 * k, 130], [34, 40], lin([0, 130], [0, 170], "#3a5a9a", "#1a2e5a"), stroke="#0e1830",
           stroke_width=1) for k in range(3)] +
     [line([[30 + 44 * k, 143], [64 + 44 * k, 143]], 0.8, "#5a7ab8") for k in range(3)] +
     [line([[30 + 44 * k, 156], [64 + 44 * k, 156]], 0.8, "#5a7ab8") for k in range(3)], seed=35)


def rim(area, spr, length=64, sides=None):
    """Lays a 32 px deep picture along the four sides, its top edge to the outside; `sides`, when
    given, is the picture of the left and right sides."""
    n = math.ceil(SIDE / length)
    area.pic(spr, 0, 0, TOP, repeat=[n, 1], step=[length, 0])
    area.pic(spr, length, SIDE + 4, TOP, angle=180, repeat=[n, 1], step=[length, 0])
    area.pic(sides or spr, 0, length, TOP, angle=90, repeat=[1, n], step=[0, length])
    area.pic(sides or spr, SIDE + 4, 0, TOP, angle=-90, repeat=[1, n], step=[0, length])


def kerb(area, x, y, w, h, colour="#b8b4aa"):
    """The raised edge of a pavement: a light lip with the road's dark gutter outside it."""
    for (a, b, c, d) in ((x, y, w, 3), (x, y + h - 3, w, 3), (x, y, 3, h), (x + w - 3, y, 3, h)):
        area.paint(a, b, c, d, colour)
    for (a, b, c, d) in ((x, y - 2, w, 2), (x, y + h, w, 2), (x - 2, y, 2, h), (x + w, y, 2, h)):
        area.paint(a, b, c, d, "#1a1a1c", 0.6)


def car(area, x, y, angle=0, kind="carkeuf"):
    """A parked car, as low cover: shots fly over its bonnet, walkers and players go round. The
    red family car is the game's own parked car; the others are pictures of the room."""
    if kind.startswith("spr_"):
        area.pic(kind, x, y, TOP, angle=angle)
    else:
        area.prop(kind, x, y, angle=angle)
    if angle % 180 == 0:
        area.low(x - 48, y - 16, 96, 32)
    else:
        area.low(x - 16, y - 48, 32, 96)


def dashes(area, x0, y0, x1, y1, dash=24, gap=32, width=4, colour="#e8e4d0", alpha=0.85, skip=()):
    """A dashed line from (x0, y0) to (x1, y1) along one axis, left out inside the `skip` spans."""
    horizontal = y0 == y1
    a, b = (x0, x1) if horizontal else (y0, y1)
    p = a
    while p + dash <= b:
        if not any(s <= p + dash and p <= e for (s, e) in skip):
            if horizontal:
                area.paint(p, y0 - width / 2, dash, width, colour, alpha)
            else:
                area.paint(x0 - width / 2, p, width, dash, colour, alpha)
        p += dash + gap


def zebra(area, x, y, w, h, across):
    """A crossing's white bars, laid across a street of the given span."""
    if across == "x":  # bars run along y, side by side along x
        for k in range(int(w // 20)):
            area.paint(x + 4 + k * 20, y, 11, h, "#ecebe2", 0.85)
    else:
        for k in range(int(h // 20)):
            area.paint(x, y + 4 + k * 20, w, 11, "#ecebe2", 0.85)


# ------------------------------------------------------------------------------------------
# The city: streets round a square, five buildings, a car park and a small park.


def city():
    a = Area("area_city", "City streets: a square in the middle, the buildings round it, a ring road at the rim.",
             "spr_floor_asphalt", [52, 54, 58])
    a.border()
    rim(a, "spr_city_edge")
    scatter(a, "spr_stain", 40, 1)
    # Street bands: the ring road 32-192, blocks 192-448, streets 448-608, the square 608-896,
    # streets 896-1056, blocks 1056-1312, the ring road 1312-1472.
    buildings = [
        # pavement block, building, roof, its angle
        ((192, 192, 256, 256), (224, 224, 192, 192), "spr_roof_grey", 0),
        ((608, 192, 288, 256), (640, 224, 224, 192), "spr_roof_brick", 0),
        ((1056, 192, 256, 256), (1088, 224, 192, 192), "spr_roof_dark", 0),
        ((1056, 608, 256, 288), (1088, 640, 192, 224), "spr_roof_shop", 0),
        ((192, 1056, 256, 256), (224, 1088, 192, 192), "spr_roof_garden", 0),
        ((1056, 1056, 256, 256), (1088, 1088, 192, 192), "spr_roof_grey", 180),
    ]
    for ((px, py, pw, ph), (bx, by, bw, bh), roof_name, angle) in buildings:
        # The pavement round the building only: what the roof covers is never drawn.
        a.tile("spr_pavement32", px, py, pw, by - py, 32)
        a.tile("spr_pavement32", px, by + bh, pw, py + ph - by - bh, 32)
        a.tile("spr_pavement32", px, by, bx - px, bh, 32)
        a.tile("spr_pavement32", bx + bw, by, px + pw - bx - bw, bh, 32)
        kerb(a, px, py, pw, ph)
    # The square: brick pavers, kerbed, a tree at each corner.
    a.tile("spr_pavers", 608, 608, 288, 288, 64)
    kerb(a, 608, 608, 288, 288, "#c0a890")
    # The park: grass inside a pavement rim, a path across it, benches.
    a.tile("spr_pavement", 608, 1056, 288, 256, 64)
    a.tile("spr_grass", 624, 1072, 256, 224, 64, depth=MARK)
    a.tile("spr_pavement", 736, 1072, 32, 224, 64, depth=MARK)
    kerb(a, 608, 1056, 288, 256)
    for (bx, by) in ((690, 1120), (690, 1240), (814, 1120), (814, 1240)):
        a.pic("spr_bench", bx, by, MARK, angle=90)
    # The car park: a pavement rim on three sides and the bays.
    a.tile("spr_pavement", 192, 608, 256, 32, 64)
    a.tile("spr_pavement", 192, 864, 256, 32, 64)
    a.tile("spr_pavement", 192, 640, 32, 224, 64)
    kerb(a, 192, 608, 256, 32)
    kerb(a, 192, 864, 256, 32)
    kerb(a, 192, 640, 32, 224)
    for k in range(5):
        a.paint(236, 652 + k * 52, 96, 3, "#e8e4d0", 0.8)
        a.paint(344, 652 + k * 52, 96, 3, "#e8e4d0", 0.8)
    # Road marks: the ring road's centre line and the inner streets', broken at the crossings;
    # zebra crossings round each crossing of the inner streets.
    crossings = [(448, 608), (896, 1056)]
    dashes(a, 192, 112, 1312, 112)
    dashes(a, 192, 1392, 1312, 1392)
    dashes(a, 112, 192, 112, 1312)
    dashes(a, 1392, 192, 1392, 1312)
    for c in (528, 976):
        dashes(a, c, 192, c, 1312, skip=crossings)
        dashes(a, 192, c, 1312, c, skip=crossings)
    for (x0, x1) in crossings:
        for (y0, y1) in crossings:
            zebra(a, x0, y0 - 28, x1 - x0, 24, "x")
            zebra(a, x0, y1 + 4, x1 - x0, 24, "x")
            zebra(a, x0 - 28, y0, 24, y1 - y0, "y")
            zebra(a, x1 + 4, y0, 24, y1 - y0, "y")
    for (mx, my) in ((300, 112), (1230, 1392), (112, 980), (1392, 420), (528, 330), (976, 1180)):
        a.pic("spr_manhole", mx - 14, my - 14, MARK)
    # The buildings stand on their blocks; their roofs are the decor over them.
    for (pav, (bx, by, bw, bh), roof_name, angle) in buildings:
        a.shadow(bx, by, bw, bh, 12, 0.4)
        a.block(bx, by, bw, bh)
        if angle == 180:
            a.pic(roof_name, bx + bw, by + bh, TOP, angle=180)
        else:
            a.pic(roof_name, bx, by, TOP)
    # Parked cars along the kerbs, clear of the street mouths.
    car(a, 320, 164, 0, "spr_car_blue")
    car(a, 752, 164, 180)
    car(a, 1184, 164, 0, "spr_car_taxi")
    car(a, 320, 1340, 180, "spr_car_white")
    car(a, 752, 1340, 0, "spr_car_black")
    car(a, 1184, 1340, 180)
    car(a, 164, 320, 90, "spr_car_green")
    car(a, 164, 1184, 90)
    car(a, 1340, 320, -90, "spr_car_white")
    car(a, 1340, 1184, -90, "spr_car_blue")
    car(a, 1340, 752, 90, "spr_car_taxi")
    car(a, 476, 320, 90, "spr_car_black")
    car(a, 580, 1184, -90, "spr_car_white")
    car(a, 924, 320, 90)
    car(a, 1028, 1184, 90, "spr_car_green")
    # In the car park.
    for y, kind in ((678, "spr_car_white"), (730, "carkeuf"), (834, "spr_car_blue")):
        car(a, 284, y, 180, kind)
    for y, kind in ((678, "spr_car_black"), (782, "spr_car_taxi")):
        car(a, 392, y, 0, kind)
    a.prop("o_tree", 640, 640)
    a.prop("o_tree", 864, 864)
    a.prop("o_tree2", 864, 640)
    a.prop("o_tree2", 640, 864)
    a.prop("o_tree", 690, 1180)
    a.prop("o_tree", 814, 1180)
    a.pic("spr_dumpster", 1300, 980, TOP, angle=90)
    a.low(1280, 944, 32, 64)
    a.prop("tite_box", 1294, 1036)
    a.prop("tite_box", 1270, 1030)
    a.centre(crate=(752, 700), pads=[(528, 752), (976, 752), (752, 976)], start=(752, 790), party=(700, 810))
    a.route = [(0, 0), (96, 96), (420, 110), (752, 114), (1080, 110), (1392, 112), (1390, 420), (1394, 752),
               (1390, 1080), (1392, 1392), (1080, 1394), (752, 1390), (420, 1394), (112, 1392), (110, 1080),
               (114, 752), (110, 420), (96, 96)]
    a.finish(weather="o_rain_gen")
    return a


# ------------------------------------------------------------------------------------------
# The warehouse: racks in rows on both sides, the loading docks along the top wall, an open
# floor in the middle with pallets, a forklift and the foreman's office.

sprite("spr_floor_concrete", 256, 256, [
    rect([0, 0], [256, 256], noise("#8a8c88", "#969894", 8, 51)),
    rect([0, 0], [256, 256], noise("#00000000", "#5a5c5838", 40, 52)),
    rect([0, 0], [256, 256], noise("#00000000", "#c0c2be30", 1.5, 53)),
    line([[0, 0.5], [256, 0.5]], 1, "#6a6c68"),
    line([[0, 128.5], [256, 128.5]], 1, "#72746e"),
    line([[0.5, 0], [0.5, 256]], 1, "#6a6c68"),
    line([[128.5, 0], [128.5, 256]], 1, "#72746e"),
    ellipse([190, 60], [34, 20], "#4a4c4830", feather=14),
    ellipse([60, 200], [22, 14], "#3a3c3830", feather=10),
], "A warehouse's concrete floor: sawn joints and grease stains.")

sprite("spr_wh_wall", 64, 32, [
    rect([0, 0], [64, 32], lin([0, 0], [0, 32], "#4e5c66", "#6a7a86")),
    line([[4, 0], [4, 26]], 2, "#7c8c98", repeat=rep(8, 8, 0)),
    line([[7, 0], [7, 26]], 1.5, "#3e4a52", repeat=rep(8, 8, 0)),
    rect([0, 26], [64, 6], "#8a8a84"),
    rect([0, 26], [64, 1.5], "#00000060"),
    rect([0, 0], [6, 32], "#2e363c"),
    rect([0, 22], [6, 10], lin([0, 22], [6, 32], "#e0b020", "#1a1a1a"), opacity=0.8),
], "The warehouse's wall of ribbed steel panels on a concrete kerb, a column every few metres.")

sprite("spr_dock_door", 96, 32, [
    rect([0, 0], [96, 30], "#a8acae"),
    line([[0, 3], [96, 3]], 1.2, "#6a6e70", repeat=rep(7, 0, 4)),
    rect([0, 26], [96, 6], lin([0, 0], [12, 0], "#e8b818", "#e8b818"), opacity=1),
    rect([0, 26], [96, 6], "#1a1a1a", opacity=0.0),
    line([[-4, 36], [8, 24]], 4, "#1a1a1a", repeat=rep(10, 11, 0)),
    rect([0, 0], [8, 32], "#202020", radius=1),
    rect([88, 0], [8, 32], "#202020", radius=1),
    rect([40, 20], [16, 4], "#505456", radius=1),
], "A loading dock's roller door, shut, black bumpers at its sides and a striped sill.")


def rack_frame(load_a, load_b):
    """One 64 x 128 bay of a pallet rack from above: orange uprights, blue beams, two pallets."""
    layers = [rect([0, 0], [64, 128], "#2a2e30"),
              line([[4, 2], [4, 126]], 0.8, "#3a4044", repeat=rep(8, 8, 0))]
    for k, load in enumerate((load_a, load_b)):
        y = 4 + k * 62
        if load == "empty":
            continue
        layers.append(rect([6, y], [52, 58], "#b08a58", stroke="#6a4e2a", stroke_width=1))
        layers.append(line([[6, y + 6], [58, y + 6]], 1, "#7a5a30", repeat=rep(5, 0, 11)))
        if load == "boxes":
            layers += [rect([8, y + 2], [23, 26], "#b07a44", stroke="#5a3a18", stroke_width=1, repeat=rep(2, 25, 0)),
                       rect([8, y + 30], [23, 26], "#a8723e", stroke="#5a3a18", stroke_width=1, repeat=rep(2, 25, 0)),
                       line([[19.5, y + 2], [19.5, y + 28]], 2, "#d8c08a", repeat=rep(2, 25, 0)),
                       line([[19.5, y + 30], [19.5, y + 56]], 2, "#d8c08a", repeat=rep(2, 25, 0)),
                       rect([7, y + 1], [50, 56], "#ffffff22", radius=3)]
        elif load == "drums":
            layers += [circle([20, y + 15], 11, radial(17, y + 12, 12, "#4a7ac8", "#1a3a78"), stroke="#0e1e40",
                              stroke_width=1, repeat=rep(2, 24, 0)),
                       circle([20, y + 42], 11, radial(17, y + 39, 12, "#4a7ac8", "#1a3a78"), stroke="#0e1e40",
                              stroke_width=1, repeat=rep(2, 24, 0)),
                       circle([20, y + 15], 3, "#c8d0d8", repeat=rep(2, 24, 0)),
                       circle([20, y + 42], 3, "#c8d0d8", repeat=rep(2, 24, 0))]
        elif load == "sacks":
            layers += [rect([9, y + 3], [46, 16], "#d8ceb0", radius=6, stroke="#8a806a", stroke_width=1,
                            repeat=rep(3, 0, 17))]
    layers += [rect([0, 0], [64, 5], "#2a5aa0"), rect([0, 123], [64, 5], "#2a5aa0"),
               rect([0, 61.5], [64, 5], "#2a5aa0"),
               rect([0, 0], [7, 128], "#e07018"), rect([57, 0], [7, 128], "#e07018"),
               line([[3.5, 0], [3.5, 128]], 1, "#a04a08"), line([[60.5, 0], [60.5, 128]], 1, "#a04a08"),
               rect([0, 0], [64, 128], stroke="#101010", stroke_width=1.5)]
    return layers


SPRITES["spr_rack"] = {
    "size": [64, 128], "frames": 4, "origin": [0, 0], "bbox": "none",
    "recipe": {"note": "A bay of pallet racking from above, loaded four ways: boxes, drums, sacks, a gap.",
               "layers": [{"kind": "group", "show": [f], "layers": rack_frame(*loads)} for f, loads in
                          enumerate((("boxes", "boxes"), ("drums", "boxes"), ("boxes", "sacks"),
                                     ("empty", "drums")))]}}

sprite("spr_pallet", 48, 48, [
    rect([2, 2], [44, 44], "#00000040"),
    rect([0, 0], [44, 44], "#b89060", stroke="#6a4a24", stroke_width=1),
    rect([0, 0], [44, 7], "#c8a070", stroke="#6a4a24", stroke_width=1, repeat=rep(4, 0, 12.3)),
    rect([2, 0], [6, 44], "#8a6a40", repeat=rep(3, 17, 0), opacity=0.6),
], "An empty wooden pallet on the floor.", origin="center")

sprite("spr_pallet_load", 48, 48, [
    rect([0, 0], [46, 46], "#b08a58", stroke="#6a4e2a", stroke_width=1),
    rect([2, 2], [20, 20], "#b87e46", stroke="#5a3a18", stroke_width=1, repeat=rep(2, 22, 0)),
    rect([2, 24], [20, 20], "#a87440", stroke="#5a3a18", stroke_width=1, repeat=rep(2, 22, 0)),
    line([[12, 2], [12, 22]], 2, "#dcc690", repeat=rep(2, 22, 0)),
    line([[12, 24], [12, 44]], 2, "#dcc690", repeat=rep(2, 22, 0)),
    rect([1, 1], [44, 44], "#ffffff26", radius=3),
], "A pallet of cardboard boxes wrapped in film.", origin="center", outline="#2a1a0a",
    shadow={"offset": [3, 4], "width": 3})

sprite("spr_forklift", 112, 64, [
    rect([84, 16], [28, 5], "#8a9094", stroke="#3a3e40", stroke_width=1, note="forks"),
    rect([84, 43], [28, 5], "#8a9094", stroke="#3a3e40", stroke_width=1),
    rect([74, 8], [12, 48], "#4a4e52", stroke="#1a1c1e", stroke_width=1.2, note="mast"),
    rect([8, 6], [70, 52], lin([0, 6], [0, 58], "#f0c020", "#b88a08"), radius=8),
    rect([4, 10], [18, 44], "#2a2a2a", radius=6, note="counterweight"),
    rect([30, 14], [36, 36], "#303234", radius=4, note="seat well"),
    rect([38, 20], [16, 22], "#1a1a1a", radius=3),
    line([[30, 14], [66, 14], [66, 50], [30, 50], [30, 14]], 2.5, "#111111", note="overhead guard"),
    line([[30, 26], [66, 26]], 1.5, "#111111", repeat=rep(3, 0, 8)),
    circle([70, 20], 2.5, "#ffb020"),
    rect([14, 2], [20, 6], "#1a1a1a", radius=2, repeat=rep(2, 0, 54), note="wheels"),
    rect([56, 2], [16, 6], "#1a1a1a", radius=2, repeat=rep(2, 0, 54)),
], "A yellow forklift from above, forks to the right, its cage over the seat.", origin=[56, 32],
    outline="#141008", shadow={"offset": [4, 5], "width": 3})

sprite("spr_pillar", 32, 32, [
    rect([0, 0], [32, 32], lin([0, 0], [32, 32], "#e8b818", "#e8b818")),
    line([[-8, 8], [8, -8]], 5, "#1a1a1a", repeat=rep(6, 10, 10)),
    rect([6, 6], [20, 20], "#6a7076", stroke="#2a2e30", stroke_width=1),
    rect([6, 6], [20, 4], "#8a9096"), rect([6, 22], [20, 4], "#8a9096"), rect([14, 6], [4, 20], "#8a9096"),
], "A steel column of the roof, in its striped guard.", outline="#111111")

sprite("spr_hazard", 64, 16, [
    rect([0, 0], [64, 16], "#e8b818"),
    line([[-8, 20], [12, -4]], 6, "#1a1a1a", repeat=rep(8, 16, 0)),
    grain(64, 16, "#00000040", 1.5),
], "Yellow and black warning stripes painted on the floor.")

roof("spr_roof_office", 224, 160, ("#a4a8aa", "#b0b4b6"), "#d0d4d6",
     "The foreman's office inside the warehouse: a pale flat roof, a vent, a light well.",
     ac_unit(24, 24) + vent(200, 130) +
     [rect([90, 50], [60, 44], lin([0, 50], [0, 94], "#b8d4e0", "#5a7888"), stroke="#2a3a42", stroke_width=1.5),
      line([[120, 50], [120, 94]], 1, "#2a3a42")], seed=61)


def rack(area, x, y, bays, frame0=0):
    """A rack of `bays` bays of 128 px downward from (x, y): a solid block with its picture."""
    area.block(x, y, 64, bays * 128)
    area.shadow(x, y, 64, bays * 128, 8, 0.3)
    for k in range(bays):
        area.pic("spr_rack", x, y + k * 128, TOP, frame=(frame0 + k * 3) % 4)


def warehouse():
    a = Area("area_warehouse", "A warehouse floor: rows of racks, the docks along the top wall, the office.",
             "spr_floor_concrete", [138, 140, 136])
    a.border()
    rim(a, "spr_wh_wall")
    scatter(a, "spr_stain", 30, 2, alpha=(0.2, 0.5))
    for x in (256, 560, 864, 1168):
        a.pic("spr_dock_door", x, 0, TOP)
        a.pic("spr_hazard", x + 16, 40, MARK)
        a.paint(x, 32, 4, 80, "#e8b818", 0.9)
        a.paint(x + 92, 32, 4, 80, "#e8b818", 0.9)
    # Painted lanes along the racks and round the middle floor.
    for x in (160, 320, 1120, 1280):
        for (y0, y1) in ((192, 576), (896, 1280)):
            a.paint(x - 12, y0 - 12, 4, y1 - y0 + 24, "#e0b020", 0.85)
            a.paint(x + 72, y0 - 12, 4, y1 - y0 + 24, "#e0b020", 0.85)
    a.paint(408, 600, 684, 4, "#e0b020", 0.85)
    a.paint(408, 872, 684, 4, "#e0b020", 0.85)
    for x in (160, 320):
        rack(a, x, 192, 3, x // 160)
        rack(a, x, 896, 3, x // 160 + 1)
    for x in (1120, 1280):
        rack(a, x, 192, 3, x // 160)
        rack(a, x, 896, 3, x // 160 + 2)
    # Pillars of the roof in the open floor.
    for (px, py) in ((480, 480), (992, 480), (480, 992), (992, 992)):
        a.block(px, py, 32, 32)
        a.shadow(px, py, 32, 32, 5, 0.3)
        a.pic("spr_pillar", px, py, TOP)
    # Stacks of goods waiting by the docks: the heavy crates stop shots, the pallets do not.
    a.prop("block", 624, 368)
    a.block(592, 336, 64, 64, shots=False)
    a.prop("block", 880, 368)
    a.block(848, 336, 64, 64, shots=False)
    for (px, py) in ((560, 256), (608, 256), (896, 256), (944, 256)):
        a.pic("spr_pallet_load", px, py, TOP)
    a.low(536, 240, 96, 32)
    a.low(872, 240, 96, 32)
    for (px, py) in ((440, 250), (1060, 250), (1040, 1180), (452, 1400)):
        a.pic("spr_pallet", px, py, MARK, angle=8)
    a.pic("spr_forklift", 760, 290, TOP, angle=-90)
    a.low(728, 250, 64, 96)
    a.pic("spr_forklift", 620, 1000, TOP, angle=180)
    a.low(572, 984, 96, 32)
    for (px, py) in ((1010, 1210), (1058, 1210), (1010, 1258)):
        a.pic("spr_pallet_load", px, py, TOP)
    a.low(986, 1186, 96, 96)
    a.prop("box", 450, 700)
    a.prop("box", 1050, 780)
    a.low(416, 672, 64, 64)
    a.low(1024, 752, 64, 64)
    for (bx, by) in ((432, 1116), (458, 1130), (1062, 1120), (1040, 1138)):
        a.prop("tite_box", bx, by)
    # The foreman's office.
    a.shadow(640, 1184, 224, 160, 10, 0.35)
    a.block(640, 1184, 224, 160)
    a.pic("spr_roof_office", 640, 1184, TOP)
    a.centre(crate=(752, 700), pads=[(560, 930), (940, 930), (752, 1090)], start=(752, 790), party=(700, 810))
    a.route = [(0, 0), (96, 96), (420, 112), (752, 110), (1080, 112), (1408, 112), (1406, 420), (1410, 752),
               (1406, 1080), (1408, 1408), (1080, 1410), (752, 1406), (420, 1410), (96, 1408), (98, 1080),
               (94, 752), (98, 420), (96, 96)]
    a.finish()
    return a


# ------------------------------------------------------------------------------------------
# The rail yard: two pairs of tracks with their wagons above and below, a platform along each,
# the yard between them with the signal box; a crossing of planks over every track.

sprite("spr_floor_ballast", 256, 256, [
    rect([0, 0], [256, 256], noise("#5e5a52", "#7a756a", 1.6, 71)),
    rect([0, 0], [256, 256], noise("#00000000", "#3a362e70", 3, 72)),
    rect([0, 0], [256, 256], noise("#00000000", "#a09a8c40", 0.9, 73)),
    rect([0, 0], [256, 256], noise("#00000000", "#4a522a50", 28, 74)),
    ellipse([70, 180], [30, 18], "#2a262050", feather=12),
], "The yard's ground of grey ballast stones and grit, weeds showing through in places.")

sprite("spr_track", 64, 56, [
    rect([0, 2], [64, 52], noise("#6e6a62", "#8a857a", 1.3, 75)),
    rect([2, 4], [10, 48], lin([0, 4], [0, 52], "#6a4e34", "#4a3422"), stroke="#2a1c10", stroke_width=1,
         repeat=rep(4, 16, 0)),
    line([[2, 8], [12, 8]], 0.8, "#7a5e40", repeat=rep(4, 16, 0)),
    rect([0, 11], [64, 6], "#3a3e42"),
    rect([0, 39], [64, 6], "#3a3e42"),
    rect([0, 12], [64, 2.5], "#c8ccd0"),
    rect([0, 40], [64, 2.5], "#c8ccd0"),
    rect([4, 10], [6, 8], "#2a2a2a", repeat=rep(4, 16, 0)),
    rect([4, 38], [6, 8], "#2a2a2a", repeat=rep(4, 16, 0)),
], "A length of track from above: two steel rails on wooden sleepers in their ballast.")

sprite("spr_crossing", 64, 56, [
    rect([0, 4], [64, 48], "#7a6248"),
    line([[0, 6], [64, 6]], 1, "#4a3a28", repeat=rep(6, 0, 8)),
    rect([0, 11], [64, 6], "#3a3e42"), rect([0, 39], [64, 6], "#3a3e42"),
    rect([0, 12], [64, 2.5], "#c8ccd0"), rect([0, 40], [64, 2.5], "#c8ccd0"),
    grain(64, 56, "#20140a50", 1.5),
], "A level crossing's planks laid between and beside the rails.")

sprite("spr_buffer", 32, 56, [
    rect([4, 6], [24, 44], "#a01818", stroke="#3a0808", stroke_width=1.5),
    line([[4, 10], [28, 22]], 4, "#f0f0f0", repeat=rep(3, 0, 12)),
    rect([22, 10], [8, 8], "#2a2a2a", radius=2), rect([22, 38], [8, 8], "#2a2a2a", radius=2),
], "A buffer stop at the end of a track, red and white.", outline="#100404")


def wagon(name, w, note, body, details, seed=0):
    layers = [rect([0, 0], [w, 64], "#1a1a1a", radius=3),
              rect([3, 3], [w - 6, 58], body, radius=3)]
    layers += details
    layers.append(grain(w, 64, "#00000030", 2, seed))
    return sprite(name, w, 64, layers, note, outline="#0a0a0a")


wagon("spr_boxcar", 320, "A covered goods wagon from above: a rust-red roof ribbed across, a walkway along its spine.",
      lin([0, 3], [0, 61], "#8a3a28", "#5a2418"),
      [line([[8 + 16 * k, 4], [8 + 16 * k, 60]], 2, "#6a2a1c") for k in range(20)] +
      [rect([6, 28], [308, 8], "#4a4440", stroke="#222", stroke_width=1),
       line([[6, 32], [314, 32]], 0.8, "#2a2624"),
       rect([3, 3], [314, 58], noise("#00000000", "#a0582a60", 7, 81), blend="atop")], 81)

wagon("spr_tankcar", 288, "A tank wagon from above: a black barrel lit along its top, a dome, walkways at its ends.",
      lin([0, 3], [0, 61], "#101214", "#3a3e44", "#60666e", "#3a3e44", "#101214"),
      [rect([3, 3], [22, 58], "#2a2a2a"), rect([263, 3], [22, 58], "#2a2a2a"),
       line([[5, 6], [23, 6]], 1, "#5a5a5a", repeat=rep(6, 0, 10)),
       line([[265, 6], [283, 6]], 1, "#5a5a5a", repeat=rep(6, 0, 10)),
       circle([144, 32], 14, radial(140, 28, 16, "#6a7078", "#22262a"), stroke="#0a0a0a", stroke_width=1.5),
       circle([144, 32], 5, "#1a1a1a"),
       poly([[200, 24], [208, 32], [200, 40], [192, 32]], "#e8e0c8"),
       poly([[200, 27], [205, 32], [200, 37], [195, 32]], "#d02020")], 82)

wagon("spr_container_car", 320, "A flat wagon carrying a blue shipping container, its ribs running lengthwise.",
      "#3a3a3a",
      [rect([10, 6], [300, 52], lin([0, 6], [0, 58], "#2a5a9a", "#1a3a6a"), stroke="#0e1e3a", stroke_width=1.2),
       line([[12, 10], [308, 10]], 1.2, "#3a72b8", repeat=rep(10, 0, 5)),
       rect([10, 6], [8, 52], "#16304e"), rect([302, 6], [8, 52], "#16304e"),
       rect([10, 6], [300, 52], noise("#00000000", "#c0683060", 10, 83), blend="atop")], 83)

sprite("spr_fence", 64, 32, [
    rect([0, 0], [64, 32], noise("#4a5230", "#5e6a38", 3, 84)),
    line([[0, 16], [16, 0]], 0.8, "#aab0b0", repeat=rep(8, 8, 0)),
    line([[0, 0], [16, 16]], 0.8, "#aab0b0", repeat=rep(8, 8, 0)),
    line([[0, 16], [16, 32]], 0.8, "#aab0b0", repeat=rep(8, 8, 0)),
    line([[0, 32], [16, 16]], 0.8, "#aab0b0", repeat=rep(8, 8, 0)),
    rect([0, 12], [64, 8], noise("#00000000", "#2a3018a0", 2, 85)),
    rect([0, 0], [64, 2], "#8a9090"),
    rect([0, 30], [64, 2], "#8a9090"),
    rect([28, 4], [8, 24], "#5a5e60", radius=2, stroke="#222", stroke_width=1),
], "A chain-link fence on concrete posts, weeds along its foot.")

sprite("spr_platform", 64, 64, [
    rect([0, 0], [64, 64], noise("#a8a498", "#b8b4a8", 4, 86)),
    line([[0, 0.5], [64, 0.5]], 1, "#7a766a"),
    line([[0.5, 0], [0.5, 64]], 1, "#7a766a"),
    line([[32.5, 0], [32.5, 64]], 1, "#888478"),
    circle([20, 40], 2, "#6a665a80"),
], "The paving of a station platform.")

sprite("spr_sleepers", 96, 48, [
    rect([0, 2 + 10 * k], [92, 9], lin([0, 0], [0, 9], "#6e5236", "#4a3422"), stroke="#2a1c10", stroke_width=1)
    for k in range(4)
] + [rect([2, 0], [6, 48], "#2a2a2a"), rect([82, 0], [6, 48], "#2a2a2a")],
    "A stack of old sleepers, strapped.", origin="center", outline="#140c06", shadow={"offset": [3, 4], "width": 3})

roof("spr_roof_signal", 128, 96, ("#5a3a30", "#6a4636"), "#c8bca8",
     "The signal box's roof of old tiles, a chimney at one end.",
     [line([[6, y], [122, y]], 1, "#3a221a") for y in range(14, 86, 9)] +
     [rect([98, 20], [16, 16], "#6a5a50", stroke="#2a201a", stroke_width=1.2), rect([101, 23], [10, 10], "#1a1410")],
     seed=87)

sprite("spr_lamp_post", 20, 20, [
    circle([10, 10], 8, "#2a2e30", stroke="#0e1012", stroke_width=1.5),
    circle([10, 10], 4, "#e8e0a0"),
], "A lamp on its post, seen from above.", origin="center")


def track(area, y, crossings=(), ends=False):
    """A track across the yard with its centre line at y; planks where the crossing is."""
    for k in range(0, 24):
        x = k * 64
        spr = "spr_crossing" if any(c <= x < c + 64 for c in crossings) else "spr_track"
        area.pic(spr, x, y - 28, MARK)


def railroad():
    a = Area("area_railroad", "A rail yard: tracks with their wagons, the platforms, the signal box in the yard.",
             "spr_floor_ballast", [104, 100, 90], label="rail yard")
    a.border()
    rim(a, "spr_fence")
    # The loading yard between the platforms is laid in concrete.
    a.tile("spr_floor_concrete", 32, 512, 1440, 480, 256)
    scatter(a, "spr_stain", 14, 3, box=(60, 540, 1440, 960), alpha=(0.2, 0.45))
    for y in (176, 368, 1136, 1328):
        track(a, y, crossings=(704,))
    # Platforms along the inner tracks, a yellow line along their edges.
    a.tile("spr_platform", 32, 416, 1440, 96, 64)
    a.tile("spr_platform", 32, 992, 1440, 96, 64)
    a.paint(32, 424, 1440, 5, "#e8c020")
    a.paint(32, 416, 1440, 3, "#e8e4d8")
    a.paint(32, 1075, 1440, 5, "#e8c020")
    a.paint(32, 1085, 1440, 3, "#e8e4d8")
    a.paint(32, 510, 1440, 3, "#000000", 0.3)
    a.paint(32, 990, 1440, 3, "#000000", 0.3)
    # The wagons stand on their tracks: gaps between them are the ways across.
    wagons = [(224, 176, "spr_boxcar", 320), (864, 176, "spr_tankcar", 288), (128, 368, "spr_container_car", 320),
              (1056, 368, "spr_tankcar", 288), (192, 1136, "spr_tankcar", 288), (960, 1136, "spr_boxcar", 320),
              (352, 1328, "spr_boxcar", 320), (864, 1328, "spr_container_car", 320)]
    for (x, y, spr, w) in wagons:
        a.shadow(x, y - 32, w, 64, 8, 0.35)
        a.block(x, y - 32, w, 64)
        a.pic(spr, x, y - 32, TOP)
    # The signal box, a stack of sleepers and lamps in the yard; the crossing's warning lamps.
    a.shadow(1216, 592, 128, 96, 10, 0.35)
    a.block(1216, 592, 128, 96)
    a.pic("spr_roof_signal", 1216, 592, TOP)
    a.pic("spr_sleepers", 272, 640, TOP)
    a.low(224, 624, 96, 32)
    a.pic("spr_sleepers", 300, 880, TOP, angle=90)
    a.low(288, 832, 32, 96)
    a.prop("box", 1240, 900)
    a.prop("box", 1280, 920)
    a.low(1216, 880, 96, 64)
    for (lx, ly) in ((560, 460), (940, 460), (560, 1040), (940, 1040)):
        a.pic("spr_lamp_post", lx, ly, TOP)
    for (cx, cy) in ((690, 272), (818, 272), (690, 1232), (818, 1232)):
        a.prop("o_cli", cx, cy)
    for y in (176, 368, 1136, 1328):
        a.pic("spr_buffer", 32, y - 28, TOP)
    a.centre(crate=(752, 700), pads=[(560, 900), (940, 900), (752, 600)], start=(752, 790), party=(700, 810))
    a.route = [(0, 0), (96, 96), (420, 96), (752, 98), (1080, 96), (1408, 96), (1406, 420), (1410, 752),
               (1406, 1080), (1408, 1412), (1080, 1410), (752, 1412), (420, 1410), (96, 1412), (98, 1080),
               (94, 752), (98, 420), (96, 96)]
    a.finish(weather="o_rain_gen_temp")
    return a


# ------------------------------------------------------------------------------------------
# The supermarket: chillers along the back wall, aisles of shelves, the tills before the doors.

sprite("spr_floor_tiles", 64, 64, [
    rect([0, 0], [64, 64], "#d4cec0"),
    rect([0, 0], [32, 32], "#c4bdae"),
    rect([32, 32], [32, 32], "#c4bdae"),
    rect([0, 0], [64, 64], noise("#00000000", "#8a847620", 2, 91)),
    line([[0, 0.5], [64, 0.5]], 1, "#a49e90"), line([[0, 32.5], [64, 32.5]], 1, "#a49e90"),
    line([[0.5, 0], [0.5, 64]], 1, "#a49e90"), line([[32.5, 0], [32.5, 64]], 1, "#a49e90"),
    rect([2, 2], [28, 6], "#ffffff18"),
], "A shop floor of cream and grey tiles, polished.")

sprite("spr_shop_wall", 64, 32, [
    rect([0, 0], [64, 32], "#e8e4dc"),
    rect([0, 18], [64, 6], "#c82828"),
    rect([0, 24], [64, 4], "#2a8a3a"),
    rect([0, 28], [64, 4], "#9a9488"),
    rect([0, 0], [64, 32], noise("#00000000", "#00000018", 2, 92)),
], "The shop's white wall with its red and green band.")

PRODUCTS = [
    ["#e8c030", "#c83028", "#3060c0", "#f0e8d0", "#e07020", "#30a050"],   # cereals and boxes
    ["#c02020", "#20a040", "#2050d0", "#f0f0f0", "#e0d020", "#a020a0"],   # drinks
    ["#b8bcc0", "#d8a020", "#c04020", "#e8e8e8", "#5a8a30", "#a0a4a8"],   # tins
    ["#f4f4f4", "#60a0e0", "#f0a0c0", "#80d0c0", "#2060c0", "#e8e070"],   # washing and soap
]


def shelf_side(x0, palette, seed, bottles):
    """One face of a shelf seen from above: the goods in rows along it."""
    out = []
    for row in range(8):
        y = 3 + row * 15.5
        for col in range(3):
            colour = palette[(row * 3 + col + seed) % len(palette)]
            if bottles:
                out.append(circle([x0 + 5 + col * 8.5, y + 7], 3.6, colour, stroke="#00000060", stroke_width=0.8))
            else:
                out.append(rect([x0 + 1 + col * 8.5, y], [7.5, 13], colour, stroke="#00000050", stroke_width=0.8))
    return out


def gondola_frame(f):
    palette = PRODUCTS[f]
    bottles = f in (1, 2)
    return ([rect([0, 0], [64, 128], "#8a8e92"), rect([29, 0], [6, 128], "#5a5e62")] +
            shelf_side(2, palette, f * 5, bottles) + shelf_side(36, palette, f * 5 + 2, bottles) +
            [rect([0, 0], [64, 128], noise("#00000000", "#00000020", 1.5, 93 + f), blend="atop"),
             rect([0, 0], [64, 2], "#5a5e62"), rect([0, 126], [64, 2], "#5a5e62")])


SPRITES["spr_gondola"] = {
    "size": [64, 128], "frames": 4, "origin": [0, 0], "bbox": "none",
    "recipe": {"note": "A length of shop shelving from above, goods on both faces: boxes, drinks, tins, soap.",
               "outline": "#2a2c2e",
               "layers": [{"kind": "group", "show": [f], "layers": gondola_frame(f)} for f in range(4)]}}

sprite("spr_gondola_end", 64, 32, [
    rect([0, 0], [64, 32], "#d02828"),
    rect([4, 4], [26, 24], "#f0c030", stroke="#8a6010", stroke_width=1),
    rect([34, 4], [26, 24], "#f0c030", stroke="#8a6010", stroke_width=1),
    {"kind": "text", "text": "%", "at": [17, 16], "size": 14, "fill": "#c02020"},
    {"kind": "text", "text": "%", "at": [47, 16], "size": 14, "fill": "#c02020"},
], "The end of a shelf: a promotion of boxes under a red banner.", outline="#2a0a0a")

sprite("spr_fridge", 64, 64, [
    rect([0, 0], [64, 64], "#f0f2f4"),
    rect([4, 6], [56, 46], lin([0, 6], [0, 52], "#b8e0f0", "#6aa8c8"), stroke="#4a7a90", stroke_width=1),
    rect([8, 10], [10, 14], "#f0f0e8", repeat=rep(4, 12, 0)),
    rect([8, 28], [10, 14], "#e8d040", repeat=rep(4, 12, 0)),
    rect([10, 12], [6, 3], "#2a6ac0", repeat=rep(4, 12, 0)),
    rect([4, 6], [56, 46], "#ffffff30"),
    rect([0, 54], [64, 10], "#3a3e42"),
    line([[0, 59], [64, 59]], 1, "#5a5e62"),
], "A dairy chiller from above: milk and butter behind frosted glass.", outline="#2a2e32")

sprite("spr_checkout", 64, 160, [
    rect([0, 0], [64, 160], "#7a7e82", radius=3),
    rect([4, 4], [28, 100], "#1e1e20", radius=2),
    line([[4, 8], [32, 8]], 1, "#3a3a3e", repeat=rep(24, 0, 4)),
    rect([4, 106], [28, 18], lin([0, 106], [0, 124], "#a0d0e0", "#3a6a80"), stroke="#1a2a30", stroke_width=1),
    rect([36, 60], [24, 34], "#3a3e44", radius=2, stroke="#101214", stroke_width=1),
    rect([40, 64], [16, 10], "#60c080"),
    rect([38, 80], [20, 10], "#c8ccd0"),
    rect([36, 100], [24, 56], "#9a9ea2", radius=2),
    rect([4, 128], [28, 28], "#c8c2b0", radius=2),
    circle([48, 20], 7, "#2a2e32"), circle([48, 20], 4, "#60d060"),
], "A till from above: the black belt, the scanner's glass, the register and the lane's lamp.",
    outline="#1a1c1e", shadow={"offset": [3, 4], "width": 3})

sprite("spr_cart", 32, 48, [
    rect([2, 2], [28, 36], "#b8bec4", radius=2),
    line([[2, 6], [30, 6]], 0.8, "#6a7074", repeat=rep(9, 0, 4)),
    line([[6, 2], [6, 38]], 0.8, "#6a7074", repeat=rep(6, 4.5, 0)),
    rect([0, 40], [32, 5], "#c82828", radius=2),
    rect([4, 44], [4, 4], "#1a1a1a", repeat=rep(2, 20, 0)),
], "A shopping trolley from above, its red handle to the bottom.", origin="center", outline="#2a2e32")

sprite("spr_cart_row", 128, 48, [
    {"kind": "group", "layers": [
        rect([2 + k * 14, 2], [28, 36], "#b8bec4", radius=2, stroke="#6a7074", stroke_width=0.8) for k in range(7)] +
        [line([[2, 6], [126, 6]], 0.8, "#6a7074", repeat=rep(9, 0, 4)),
         rect([112, 40], [8, 5], "#c82828", radius=2)]},
], "A row of trolleys pushed into one another.", outline="#2a2e32", shadow={"offset": [3, 4], "width": 3})

sprite("spr_produce", 96, 64, [
    rect([0, 0], [96, 64], "#7a5230", radius=2),
    rect([3, 3], [43, 27], "#5a3a20"), rect([50, 3], [43, 27], "#5a3a20"),
    rect([3, 34], [43, 27], "#5a3a20"), rect([50, 34], [43, 27], "#5a3a20"),
    circle([9, 9], 4.6, "#d02828", repeat=rep(4, 9.5, 0)), circle([13, 17], 4.6, "#b81818", repeat=rep(4, 9.5, 0)),
    circle([9, 25], 4, "#e03030", repeat=rep(4, 9.5, 0)),
    circle([56, 9], 4.6, "#f09020", repeat=rep(4, 9.5, 0)), circle([60, 17], 4.6, "#e88010", repeat=rep(4, 9.5, 0)),
    circle([56, 25], 4, "#f0a030", repeat=rep(4, 9.5, 0)),
    ellipse([24, 47], [18, 11], "#4a9a30"), ellipse([16, 44], [8, 6], "#6aba40"), ellipse([32, 50], [8, 6], "#3a8a28"),
    {"kind": "arc", "center": [72, 54], "radius": 14, "width": 5, "start": 30, "sweep": 120, "fill": "#f0d840",
     "repeat": rep(3, 0, -5)},
], "A stand of fruit and greens in wooden crates: apples, oranges, lettuces, bananas.", outline="#2a1a0a",
    shadow={"offset": [3, 4], "width": 3})

sprite("spr_shop_doors", 128, 32, [
    rect([0, 0], [128, 32], "#4a4e52"),
    rect([4, 6], [58, 22], lin([0, 6], [0, 28], "#a8d0e0", "#5a8aa0"), stroke="#1a2a30", stroke_width=1),
    rect([66, 6], [58, 22], lin([0, 6], [0, 28], "#a8d0e0", "#5a8aa0"), stroke="#1a2a30", stroke_width=1),
    rect([60, 4], [8, 26], "#2a2e32"),
], "The glass sliding doors of the entrance.")

SIGN_FRAMES = 6
SPRITES["spr_aisle_sign"] = {
    "size": [56, 24], "frames": SIGN_FRAMES, "origin": "center", "bbox": "none",
    "recipe": {"note": "The numbered sign hung over an aisle.", "outline": "#0a1a3a",
               "layers": [rect([0, 0], [56, 24], "#2456b0", radius=3),
                          rect([2, 2], [52, 4], "#ffffff30", radius=2)] +
                         [{"kind": "text", "text": str(k + 1), "at": [28, 12.5], "size": 14, "fill": "#ffffff",
                           "show": [k]} for k in range(SIGN_FRAMES)]}}


def gondola(area, x, y, bays, frame0):
    area.block(x, y, 64, bays * 128)
    area.shadow(x, y, 64, bays * 128, 6, 0.25)
    for k in range(bays):
        area.pic("spr_gondola", x, y + k * 128, TOP, frame=(frame0 + k) % 4)
    area.pic("spr_gondola_end", x, y - 32, TOP)
    area.pic("spr_gondola_end", x + 64, y + bays * 128 + 32, TOP, angle=180)
    area.block(x, y - 32, 64, 32, shots=False)
    area.block(x, y + bays * 128, 64, 32, shots=False)


def supermarket():
    a = Area("area_supermarket", "A supermarket: chillers along the back, aisles of shelves, the tills by the doors.",
             "spr_floor_tiles", [208, 202, 190])
    a.border()
    rim(a, "spr_shop_wall")
    # Chillers along the back wall.
    a.block(160, 32, 1184, 64)
    for x in range(160, 1344, 64):
        a.pic("spr_fridge", x, 32, TOP)
    # The aisles, their numbers hung over them.
    xs = (192, 352, 512, 928, 1088, 1248)
    for k, x in enumerate(xs):
        gondola(a, x, 256, 3, k)
    for k, x in enumerate((272, 432, 1008, 1168)):
        a.pic("spr_aisle_sign", x, 300, HIGH, frame=k, alpha=0.9)
    # Fruit and greens in the middle of the shop.
    for (px, py) in ((320, 800), (1184, 800)):
        a.pic("spr_produce", px, py, TOP)
        a.low(px - 48, py - 32, 96, 64)
    # The tills, with lanes between them.
    for x in (224, 384, 544, 896, 1056, 1216):
        a.shadow(x, 1120, 64, 160, 4, 0.2)
        a.pic("spr_checkout", x, 1120, TOP)
        a.low(x, 1120, 64, 160)
    # The entrance: doors in the front wall, trolleys waiting by them.
    for x in (304, 1072):
        a.pic("spr_shop_doors", x + 128, SIDE + 4, TOP, angle=180)
        a.paint(x, 1424, 128, 48, "#3a3a3c", 0.8, MARK)
    a.pic("spr_cart_row", 640, 1320, TOP)
    a.low(640, 1312, 128, 32)
    for (cx, cy, ang) in ((470, 1000, 20), (1000, 640, -70), (760, 520, 100), (1300, 1360, 10), (180, 1000, -30)):
        a.pic("spr_cart", cx, cy, TOP, angle=ang)
    a.prop("tite_box", 700, 560)
    a.prop("tite_box", 820, 570)
    a.prop("box", 740, 420)
    a.low(720, 400, 64, 64)
    a.centre(crate=(752, 700), pads=[(560, 930), (940, 930), (752, 1060)], start=(752, 790), party=(700, 810))
    a.route = [(0, 0), (96, 128), (420, 144), (752, 146), (1080, 144), (1396, 144), (1394, 420), (1398, 752),
               (1394, 1080), (1396, 1404), (1080, 1406), (752, 1402), (420, 1406), (104, 1404), (106, 1080),
               (102, 752), (106, 420), (96, 128)]
    a.finish(light="o_light_engine_old")
    return a


# ------------------------------------------------------------------------------------------
# The scrapyard: walls of crushed cars, the crusher at the top, heaps of tyres, hulks everywhere.

sprite("spr_floor_dirt", 256, 256, [
    rect([0, 0], [256, 256], noise("#4a3e30", "#5e5040", 5, 101)),
    rect([0, 0], [256, 256], noise("#00000000", "#2a221860", 22, 102)),
    rect([0, 0], [256, 256], noise("#00000000", "#8a7a6040", 1.2, 103)),
    rect([0, 0], [256, 256], noise("#00000000", "#1a140e50", 9, 109)),
], "The scrapyard's ground: trodden mud and grit.")

sprite("spr_scrap_fence", 64, 32, [
    rect([0, 0], [32, 32], lin([0, 0], [32, 0], "#7a4a2a", "#9a6a3a", "#6a3a20")),
    rect([32, 0], [32, 32], lin([32, 0], [64, 0], "#6a6e6a", "#8a8e88", "#5a5e5a")),
    line([[4, 0], [4, 32]], 1.5, "#00000040", repeat=rep(8, 8, 0)),
    rect([0, 0], [64, 32], noise("#00000000", "#a0502880", 6, 104), blend="atop"),
    rect([0, 26], [64, 6], "#00000050"),
], "The yard's fence of corrugated sheets, some rusted through, some still grey.")

CRUSHED = [("#a02a20", "#6a1a14"), ("#2a5a9a", "#183a6a"), ("#4a7a3a", "#2a4a22"), ("#8a8c8a", "#5a5c5a")]


def crushed_frame(top, low):
    return [rect([0, 0], [64, 64], low),
            rect([2, 2], [60, 60], lin([0, 2], [64, 62], top, low), radius=2),
            line([[2, 14], [62, 16]], 2, "#00000060"), line([[2, 30], [62, 27]], 2, "#00000060"),
            line([[2, 46], [62, 48]], 2, "#00000060"),
            rect([10, 18], [20, 8], "#1a2a30"), rect([38, 34], [14, 10], "#1a2a30"),
            circle([50, 8], 4, "#1a1a1a"), circle([12, 54], 4, "#1a1a1a"),
            rect([0, 0], [64, 64], noise("#00000000", "#8a4a1a90", 5, 105), blend="atop"),
            rect([0, 0], [64, 64], noise("#00000000", "#00000050", 1.5, 106), blend="atop")]


SPRITES["spr_crushed"] = {
    "size": [64, 64], "frames": 4, "origin": [0, 0], "bbox": "none",
    "recipe": {"note": "A car crushed into a block, seen from above: red, blue, green or grey, rusting.",
               "outline": "#0e0a08",
               "layers": [{"kind": "group", "show": [f], "layers": crushed_frame(*c)} for f, c in enumerate(CRUSHED)]}}

sprite("spr_tyres", 64, 64, [
    circle([20, 22], 15, "#141414"), circle([44, 20], 14, "#1a1a1a"), circle([30, 42], 16, "#101010"),
    circle([48, 46], 13, "#181818"),
    ring([20, 22], 9, 5, "#2e2e2e"), ring([44, 20], 8, 5, "#343434"), ring([30, 42], 10, 5, "#2a2a2a"),
    ring([48, 46], 7, 4, "#303030"),
    circle([20, 22], 5, "#3a3026"), circle([44, 20], 4.5, "#3a3026"), circle([30, 42], 6, "#3a3026"),
    circle([48, 46], 4, "#3a3026"),
], "A heap of old tyres.", origin="center", outline="#050505", shadow={"offset": [3, 4], "width": 3})

sprite("spr_crusher", 192, 128, [
    rect([0, 0], [192, 128], "#2a2a2a"),
    rect([6, 6], [180, 116], lin([0, 6], [0, 122], "#e8b818", "#b88808")),
    line([[0, 14], [14, 0]], 6, "#1a1a1a", repeat=rep(16, 14, 0)),
    rect([20, 20], [112, 88], "#3a3c3e", stroke="#111", stroke_width=2),
    rect([26, 30], [100, 68], lin([0, 30], [0, 98], "#a02a20", "#5a1410"), radius=3),
    line([[26, 48], [126, 50]], 2, "#00000070"), line([[26, 70], [126, 68]], 2, "#00000070"),
    rect([26, 30], [100, 68], noise("#00000000", "#8a4a1a80", 5, 107), blend="atop"),
    rect([140, 16], [40, 96], "#5a5e62", stroke="#111", stroke_width=1.5),
    circle([160, 40], 12, radial(156, 36, 14, "#c8ccd0", "#5a5e62"), stroke="#111", stroke_width=1.5),
    circle([160, 88], 12, radial(156, 84, 14, "#c8ccd0", "#5a5e62"), stroke="#111", stroke_width=1.5),
    rect([144, 58], [32, 12], "#2a2e32"),
], "The car crusher: a press in a striped frame, a flattened red car in its bed, the rams beside it.",
    outline="#0a0a0a")

roof("spr_roof_cabin", 160, 96, ("#3e6a4a", "#4a7a56"), "#8a9a8a",
     "The yard's site cabin: a green steel box with a vent and a skylight.",
     vent(30, 30) + [rect([70, 30], [50, 36], lin([0, 30], [0, 66], "#b0d0e0", "#5a7a8a"), stroke="#1a2a30",
                          stroke_width=1.2)], seed=108)

car_picture("spr_wreck_red", ["#a04a30", "#6a2a1a", "#4a1a10"], ["#8a3a24", "#5a2014"],
            "A stripped car hulk, rusted, its windows gone.", wreck="rust")
car_picture("spr_wreck_blue", ["#4a6a8a", "#2a4a6a", "#1a2a40"], ["#3a5a7a", "#1e3650"],
            "A rusting blue hulk without glass.", wreck="rust")
car_picture("spr_wreck_burnt", ["#5a5048", "#3a3430", "#221e1c"], ["#3a3430", "#221e1c"],
            "A car burnt out to its shell.", wreck="burnt")


def stack(area, x, y, cols, rows, frame0=0):
    """A wall of crushed cars, `cols` by `rows` blocks of 64."""
    area.shadow(x, y, cols * 64, rows * 64, 8, 0.4)
    area.block(x, y, cols * 64, rows * 64)
    for i in range(cols):
        for j in range(rows):
            area.pic("spr_crushed", x + i * 64, y + j * 64, TOP, frame=(frame0 + i * 3 + j * 5) % 4)


def wreck(area, x, y, angle, spr):
    """A hulk, as low cover; its block follows the nearer axis."""
    area.pic(spr, x, y, TOP, angle=angle)
    a = angle % 180
    if a < 45 or a > 135:
        area.low(x - 48, y - 16, 96, 32)
    else:
        area.low(x - 16, y - 48, 32, 96)


def tyres(area, x, y):
    area.pic("spr_tyres", x, y, TOP)
    area.low(x - 32, y - 32, 64, 64)


def scrapyard():
    a = Area("area_scrapyard", "A scrapyard: walls of crushed cars, the crusher, tyre heaps and hulks.",
             "spr_floor_dirt", [80, 66, 52])
    a.border()
    rim(a, "spr_scrap_fence")
    scatter(a, "spr_stain", 36, 4, alpha=(0.4, 0.8))
    scatter(a, "spr_puddle", 12, 5, alpha=(0.7, 0.95))
    stack(a, 192, 224, 4, 1, 0)
    stack(a, 1056, 224, 4, 1, 1)
    stack(a, 192, 1216, 4, 1, 2)
    stack(a, 1056, 1216, 4, 1, 3)
    stack(a, 256, 480, 1, 4, 1)
    stack(a, 1184, 736, 1, 4, 2)
    stack(a, 512, 1024, 2, 1, 3)
    stack(a, 896, 416, 2, 1, 0)
    a.shadow(656, 160, 192, 128, 10, 0.4)
    a.block(656, 160, 192, 128)
    a.pic("spr_crusher", 656, 160, TOP)
    for (tx, ty) in ((448, 640), (1056, 592), (432, 1120), (1072, 1040), (1248, 448), (224, 928)):
        tyres(a, tx, ty)
    for (wx, wy, ang, spr) in ((560, 400, 20, "spr_wreck_red"), (980, 560, 150, "spr_wreck_blue"),
                               (420, 860, 80, "spr_wreck_burnt"), (1040, 880, 10, "spr_wreck_red"),
                               (900, 1120, 170, "spr_wreck_burnt"), (1300, 1080, 95, "spr_wreck_blue"),
                               (600, 1300, 5, "spr_wreck_blue"), (360, 380, 170, "spr_wreck_burnt")):
        wreck(a, wx, wy, ang, spr)
    a.shadow(672, 1264, 160, 96, 8, 0.35)
    a.block(672, 1264, 160, 96)
    a.pic("spr_roof_cabin", 672, 1264, TOP)
    a.prop("tite_box", 640, 1240)
    a.prop("tite_box", 860, 1244)
    a.centre(crate=(752, 700), pads=[(560, 930), (940, 930), (752, 1090)], start=(752, 790), party=(700, 810))
    a.route = [(0, 0), (96, 96), (420, 98), (752, 100), (1080, 98), (1408, 96), (1406, 420), (1410, 752),
               (1406, 1080), (1408, 1408), (1080, 1410), (752, 1406), (420, 1410), (96, 1408), (98, 1080),
               (94, 752), (98, 420), (96, 96)]
    a.finish(weather="o_rain_gen")
    return a


# ------------------------------------------------------------------------------------------
# The highway: two carriageways of three lanes, a barrier down the middle, grass verges at the
# top and bottom; a pile-up across the lanes.

sprite("spr_floor_highway", 256, 256, [
    rect([0, 0], [256, 256], noise("#3a3c40", "#46484c", 3, 111)),
    rect([0, 0], [256, 256], noise("#00000000", "#5a5c6040", 1, 112)),
    rect([0, 0], [256, 256], noise("#00000000", "#2a2c3030", 40, 113)),
    line([[0, 64], [256, 60]], 10, "#30323618"), line([[0, 192], [256, 196]], 10, "#30323618"),
], "A motorway's asphalt, smooth and worn into faint tracks by the traffic.")

sprite("spr_verge", 64, 64, [
    rect([0, 0], [64, 64], noise("#3e5a26", "#56722e", 5, 114)),
    rect([0, 0], [64, 64], noise("#00000000", "#7a6a3a50", 14, 115)),
    line([[8, 10], [11, 4]], 1, "#7a9a44", repeat=rep(10, 6, 5, rotate=37)),
], "The grass of the verge, dry in patches.")

sprite("spr_guardrail", 64, 16, [
    rect([0, 10], [64, 5], "#00000050"),
    rect([8, 1], [7, 13], "#3a3e40", radius=1, repeat=rep(2, 32, 0)),
    rect([0, 3], [64, 9], lin([0, 3], [0, 12], "#f0f2f2", "#a8acae", "#6a6e70")),
    line([[0, 7.5], [64, 7.5]], 1.2, "#5a5e60"),
    circle([11.5, 7.5], 1.4, "#2a2e30", repeat=rep(2, 32, 0)),
], "A steel crash barrier on its posts.", outline="#1a1c1e")

sprite("spr_roadblock", 64, 32, [
    rect([0, 0], [64, 32], noise("#3e5a26", "#56722e", 5, 118)),
    rect([2, 8], [60, 18], lin([0, 8], [0, 26], "#d8d8d0", "#8a8a84"), radius=2),
    line([[-6, 30], [14, 6]], 7, "#c82020", repeat=rep(6, 14, 0)),
    rect([2, 8], [60, 18], stroke="#3a3a36", stroke_width=1.2, radius=2),
    circle([10, 4], 3, "#ff8a20", repeat=rep(3, 22, 0)),
], "The road closed at the rim: red and white barriers on the verge, lamps on top.")

sprite("spr_jersey", 64, 32, [
    rect([0, 2], [64, 28], lin([0, 2], [0, 30], "#8a8a84", "#d0d0c8", "#8a8a84")),
    rect([0, 13], [64, 6], "#e8e8e0"),
    line([[0.5, 2], [0.5, 30]], 1, "#4a4a46"),
    rect([0, 2], [64, 28], noise("#00000000", "#00000020", 2, 116), blend="atop"),
], "A concrete barrier block of the central reservation.", outline="#2a2a28")

sprite("spr_lane_arrow", 64, 24, [
    poly([[0, 9], [40, 9], [40, 2], [62, 12], [40, 22], [40, 15], [0, 15]], "#e8e6dc"),
], "An arrow painted on a lane.", origin="center")

sprite("spr_truck_cab", 96, 80, [
    rect([4, 4], [88, 72], lin([0, 4], [0, 76], "#e8e8e4", "#a8aaa8"), radius=8),
    rect([64, 10], [22, 60], lin([0, 10], [0, 70], "#b8d8e4", "#3c5c6c"), radius=4),
    rect([8, 8], [50, 64], "#c8cac8", radius=4),
    rect([12, 14], [42, 8], "#3a3e42", radius=2),
    rect([88, 10], [5, 10], "#f8f4d8", radius=2, repeat=rep(2, 0, 50)),
], "A lorry's cab from above, nose to the right.", origin="center", outline="#121212",
    shadow={"offset": [4, 5], "width": 3})

sprite("spr_trailer", 320, 80, [
    rect([0, 0], [320, 80], "#1a1a1a", radius=2),
    rect([3, 3], [314, 74], lin([0, 3], [0, 77], "#d8d4cc", "#a8a49c")),
] + [line([[10 + 20 * k, 4], [10 + 20 * k, 76]], 1.5, "#8a867e") for k in range(16)] + [rect([40, 20], [240, 40], "#2a5aa0"), {"kind": "text", "text": "FREIGHT", "at": [160, 40], "size": 22,
                                             "fill": "#f4f4f4"},
     rect([0, 0], [320, 80], noise("#00000000", "#00000020", 2, 117), blend="atop")],
    "A lorry's long box trailer, seen from above, with the haulier's blue panel.", outline="#0a0a0a")

sprite("spr_glass", 64, 48, [
    poly([[6, 10], [12, 6], [14, 12]], "#c8e0f0c0", repeat=rep(8, 7, 4, rotate=70)),
    poly([[30, 30], [36, 26], [38, 34]], "#c8e0f0a0", repeat=rep(6, -5, 3, rotate=40)),
], "Broken glass scattered on the road.", origin="center")


def guardrail(area, x0, x1, y, gaps):
    """A run of crash barrier from x0 to x1 at y, open in the given spans; each length is low cover."""
    spans, x = [], x0
    for (g0, g1) in sorted(gaps) + [(x1, x1)]:
        if g0 > x:
            spans.append((x, g0))
        x = max(x, g1)
    for (s0, s1) in spans:
        n = (s1 - s0) // 64
        area.pic("spr_guardrail", s0, y - 8, TOP, repeat=[n, 1], step=[64, 0])
        area.low(s0, y - 16, n * 64, 32)


def highway():
    a = Area("area_highway", "A highway: two carriageways, the barrier between them, the verges; a pile-up.",
             "spr_floor_highway", [62, 64, 68])
    a.border()
    rim(a, "spr_verge", sides="spr_roadblock")
    scatter(a, "spr_stain", 24, 6, box=(48, 240, 1450, 1270), alpha=(0.25, 0.6))
    # Verges: 32-224 at the top, 1280-1472 at the bottom.
    a.tile("spr_verge", 32, 32, 1440, 192, 64)
    a.tile("spr_verge", 32, 1280, 1440, 192, 64)
    a.paint(32, 222, 1440, 3, "#000000", 0.35)
    a.paint(32, 1280, 1440, 3, "#000000", 0.35)
    # The carriageways: 224-688 and 816-1280, hard shoulders of 64, three lanes of 128.
    for (top, bottom) in ((224, 688), (816, 1280)):
        a.paint(32, top + 60, 1440, 5, "#e8e6dc", 0.9)
        a.paint(32, bottom - 4, 1440, 5, "#e8e6dc", 0.9)
        for k in (1, 2):
            dashes(a, 32, top + 64 + 128 * k, 1472, top + 64 + 128 * k, dash=48, gap=48, width=5)
    a.paint(32, 686, 1440, 5, "#e8e6dc", 0.9)
    a.paint(32, 812, 1440, 5, "#e8e6dc", 0.9)
    for (ax, ay, ang) in ((300, 352, 0), (1200, 480, 0), (300, 1008, 180), (1200, 1136, 180)):
        a.pic("spr_lane_arrow", ax, ay, MARK, angle=ang, alpha=0.85)
    # The central reservation: a line of barrier blocks, open in the middle and near the ends.
    for (x0, n) in ((160, 7), (896, 7)):
        a.pic("spr_jersey", x0, 736, TOP, repeat=[n, 1], step=[64, 0])
        a.low(x0, 736, n * 64, 32)
    # The verges' crash barriers, with gaps where the verge has been driven over.
    guardrail(a, 160, 1344, 240, [(416, 544), (960, 1088)])
    guardrail(a, 160, 1344, 1264, [(288, 416), (1088, 1216)])
    # The pile-up: a jack-knifed lorry, cars thrown about, a burnt one, glass and flares.
    a.shadow(928, 352, 320, 64, 10, 0.4)
    a.block(928, 352, 320, 64)
    a.pic("spr_trailer", 928, 344, TOP, scale_y=0.8)
    a.pic("spr_truck_cab", 1290, 440, TOP, angle=-40)
    a.block(1258, 400, 64, 64)
    for (cx, cy, ang, kind) in ((520, 420, 160, "spr_car_white"), (640, 500, 70, "carkeuf"),
                                (300, 560, 10, "spr_wreck_burnt"), (1060, 560, 200, "spr_car_blue"),
                                (420, 960, 30, "spr_car_black"), (980, 1000, 110, "spr_car_taxi"),
                                (1180, 1180, 175, "spr_car_green"), (720, 1150, 350, "spr_wreck_burnt"),
                                (260, 1120, 95, "spr_car_white")):
        if kind.startswith("spr_"):
            a.pic(kind, cx, cy, TOP, angle=ang)
        else:
            a.prop(kind, cx, cy, angle=ang)
        m = ang % 180
        if m < 45 or m > 135:
            a.low(cx - 48, cy - 16, 96, 32)
        else:
            a.low(cx - 16, cy - 48, 32, 96)
    for (gx, gy) in ((560, 460), (1000, 520), (420, 1010), (1000, 1060)):
        a.pic("spr_glass", gx, gy, MARK)
    a.prop("fumi", 840, 600)
    a.prop("fumi", 610, 880)
    a.prop("o_cli", 150, 660)
    a.prop("o_cli", 1350, 850)
    a.prop("o_tree2", 200, 110)
    a.prop("o_tree", 1240, 120)
    a.prop("o_tree2", 700, 1400)
    a.prop("o_tree", 1330, 1400)
    a.centre(crate=(752, 640), pads=[(560, 900), (940, 900), (752, 1060)], start=(752, 770), party=(700, 790))
    a.route = [(0, 0), (96, 96), (420, 120), (752, 116), (1080, 120), (1408, 112), (1406, 420), (1410, 752),
               (1406, 1080), (1408, 1396), (1080, 1392), (752, 1396), (420, 1392), (96, 1396), (98, 1080),
               (94, 752), (98, 420), (96, 96)]
    a.finish(weather="o_rain_gen_temp")
    return a


# ------------------------------------------------------------------------------------------
# The military base: tents and huts behind a fence, sandbags round the middle, the vehicle
# park, the helipad with its helicopter, watchtowers at the corners.

sprite("spr_floor_sand", 256, 256, [
    rect([0, 0], [256, 256], noise("#a08a62", "#b49c72", 6, 121)),
    rect([0, 0], [256, 256], noise("#00000000", "#7a664660", 24, 122)),
    rect([0, 0], [256, 256], noise("#00000000", "#d0bc9040", 1.2, 123)),
    line([[0, 70], [256, 90]], 6, "#6a5a3e40"), line([[0, 86], [256, 106]], 6, "#6a5a3e40"),
    line([[170, 0], [150, 256]], 6, "#6a5a3e30"), line([[186, 0], [166, 256]], 6, "#6a5a3e30"),
    circle([40, 200], 2.5, "#6a5a40", repeat=rep(6, 37, -21)),
], "The base's packed sand, crossed by the ruts of its vehicles.")

sprite("spr_mil_fence", 64, 32, [
    rect([0, 0], [64, 32], noise("#7a6a48", "#8a7a56", 3, 124)),
    line([[0, 16], [16, 0]], 0.8, "#b8bcbc", repeat=rep(8, 8, 0)),
    line([[0, 0], [16, 16]], 0.8, "#b8bcbc", repeat=rep(8, 8, 0)),
    line([[0, 16], [16, 32]], 0.8, "#b8bcbc", repeat=rep(8, 8, 0)),
    line([[0, 32], [16, 16]], 0.8, "#b8bcbc", repeat=rep(8, 8, 0)),
    ring([8, 8], 7, 1.2, "#6a6e70", repeat=rep(5, 14, 0)),
    line([[2, 8], [6, 4]], 1, "#9a9ea0", repeat=rep(9, 7, 0)),
    rect([28, 8], [8, 20], "#6a6a64", radius=1, stroke="#222", stroke_width=1),
], "The base's fence: chain link on concrete posts, coils of razor wire along the top.")

sprite("spr_tent", 160, 96, [
    rect([4, 4], [152, 88], "#3a4224", radius=3),
    rect([6, 6], [148, 42], lin([0, 6], [0, 48], "#6a7440", "#56602e")),
    rect([6, 48], [148, 42], lin([0, 48], [0, 90], "#4a5228", "#3a4220")),
    line([[6, 48], [154, 48]], 2.5, "#2a3016"),
    line([[40, 6], [40, 90]], 1, "#3a4220", repeat=rep(3, 40, 0)),
    rect([150, 30], [8, 36], "#2a3016", note="door flap"),
    line([[0, 0], [8, 10]], 0.8, "#d8d0b0", repeat=rep(4, 50, 0)),
    line([[0, 96], [8, 86]], 0.8, "#d8d0b0", repeat=rep(4, 50, 0)),
    rect([6, 6], [148, 84], noise("#00000000", "#00000024", 3, 125), blend="atop"),
], "An olive field tent from above: its ridge, the two slopes of canvas, guy ropes at the corners.",
    outline="#1a1e0e")

sprite("spr_hut", 224, 128, [
    rect([0, 0], [224, 128], "#2a2e2a"),
    rect([4, 4], [216, 120], lin([0, 4], [0, 124], "#5a6454", "#9aa494", "#5a6454")),
] + [line([[10 + 12 * k, 4], [10 + 12 * k, 124]], 1.5, "#4a5244") for k in range(18)] + [rect([0, 44], [8, 40], "#3a3a34"), rect([4, 4], [216, 120], noise("#00000000", "#00000020", 2, 126),
                                              blend="atop")],
    "A barracks hut: a long arched roof of corrugated steel, its door at the end.", outline="#101210")

sprite("spr_sandbags", 64, 32, [
    ellipse([10, 9], [10, 7], "#c4ae80", stroke="#6a5a3a", stroke_width=1, repeat=rep(4, 16, 0)),
    ellipse([2, 23], [10, 7], "#b8a274", stroke="#6a5a3a", stroke_width=1, repeat=rep(5, 16, 0)),
    rect([0, 0], [64, 32], noise("#00000000", "#5a4a2a40", 2, 127), blend="atop"),
], "A wall of sandbags, two rows laid across each other.", outline="#3a2e1a", shadow={"offset": [3, 4], "width": 3})

sprite("spr_helipad", 192, 192, [
    rect([0, 0], [192, 192], noise("#8a8a84", "#9a9a94", 4, 128)),
    ring([96, 96], 80, 8, "#e8c020"),
    rect([60, 52], [16, 88], "#f0f0ec"), rect([116, 52], [16, 88], "#f0f0ec"), rect([76, 88], [40, 16], "#f0f0ec"),
    rect([0, 0], [192, 192], stroke="#4a4a46", stroke_width=3),
], "The helipad: a concrete square, a yellow ring and the white H.")

sprite("spr_watchtower", 64, 64, [
    rect([4, 4], [56, 56], "#6a4a2a", radius=2),
    line([[4, 10], [60, 10]], 1, "#3a2a14", repeat=rep(7, 0, 8)),
    poly([[0, 0], [64, 0], [32, 32]], "#5a3e22"), poly([[64, 64], [0, 64], [32, 32]], "#4a3218"),
    poly([[0, 0], [32, 32], [0, 64]], "#62442a"), poly([[64, 0], [64, 64], [32, 32]], "#3e2a14"),
    line([[0, 0], [64, 64]], 1, "#2a1a0a"), line([[64, 0], [0, 64]], 1, "#2a1a0a"),
], "A watchtower's pointed roof of planks, seen from above.", outline="#1a1006")

sprite("spr_container", 192, 64, [
    rect([0, 0], [192, 64], "#2a3020"),
    rect([3, 3], [186, 58], lin([0, 3], [0, 61], "#5a6a3a", "#3a4626")),
] + [line([[10 + 10 * k, 4], [10 + 10 * k, 60]], 1.5, "#2e3820") for k in range(18)] + [{"kind": "text", "text": "ARMY", "at": [96, 32], "size": 20, "fill": "#d8d8c0"},
     rect([3, 3], [186, 58], noise("#00000000", "#00000030", 2, 129), blend="atop")],
    "An olive shipping container with its stencil.", outline="#0e120a")


def sandbags(area, x, y, n, vertical=False):
    """A wall of `n` lengths of sandbags from (x, y): low cover."""
    if vertical:
        area.pic("spr_sandbags", x + 32, y, TOP, angle=-90, repeat=[1, n], step=[0, 64])
        area.low(x, y, 32, n * 64)
    else:
        area.pic("spr_sandbags", x, y, TOP, repeat=[n, 1], step=[64, 0])
        area.low(x, y, n * 64, 32)


def military():
    a = Area("area_military", "A military base: tents and huts, sandbags round the middle, vehicles, the helipad.",
             "spr_floor_sand", [168, 146, 106], label="military base")
    a.border()
    rim(a, "spr_mil_fence")
    scatter(a, "spr_stain", 18, 7, alpha=(0.15, 0.35), scale=(1.0, 2.2))
    # Tents in the top left, huts in the top right.
    for (tx, ty) in ((192, 192), (192, 352), (384, 192)):
        a.shadow(tx, ty, 160, 96, 8, 0.35)
        a.block(tx, ty, 160, 96)
        a.pic("spr_tent", tx, ty, TOP)
    for (hx, hy) in ((1088, 192), (1088, 384)):
        a.shadow(hx, hy, 224, 128, 10, 0.4)
        a.block(hx, hy, 224, 128)
        a.pic("spr_hut", hx, hy, TOP)
    a.shadow(656, 192, 192, 64, 8, 0.4)
    a.block(656, 192, 192, 64)
    a.pic("spr_container", 656, 192, TOP)
    # Watchtowers inside the corners.
    for (wx, wy) in ((160, 1280), (1280, 1280)):
        a.shadow(wx, wy, 64, 64, 12, 0.35)
        a.block(wx, wy, 64, 64)
        a.pic("spr_watchtower", wx, wy, TOP)
    # Sandbags round the middle, open at the sides and corners.
    sandbags(a, 560, 544, 2)
    sandbags(a, 816, 544, 2)
    sandbags(a, 560, 1024, 2)
    sandbags(a, 816, 1024, 2)
    sandbags(a, 480, 640, 2, vertical=True)
    sandbags(a, 992, 640, 2, vertical=True)
    # The vehicle park, bottom left; fuel drums beside it.
    for (vx, vy, kind) in ((320, 1000, "car_army"), (320, 1120, "car_army_nowap"), (320, 880, "car_army_nowap")):
        a.prop(kind, vx, vy)
        a.low(vx - 64, vy - 32, 128, 64)
    a.prop("box", 470, 1200)
    a.prop("box", 510, 1215)
    a.prop("block", 500, 1290)
    a.low(448, 1184, 96, 64, )
    a.block(468, 1258, 64, 64)
    # The helipad, bottom right, with a helicopter standing on it, its rotor still.
    a.pic("spr_helipad", 1056, 960, MARK)
    a.pic("spr_helico", 1152, 1056, TOP, scale=1.2)
    a.pic("sprite354", 1152, 1056, TOP, scale=1.2, angle=20)
    a.low(1056, 1024, 192, 64)
    a.prop("fumi", 1250, 1180)
    a.prop("o_tree", 600, 1380)
    a.prop("o_tree2", 1380, 700)
    a.prop("o_tree2", 110, 700)
    a.centre(crate=(752, 700), pads=[(560, 930), (940, 930), (752, 1100)], start=(752, 800), party=(700, 820))
    a.route = [(0, 0), (96, 96), (420, 98), (752, 100), (1080, 98), (1408, 96), (1406, 420), (1410, 752),
               (1406, 1080), (1408, 1408), (1080, 1410), (752, 1406), (420, 1410), (96, 1408), (98, 1080),
               (94, 752), (98, 420), (96, 96)]
    a.finish()
    return a


AREAS = [city, warehouse, railroad, supermarket, scrapyard, highway, military]


def main():
    out_rooms = {}
    out_paths = {}
    chain = []
    for make in AREAS:
        area = make()
        area.check()
        short = area.short()
        out_rooms[area.name] = area.room()
        out_rooms["mission_title_" + short] = area.title_room()
        out_rooms["mission_brief_" + short] = area.brief_room()
        chain += ["mission_title_" + short, "mission_brief_" + short, area.name]
        out_paths[short] = {"spawner_route_" + area.name: {
            "note": "Where the wave spawners of this area race along, from the corner where they are made.",
            "points": [list(p) for p in area.route]}}
    for name, room in out_rooms.items():
        write(ROOMS / f"{name}.json", room)
    for short, path in out_paths.items():
        write(PATHS / f"{short}.json", path)
    write(ART, dict(sorted(SPRITES.items())))
    # Each area's chain (title card, briefing, level) follows the forest's in the room order, so
    # the briefing's fade leads on to its own level.
    order_file = ROOMS / "order.json"
    rooms = [r for r in json.loads(order_file.read_text())["rooms"] if r not in chain]
    at = rooms.index("area_forest") + 1
    rooms[at:at] = chain
    order_file.write_text('{\n  "rooms": [\n' + ",\n".join("    " + json.dumps(r) for r in rooms) + "\n  ]\n}\n")


def write(path, obj):
    path.write_text(dumps(obj) + "\n")


def dumps(obj, indent=0):
    """JSON with one room actor, decor piece or layer to a line, so the files read and diff well."""
    pad = "  " * indent
    if isinstance(obj, dict):
        if all(not isinstance(v, (dict, list)) or small(v) for v in obj.values()) and len(json.dumps(obj)) < 140:
            return json.dumps(obj)
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list):
        if small(obj):
            return json.dumps(obj)
        items = [pad + "  " + dumps(v, indent + 1) for v in obj]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(obj)


def small(v):
    return len(json.dumps(v)) < 140


if __name__ == "__main__":
    main()
