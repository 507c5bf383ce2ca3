#!/usr/bin/env python3
"""Lays out the rooms of the soldiers' hunt for the mother spider and writes them to data/rooms/,
with the spawner routes of its levels in data/paths/hunt.json:

  solo_pres10     the presentation and title card
  solo_cine10A    the quarry's gate: Ash and Rust arrive; her steps shake the ground
  solo_lvl10a     the quarry pit: her nest, where she is beaten and runs for the highway
  solo_cine10B    back at the gate: her trail leads east; the pickup with its machine gun
  solo_lvl10b     the highway: the pickup chases her up the motorway
  solo_cine10C    the railway cutting: her trail goes into the old tunnel
  solo_lvl10c     the old tunnels and the dead station where she lies dying
  solo_cine10D    the station after her death: the radio, the morning
  solo_credit10   the credits of the story's true end

Change this script, not the files:  python3 tools/hunt_rooms.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data")
CELL = 32
SIZE = 1504  # 47 cells

SOLID = ["o_noway", "bullet_wall", "throw_wall"]


def block(x, y, w, h, cover=None, cover_size=256, hollow=True):
    """A solid region of whole cells: the blocks that stop enemies (`wall`), players (`unit_wall`,
    `o_noway`), shots and throws, and the picture stretched over them. A region thicker than two
    cells gets its blocks only round its edge: nothing can reach its inside."""
    assert x % CELL == 0 and y % CELL == 0 and w % CELL == 0 and h % CELL == 0, (x, y, w, h)
    cw, ch = w // CELL, h // CELL
    out = []
    if cover:
        sw, sh = cover_size if isinstance(cover_size, tuple) else (cover_size, cover_size)
        out.append({"type": cover, "x": x, "y": y, "scale_x": round(w / sw, 4), "scale_y": round(h / sh, 4)})
    if hollow and cw > 2 and ch > 2:
        edges = [(x, y, cw, 1), (x, y + h - CELL, cw, 1), (x, y + CELL, 1, ch - 2), (x + w - CELL, y + CELL, 1, ch - 2)]
    else:
        edges = [(x, y, cw, ch)]
    for ex, ey, ew, eh in edges:
        out.append({"type": "wall", "x": ex, "y": ey, "repeat": [ew, eh], "step": [CELL, CELL]})
        out.append({"types": SOLID, "x": ex, "y": ey, "scale_x": ew, "scale_y": eh})
        out.append({"type": "unit_wall", "x": ex, "y": ey, "repeat": [ew, eh], "step": [CELL, CELL]})
    return out


def held(x, y, w, h):
    """A gap the bosses and the Infected may pass but the players may not leave by."""
    return [{"types": ["o_noway", "throw_wall"], "x": x, "y": y, "scale_x": w // CELL, "scale_y": h // CELL},
            {"type": "unit_wall", "x": x, "y": y, "repeat": [w // CELL, h // CELL], "step": [CELL, CELL]}]


def prop(t, x, y, **more):
    a = {"type": t, "x": x, "y": y}
    a.update(more)
    return a


def room(name, note, actors, background, image, follow="cam_p1", size=SIZE):
    clamp = follow == "cam_p1"
    data = {"note": note, "width": size, "height": size,
            "view": {"width": 1280, "height": 720, "follow": follow, "border_x": 10000, "border_y": 10000, "clamp": clamp},
            "background": background, "background_image": image, "actors": actors}
    write(name, data)


def write(name, data):
    path = os.path.join(ROOT, "rooms", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(data))
    print("wrote", os.path.normpath(path))


def dumps(data):
    """One actor a line, as the other rooms are written."""
    head = {k: v for k, v in data.items() if k != "actors"}
    lines = ["{"]
    for k, v in head.items():
        lines.append("  %s: %s," % (json.dumps(k), json.dumps(v, ensure_ascii=False)))
    lines.append('  "actors": [')
    acts = data["actors"]
    for i, a in enumerate(acts):
        lines.append("    " + json.dumps(a, ensure_ascii=False) + ("," if i + 1 < len(acts) else ""))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


QUARRY_GROUND = [104, 96, 82]
TUNNEL_GROUND = [30, 30, 34]


# ---------------------------------------------------------------- the quarry

def quarry_gate(after_the_fight):
    """The quarry's gate from the road: the fence across the room, the pit's rim and conveyor
    beyond it, the site hut inside, a pickup outside. After the fight her green trail
    leads out of the gate and away east, toward the highway."""
    a = []
    # The pit beyond the fence, its rim and heaps.
    a += [prop("quarry_rock", 0, 240, scale_x=2.4, scale_y=1.0), prop("quarry_rock", 560, 200, scale_x=1.9, scale_y=0.9),
          prop("quarry_rock", 1000, 220, scale_x=2.0, scale_y=1.1)]
    a += [prop("quarry_heap", 400, 600), prop("quarry_heap", 1290, 590, angle=40)]
    a += [prop("quarry_conveyor", 480, 470, angle=-8)]
    a += [prop("quarry_web", 690, 580), prop("quarry_web", 560, 650, angle=30)]
    # The fence and its gate, the road through it.
    a += [prop("town_road_v", 624, 700, scale_y=0.54)]
    for x in (0, 256, 400):
        a.append(prop("quarry_fence", x, 712))
    for x in (848, 1104, 1248):
        a.append(prop("quarry_fence", x, 712))
    a += [prop("quarry_gate", 652, 704)]
    a += [prop("quarry_hut", 880, 580), prop("town_streetlight", 610, 690), prop("town_streetlight", 900, 690)]
    a += [prop("town_sandbags", 420, 780, angle=10), prop("corps", 470, 840, angle=200), prop("corps", 1000, 900, angle=20)]
    # The pickup with a machine gun in its bed, left by the gate.
    a += [prop("parked_truck", 520, 900, angle=-10)]
    if after_the_fight:
        for i, (x, y, r) in enumerate([(800, 740, 0), (900, 790, 15), (1010, 820, 5), (1130, 850, 20), (1260, 860, 0), (1390, 880, 10)]):
            a.append(prop("hunt_slime", x, y, angle=r))
        a += [prop("soldier_ash", 600, 860, angle=20), prop("soldier_rust", 690, 900, angle=160)]
        a += [prop("textbox10", 0, 0, code="page_9")]
    else:
        a += [prop("soldier_ash", 720, 840, angle=90), prop("soldier_rust", 800, 860, angle=95)]
        a += [prop("textbox10", 0, 0)]
    return a


def cine10A():
    room("solo_cine10A",
         "Thirty-three days on, Ash and Rust come up the road to a gravel quarry's gate: their target nests in the pit. Her steps shake the ground.",
         strip_pos(quarry_gate(False)), QUARRY_GROUND, "spr_ground_quarry", follow="cam_cine")


def cine10B():
    room("solo_cine10B",
         "Back at the quarry's gate: the beaten spider's green trail runs out of it and away east toward the highway; the pickup with its machine gun stands by the gate.",
         strip_pos(quarry_gate(True)), QUARRY_GROUND, "spr_ground_quarry", follow="cam_cine")


def strip_pos(actors):
    """Boxes take no position."""
    for a in actors:
        if a["type"].startswith("textbox"):
            a.pop("x", None)
            a.pop("y", None)
    return actors


def lvl10a():
    a = []
    # The pit's rim, with two ways out for her: the haul ramp at the top right (to the highway)
    # and the cut in the west side (to the railway).
    a += block(0, 0, 1120, 96, "quarry_rock", (256, 256))
    a += block(1312, 0, 192, 96, "quarry_rock")
    a += block(0, 96, 96, 480, "quarry_rock")
    a += block(0, 768, 96, 736, "quarry_rock")
    a += block(1408, 96, 96, 1408, "quarry_rock")
    a += block(96, 1408, 1312, 96, "quarry_rock")
    # Outcrops of the face, so the rim is no straight wall.
    a += block(96, 96, 160, 128, "quarry_rock")
    a += block(1248, 1248, 160, 160, "quarry_rock")
    a += block(1344, 608, 64, 224, "quarry_rock")
    a += block(96, 1216, 96, 192, "quarry_rock")
    a += block(608, 96, 192, 64, "quarry_rock")
    # Her ways out: blocked for the players only.
    a += held(1120, 0, 192, 96)
    a += held(0, 576, 96, 192)
    # Heaps of crushed stone, for cover.
    for (cx, cy) in [(400, 432), (1104, 400), (336, 1008), (1136, 1040)]:
        a.append(prop("quarry_heap", cx, cy))
        a += block(cx - 48, cy - 48, 96, 96, hollow=False)
    # The conveyor overhead, an excavator left where it stopped, the site hut.
    a += [prop("quarry_conveyor", 520, 680, angle=-6)]
    a.append(prop("quarry_excavator", 592, 1088))
    a += block(512, 1056, 64, 64, hollow=False)
    a.append(prop("quarry_hut", 1024, 1248))
    a += block(1056, 1248, 160, 96)
    # Her nest at the top of the pit: webs and what is left of the last squad sent after her.
    a += [prop("quarry_web", 720, 260), prop("quarry_web", 900, 340, angle=40), prop("quarry_web", 540, 330, angle=15),
          prop("quarry_web", 1240, 220, angle=60)]
    a += [prop("corps", 640, 400, angle=120), prop("corps", 860, 230, angle=30), prop("corps", 1010, 520, angle=250),
          prop("corps", 460, 600, angle=300)]
    a += [prop("red_barrel", 300, 700), prop("red_barrel", 1260, 760), prop("red_barrel", 820, 900)]
    # The crate and two turret pads near where the soldiers come in.
    a += [prop("o_market", 752, 1120), prop("turret_zone", 560, 1290), prop("turret_zone", 944, 1290)]
    # The players and the mate before the controller, whose kit only reaches those there already.
    a += [prop("solo", 752, 1260), prop("gen_bots_or_friend", 700, 1290), prop("mission_logic10", 0, 0)]
    a += [prop("spiderboss", 752, 250), prop("exit4spiderboss", 1216, -300), prop("exit4spiderboss", -300, 672)]
    room("solo_lvl10a",
         "The quarry pit, the mother spider's nest: she comes down on the soldiers among the heaps and webs; beaten, she runs up the haul ramp for the highway, or out by the west cut.",
         a, QUARRY_GROUND, "spr_ground_quarry")


# ---------------------------------------------------------------- the highway

def lvl10b():
    """The chase: the road picture scrolls under the pickup, held between the crash barriers and
    kept in the lower part of the view; she waits ahead on the road, spits her venom down it and
    fires at the pickup; beaten, she climbs off the road ahead and the pickup rolls to a stop."""
    a = [{"type": "scroll_gestion_screen2"}, prop("cam_p1", 752, 423)]
    a += [{"types": ["unit_wall", "o_noway"], "x": 96, "y": -64, "scale_x": 3, "scale_y": 36},
          {"types": ["unit_wall", "o_noway"], "x": 1312, "y": -64, "scale_x": 3, "scale_y": 36},
          {"types": ["unit_wall", "o_noway"], "x": 192, "y": 192, "scale_x": 35, "scale_y": 1},
          {"types": ["unit_wall", "o_noway"], "x": 192, "y": 704, "scale_x": 35, "scale_y": 1}]
    a += [prop("car_player2", 752, 520), prop("spiderboss3", 752, 200)]
    a += [prop("cre_obj_scroll2", 250, -60), prop("scroll_end", 0, 1040, scale_x=47), prop("mission_logic10", 0, 0)]
    data = {"note": "The motorway by day: the pickup chases the wounded mother spider north. She keeps ahead of it on the road, "
                    "spits her venom down the lanes and fires at the pickup; beaten, she climbs off the road and the pickup rolls to a stop.",
            "width": SIZE, "height": 1056,
            "view": {"width": 1504, "height": 846, "follow": "cam_p1", "border_x": 10000, "border_y": 10000, "clamp": True},
            "background": [58, 74, 38], "background_image": "spr_highway", "actors": a}
    write("solo_lvl10b", data)


# ---------------------------------------------------------------- the railway and the tunnels

def cine10C():
    a = []
    a.append(prop("tunnel_portal", 496, 0))
    for y in (300, 556, 812, 1068, 1324):
        a.append(prop("tunnel_rails_v", 704, y))
    # The woods close in on both sides of the line.
    for (x, y) in [(560, 380), (600, 560), (540, 760), (590, 1100), (930, 400), (900, 620), (960, 800), (920, 1180),
                   (180, 360), (340, 520), (120, 700), (380, 860), (220, 1020), (1340, 380), (1180, 540), (1400, 760),
                   (1150, 880), (1300, 1100), (200, 1320), (1360, 1360), (420, 1180)]:
        a.append(prop("o_tree", x, y))
    for (x, y, r) in [(752, 1200, 90), (745, 1010, 80), (760, 820, 100), (748, 620, 90), (752, 420, 85), (750, 340, 90)]:
        a.append(prop("hunt_slime", x, y, angle=r))
    a += [prop("parked_truck", 1010, 960, angle=20), prop("corps", 640, 1000, angle=60)]
    a += [prop("soldier_ash", 720, 560, angle=90), prop("soldier_rust", 800, 590, angle=100)]
    a += [{"type": "textbox10", "code": "page_15"}]
    room("solo_cine10C",
         "A railway cutting through the woods: the wounded spider's green trail runs up the rails into the old tunnel's mouth. The soldiers leave the pickup and follow on foot.",
         a, [36, 48, 26], "spr_ground_forest", follow="cam_cine")


def station(a, dead):
    """The dead station at the top of the tunnels: two platforms and the rails between them, its
    pillars and lamps, her webs. She lies on the rails in its middle, alive or burst."""
    a.append(prop("tunnel_platform", 160, 96))
    a.append(prop("tunnel_platform", 672, 96))
    a.append(prop("tunnel_platform", 1184, 96, scale_x=0.3125))
    for x in (160, 672, 1184):
        a.append(prop("tunnel_platform", x, 416, scale_y=-1, **({"scale_x": 0.3125} if x == 1184 else {})))
    for x in (160, 416, 672, 928, 1184):
        a.append(prop("tunnel_rails_h", x, 208))
    for x in (368, 624, 880, 1136):
        for y in (176, 336):
            a.append(prop("tunnel_pillar", x, y))
            a += block(x - 16, y - 16, 32, 32, hollow=False)
    a += [prop("tunnel_lamp", 250, 130), prop("tunnel_lamp", 1250, 370), prop("tunnel_lamp", 760, 380)]
    a += [prop("quarry_web", 520, 250, angle=20), prop("quarry_web", 1000, 230, angle=70), prop("quarry_web", 760, 150)]
    for (x, y, r) in [(640, 280, 10), (560, 330, 40), (880, 300, 170)]:
        a.append(prop("hunt_slime", x, y, angle=r))
    if dead:
        a.append(prop("hunt_remains", 752, 256, angle=130))
    return a


def tunnel_rock(a):
    """Everything between the tunnels is rock: the entry from the south, the cross tunnel, its two
    branches up to the station and the narrow service passage between them."""
    for (x, y, w, h) in [(0, 0, 1504, 96), (0, 96, 160, 320), (0, 416, 224, 1088), (1344, 96, 160, 320),
                         (1280, 416, 224, 1088), (416, 416, 288, 448), (800, 416, 288, 448), (224, 1120, 448, 384),
                         (864, 1120, 416, 384), (672, 1472, 192, 32)]:
        a += block(x, y, w, h, "tunnel_rock")
    return a


def lvl10c():
    a = []
    tunnel_rock(a)
    # The rails: in from the portal, along the cross tunnel, up both branches.
    for y in (1120, 1376):
        a.append(prop("tunnel_rails_v", 720, y))
    for x in (224, 480, 736, 992):
        a.append(prop("tunnel_rails_h", x, 944))
    for y in (416, 672):
        a.append(prop("tunnel_rails_v", 272, y))
        a.append(prop("tunnel_rails_v", 1136, y))
    station(a, dead=False)
    # Her trail from the entry up the west branch to the station.
    for (x, y, r) in [(768, 1330, 90), (760, 1150, 80), (700, 1000, 170), (520, 990, 180), (330, 960, 120), (320, 760, 90),
                      (316, 560, 95), (360, 420, 60)]:
        a.append(prop("hunt_slime", x, y, angle=r))
    # The cross tunnel: a wagon left on the rails for cover, lamps, drums.
    a.append(prop("tunnel_wagon", 1060, 992))
    a += block(928, 960, 256, 64, hollow=False)
    a += [prop("tunnel_lamp", 520, 900), prop("tunnel_lamp", 1200, 1080), prop("tunnel_lamp", 770, 1240),
          prop("tunnel_lamp", 300, 620), prop("tunnel_lamp", 1170, 560)]
    a += [prop("red_barrel", 420, 1080), prop("red_barrel", 1240, 900), prop("red_barrel", 300, 880)]
    a += [prop("corps", 1180, 700, angle=80), prop("corps", 600, 1060, angle=190)]
    a += [prop("o_market", 560, 920), prop("turret_zone", 860, 1072)]
    a += [prop("solo", 768, 1360), prop("gen_bots_or_friend", 720, 1400), prop("mission_logic10", 0, 0)]
    a.append(prop("bossdie", 752, 256))
    # Underground the dark closes in while a wave is fought and lifts between waves, round the
    # soldiers' lights.
    a.append(prop("o_light_engine_final", 0, 0))
    room("solo_lvl10c",
         "The old railway tunnels under the hills: in from the portal, along the cross tunnel and up either branch to a dead station, where the mother spider lies dying on the rails, swollen with eggs.",
         a, TUNNEL_GROUND, "spr_ground_tunnel")


def cine10D():
    a = []
    tunnel_rock(a)
    for x in (224, 480, 736, 992):
        a.append(prop("tunnel_rails_h", x, 944))
    for y in (416, 672):
        a.append(prop("tunnel_rails_v", 272, y))
        a.append(prop("tunnel_rails_v", 1136, y))
    station(a, dead=True)
    a += [prop("soldier_ash", 700, 370, angle=80), prop("soldier_rust", 820, 380, angle=100)]
    a += [{"type": "textbox10", "code": "page_19"}]
    room("solo_cine10D",
         "The dead station, the mother spider burst open on the rails between the platforms; the two soldiers, the radio, the morning to come.",
         a, TUNNEL_GROUND, "spr_ground_tunnel", follow="cam_cine")


# ---------------------------------------------------------------- cards and credits

def pres10():
    write("solo_pres10", {
        "note": "EPISODE XI opens: its presentation and title card, then a tap goes on into the story.",
        "width": 1280, "height": 720, "view": {"width": 1280, "height": 720}, "background": [0, 0, 0],
        "actors": [prop("o_pres10txt", 640, 200), prop("o_tilepis10", 640, 470), {"type": "story_wantcontinue"},
                   {"type": "fadeoutlong"}]})


def credit10():
    write("solo_credit10", {
        "note": "The story's true end: the credits roll while the end theme plays on from the soldiers' last scene; then the main menu.",
        "width": 1280, "height": 720, "view": {"width": 1280, "height": 720}, "background": [8, 10, 12],
        "actors": [{"type": "deco_backdrop", "x": 0, "y": 0, "scale_x": 2, "scale_y": 2}, {"type": "credit_txtendvrai"}]})


def routes():
    paths = {
        "spawner_route_solo_lvl10a": {
            "note": "Down the haul ramp and round the pit inside its rim: the Infected come in from every side of the quarry.",
            "points": [[1216, 40], [1216, 150], [1350, 160], [1350, 560], [1300, 880], [1350, 1180], [1180, 1370], [760, 1360],
                       [260, 1360], [150, 1140], [150, 672], [40, 672], [150, 672], [150, 300], [320, 250], [700, 190],
                       [1216, 150]]},
        "spawner_route_solo_lvl10c": {
            "note": "Through the tunnels: along the station, down the east branch, the cross tunnel and up the west branch.",
            "points": [[300, 260], [1200, 260], [1184, 640], [1184, 1060], [320, 1060], [320, 640], [300, 260]]},
    }
    path = os.path.join(ROOT, "paths", "hunt.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(paths, f, indent=2)
        f.write("\n")
    print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    pres10()
    cine10A()
    lvl10a()
    cine10B()
    lvl10b()
    cine10C()
    lvl10c()
    cine10D()
    credit10()
    routes()
