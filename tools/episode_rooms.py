#!/usr/bin/env python3
"""Lays out the rooms of EPISODES IV to VII (the dead army base, the supermarket, the night road)
and writes them to data/rooms/, with the Infected's spawner routes in data/paths/base.json and
the rooms' places in data/rooms/order.json (after EPISODE III's last room).

Every room of a place is built from the same layout, so the base of the first scene is the base
the players fight in and come back to. A solid thing is its picture and, under it, the blocks
that stop the units (`wall`, which the Infected step round and turrets cannot see through;
`o_noway`, `bullet_wall` and `throw_wall`; `unit_wall`, which the players slide along).

Change this script, not the files:  python3 tools/episode_rooms.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data")
CELL = 32
SIZE = 1504  # 47 cells

# The scenes keep the view inside the room: a speaker near its edge is seen a little off the middle
# rather than over the room's bare ground beyond it.
CINE_VIEW = {"width": 1280, "height": 720, "follow": "cam_cine", "border_x": 10000, "border_y": 10000, "clamp": True}
LEVEL_VIEW = {"width": 1280, "height": 720, "follow": "cam_p1", "border_x": 10000, "border_y": 10000, "clamp": True}


def a(type_, x=None, y=None, **kw):
    d = {"type": type_}
    if x is not None:
        d["x"], d["y"] = x, y
    d.update(kw)
    return d


def run(x, y, cols, rows, with_hedge=True):
    """A solid run of cells from its top-left corner."""
    out = []
    if with_hedge:
        out.append({"type": "wall", "x": x, "y": y, "repeat": [cols, rows], "step": [CELL, CELL]})
    out.append({"types": ["o_noway", "bullet_wall", "throw_wall"], "x": x, "y": y, "scale_x": cols, "scale_y": rows})
    out.append({"type": "unit_wall", "x": x, "y": y, "repeat": [cols, rows], "step": [CELL, CELL]})
    return out


def low(x, y, cols, rows):
    """What stands low: the players go round it, the Infected climb over it, shots fly over it."""
    return [{"types": ["o_noway", "throw_wall"], "x": x, "y": y, "scale_x": cols, "scale_y": rows},
            {"type": "unit_wall", "x": x, "y": y, "repeat": [cols, rows], "step": [CELL, CELL]}]


def block(x, y, cols, rows):
    """A solid block: its outline of cells (nothing gets inside it anyway)."""
    if cols <= 2 or rows <= 2:
        return run(x, y, cols, rows)
    out = run(x, y, cols, 1) + run(x, y + (rows - 1) * CELL, cols, 1)
    out += run(x, y + CELL, 1, rows - 2) + run(x + (cols - 1) * CELL, y + CELL, 1, rows - 2)
    return out


def border(gap_top=None, gap_bottom=None, gap_right=None):
    """The room's edge; a gap (from, to along the edge) leaves the hedge out there, so a gate or a
    breach shows, but still holds the players."""
    out = []
    n = SIZE // CELL
    for y, gap in ((0, gap_top), (SIZE - CELL, gap_bottom)):
        if gap:
            g0, g1 = gap[0] // CELL, gap[1] // CELL
            out.append({"type": "wall", "x": 0, "y": y, "repeat": [g0, 1], "step": [CELL, CELL]})
            out.append({"type": "wall", "x": g1 * CELL, "y": y, "repeat": [n - g1, 1], "step": [CELL, CELL]})
            out += run(0, y, n, 1, with_hedge=False)
        else:
            out += run(0, y, n, 1)
    out += run(0, CELL, 1, n - 2)
    if gap_right:
        g0, g1 = gap_right[0] // CELL, gap_right[1] // CELL
        out.append({"type": "wall", "x": SIZE - CELL, "y": CELL, "repeat": [1, g0 - 1], "step": [CELL, CELL]})
        out.append({"type": "wall", "x": SIZE - CELL, "y": g1 * CELL, "repeat": [1, n - 1 - g1], "step": [CELL, CELL]})
        out += run(SIZE - CELL, CELL, 1, n - 2, with_hedge=False)
    else:
        out += run(SIZE - CELL, CELL, 1, n - 2)
    return out


def room(note, background, bg_colour, view, actors, width=SIZE, height=SIZE):
    return {"note": note, "width": width, "height": height, "view": view, "background": bg_colour,
            "background_image": background, "actors": actors}


def card_room(note, actors):
    return {"note": note, "width": 1280, "height": 720, "view": {"width": 1280, "height": 720}, "background": [0, 0, 0], "actors": actors}


# ---------------------------------------------------------------- the army base

TANK = (752, 1150)        # the armoured car the story calls the tank
BUNKER = (1216, 1008)     # the shelter's top-left corner (192 x 160)


def base_layout(level, gap_top=None, torn_east=False):
    """The dead base: its concrete wall all round with the gate at the bottom, two hangars at the
    top with an open yard between them, tents on the left, containers on the right, the tank in
    the middle of the lower yard, the shelter and a watchtower at the bottom right."""
    L = []
    # the concrete wall over the room's edge; the gate
    L += [a("base_wall", 0, 0, scale_x=47), a("base_wall", 0, SIZE - CELL, scale_x=21), a("base_wall", 832, SIZE - CELL, scale_x=21),
          a("base_wall", 0, CELL, scale_y=45)]
    if torn_east:
        L += [a("base_wall", SIZE - CELL, CELL, scale_y=17), a("base_wall", SIZE - CELL, 800, scale_y=22), a("base_breach", SIZE - 48, 576)]
    else:
        L += [a("base_wall", SIZE - CELL, CELL, scale_y=45)]
    L += [a("base_gate", 672, SIZE - 48)]
    L += border(gap_top=gap_top, gap_bottom=(672, 832), gap_right=(576, 800) if torn_east else None)
    # hangars
    L += [a("base_hangar", 64, 96), a("base_hangar", 1056, 96)]
    if level:
        L += block(64, 96, 12, 8) + block(1056, 96, 12, 8)
    # tents, crates and containers
    L += [a("base_tent", 160, 608), a("base_tent", 160, 800), a("base_crates", 160, 960)]
    L += [a("base_container", 1328, 640), a("base_container_b", 1392, 640), a("base_crates", 1370, 860)]
    if level:
        L += block(80, 544, 5, 4) + block(80, 736, 5, 4) + run(1296, 576, 4, 4)
    # the lower yard: the tank between its sandbags, the helipad, the shelter and the tower
    L += [a("base_helipad", 900, 420), a("base_blood", 620, 700), a("base_blood", 1000, 1250, angle=140), a("base_blood", 300, 1200, angle=60)]
    L += [a("car_army", TANK[0], TANK[1], angle=90), a("town_sandbags", TANK[0] - 150, TANK[1], angle=90),
          a("town_sandbags", TANK[0] + 150, TANK[1], angle=90)]
    L += [a("base_bunker", BUNKER[0], BUNKER[1]), a("base_tower", 1380, 1360), a("base_tower", 124, 1360)]
    L += [a("base_jeep_wreck", 480, 980, angle=30)]
    if level:
        # what stands low (the tank, sandbags, the wreck) stops the players; the Infected climb over
        L += low(720, 1088, 2, 4) + low(TANK[0] - 160, TANK[1] - 80, 1, 5) + low(TANK[0] + 128, TANK[1] - 80, 1, 5) + low(448, 960, 2, 2)
        L += block(BUNKER[0] + 32, BUNKER[1] + 16, 4, 4) + run(1348, 1328, 2, 2) + run(92, 1328, 2, 2)
    L += [a("base_floodlight", 460, 520), a("base_floodlight", 1040, 520), a("base_floodlight", 460, 1280), a("base_floodlight", 1040, 1280)]
    L += [a("corps", 600, 760, angle=40), a("corps", 980, 640, angle=200), a("corps", 350, 1120, angle=300), a("corps", 1150, 880, angle=110),
          a("corps", 860, 1330, angle=250), a("corps", 240, 470, angle=15)]
    return L


def level_common(market, pads):
    return [a("o_market", *market)] + [a("turret_zone", *p) for p in pads] + [a("music_logic"), a("no_zik"), a("o_help")]


def the_base_rooms():
    R = {}
    R["solo_cine3A"] = room(
        "The dead base: the gates open, blood on every wall, no one left. The family and the friends stand by the one tank still whole.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False) + [
            a("civil_alison", 610, 1000, angle=20), a("civil_amy", 650, 1040, angle=40), a("civil_stan", 690, 960, angle=300),
            a("civil_jhonn", 820, 1020, angle=200), a("civil_phil", 880, 1080, angle=160), a("civil_alan", 760, 980, angle=250),
            a("textbox3")])
    R["solo_lvl3A"] = room(
        "The tank yard: the Infected come out of every corner of the dead base at the friends holding the tank while Phil works on its radio.",
        "spr_ground_concrete", [96, 96, 90], LEVEL_VIEW,
        base_layout(True) + [
            a("red_barrel", 560, 560), a("red_barrel", 590, 590), a("red_barrel", 1120, 1000), a("red_barrel", 400, 760),
            a("solo", 752, 1320), a("gen_bots_or_friend", 690, 1340), a("mission_logic3")]
        + level_common((560, 1320), [(600, 1000), (904, 1000)]))
    R["solo_cine3B"] = room(
        "The tank yard after the fight, the Infected down all round it: the radio is dead, and the ground begins to shake.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False) + [
            a("corps", 700, 900, angle=80), a("corps", 820, 880, angle=190), a("corps", 560, 1060, angle=20),
            a("civil_alan", 700, 1020, angle=330), a("civil_jhonn", 800, 1000, angle=210), a("civil_phil", 760, 1070, angle=90),
            a("civil_stan", 640, 1100, angle=20), a("civil_alison", 880, 1100, angle=160),
            a("textbox3", code="page_9")])
    # The spider comes out between the hangars and flees back up through the broken wall; John,
    # struck down, crawls to the tank past the rubble of the yard and dies beside it.
    rubble = [(656, 896), (832, 960), (720, 760), (560, 1000), (912, 800)]
    debris = []
    for (x, y) in rubble:
        debris += [a("base_rubble", x + 32, y + 32), {"type": "debris_wall", "x": x, "y": y, "repeat": [2, 2], "step": [CELL, CELL]}]
    R["solo_lvl3B"] = room(
        "The monster of the hangars: a giant spider bursts out between them and comes for the friends at the tank; beaten, it strikes John down and flees through the broken wall, and John crawls to the tank to die.",
        "spr_ground_concrete", [96, 96, 90], LEVEL_VIEW,
        [a("solo", 752, 1320), a("gen_bots_or_friend", 690, 1340), a("mission_logic3")]
        + base_layout(True, gap_top=(672, 864)) + debris + [
            a("base_rubble", 640, 40), a("base_rubble", 880, 40),
            # he crawls round the tank and its sandbags too
            {"type": "debris_wall", "x": 720, "y": 1088, "repeat": [2, 4], "step": [CELL, CELL]},
            {"type": "debris_wall", "x": TANK[0] - 160, "y": TANK[1] - 80, "repeat": [1, 5], "step": [CELL, CELL]},
            {"type": "debris_wall", "x": TANK[0] + 128, "y": TANK[1] - 80, "repeat": [1, 5], "step": [CELL, CELL]},
            a("tankbase", TANK[0], TANK[1]), a("zone_ofdeath", TANK[0], TANK[1] - 112),
            a("spiderboss", 752, 260), a("exit4spiderboss", 752, -400),
            a("red_barrel", 560, 560), a("red_barrel", 1000, 560), a("red_barrel", 1030, 590),
            a("o_market", 560, 1320)] + [a("turret_zone", 600, 1250), a("turret_zone", 904, 1250)])
    R["solo_cine3C"] = room(
        "Beside the tank, where John has crawled: the spider is dead, and John is dying in his brother's arms.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False) + [
            a("jhonn", TANK[0], TANK[1] - 112), a("pointcam", TANK[0], TANK[1] - 100),
            a("civil_alan", TANK[0] - 50, TANK[1] - 130, angle=330), a("civil_phil", TANK[0] + 70, TANK[1] - 170, angle=220),
            a("civil_stan", TANK[0] - 150, TANK[1] - 220, angle=320), a("civil_alison", TANK[0] - 100, TANK[1] - 250, angle=300),
            a("textbox3", code="page_16")])
    # EPISODE VI: the base under attack, its alarm sounding.
    R["solo_cine5A"] = room(
        "The base, the same hour: the alarm howls and its red lights turn, the Infected are through the east fence; Stan, Alison and Amy at the shelter.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False, torn_east=True) + alarm_lamps() + [
            a("civil_stan", 1240, 960, angle=0), a("civil_alison", 1180, 1000, angle=20), a("civil_amy", 1200, 1060, angle=60),
            a("alarm_flash"), a("textbox5")])
    R["solo_lvl5A"] = room(
        "The east fence: the Infected pour through the torn wire under the alarm; Stan and Alison hold the shelter where Amy hides.",
        "spr_ground_concrete", [96, 96, 90], LEVEL_VIEW,
        base_layout(True, torn_east=True) + alarm_lamps() + [
            a("solo", 1250, 960), a("gen_bots_or_friend", 1190, 980), a("mission_logic5"),
            # They are still at the torn fence when the room opens: the nearest has some 400 px to
            # cover, so the players see them coming before the first bite.
            a("zomb", 1400, 560), a("zomb", 1300, 380), a("zomb", 1380, 470), a("zomb", 1300, 480), a("zomb", 1440, 540),
            a("zomb", 1340, 420), a("runner", 1420, 500), a("runner", 1420, 440), a("zomdog", 1440, 470),
            a("red_barrel", 1150, 760), a("red_barrel", 1180, 790), a("alarm_flash")]
        + level_common((1100, 1200), [(1000, 900), (1100, 700)]))
    R["solo_cine5B"] = room(
        "By the shelter between two attacks, the alarm still calling: more of them at the north gate.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False, torn_east=True) + alarm_lamps() + [
            a("corps", 1150, 900, angle=30), a("corps", 1300, 860, angle=200), a("corps", 1060, 960, angle=120),
            a("civil_stan", 1220, 940, angle=90), a("civil_alison", 1160, 990, angle=30), a("civil_amy", 1200, 1060, angle=80),
            a("alarm_flash"), a("textbox5", code="page_11")])
    R["solo_lvl5B"] = room(
        "The north side of the base: drawn by the alarm, the Infected come over the broken wall between the hangars and out of them.",
        "spr_ground_concrete", [96, 96, 90], LEVEL_VIEW,
        base_layout(True, gap_top=(672, 864), torn_east=True) + alarm_lamps() + [
            a("base_rubble", 640, 40), a("base_rubble", 880, 40),
            a("solo", 1250, 960), a("gen_bots_or_friend", 1190, 980), a("mission_logic5"),
            a("red_barrel", 700, 560), a("red_barrel", 800, 560), a("red_barrel", 750, 600), a("alarm_flash")]
        + level_common((1100, 1200), [(640, 700), (864, 700)]))
    R["solo_cine5C"] = room(
        "Quiet at last: the base held. At the shelter's door, Stan, soaked in blood, will not let Alison look.",
        "spr_ground_concrete", [96, 96, 90], CINE_VIEW,
        base_layout(False, torn_east=True) + [
            a("corps", 1150, 1250, angle=30), a("corps", 1400, 1260, angle=200), a("corps", 1100, 1120, angle=120), a("corps", 1250, 1330, angle=300),
            a("base_blood", 1310, 1215, angle=90),
            a("civil_stan", 1320, 1200, angle=120), a("civil_alison", 1250, 1180, angle=330),
            a("textbox5", code="page_16")])
    # EPISODE VII's end: back at the base, at the gate Stan held.
    R["solo_cine6C"] = room(
        "Back at the base at nightfall: Stan held it until they came. He lies at the shelter's door, dying, with Alison and Amy beside him.",
        "spr_ground_concrete", [60, 60, 64], CINE_VIEW,
        base_layout(False, torn_east=True) + [
            a("corps", 1150, 1280, angle=30), a("corps", 1420, 1300, angle=200), a("corps", 1080, 1230, angle=120),
            a("base_blood", 1310, 1205, angle=90), a("stanley", 1310, 1200), a("pointcam", 1310, 1190),
            a("civil_alison", 1240, 1200, angle=340), a("civil_amy", 1385, 1205, angle=200),
            a("civil_alan", 1250, 1115, angle=300), a("civil_phil", 1170, 1090, angle=330),
            a("parked_truck", 1000, 1190, angle=20),
            a("textbox6", code="page_16"), a("o_light_engine_final")])
    return R


def alarm_lamps():
    return [a("base_alarm", x, y) for (x, y) in ((470, 380), (1040, 380), (600, 1400), (904, 1400), (1180, 880), (300, 680))]


# ---------------------------------------------------------------- the supermarket

SHOP = (432, 64)  # the roof's top-left corner (640 x 320)
DOORS = (752, 400)


def car_park(level):
    """The supermarket's car park: the shop at the top, its doors facing the lot, a hedge all round,
    cars and trolleys left where they stood, the friends' truck by the road."""
    L = [a("shop_roof", *SHOP), a("shop_doors", 672, 368)]
    L += border()
    if level:
        L += block(SHOP[0], SHOP[1], 20, 10)
    cars = [(300, 700, 0), (300, 900, 180), (560, 760, 90), (950, 700, 270), (1200, 880, 180), (1200, 640, 0), (420, 1150, 90), (1080, 1150, 270)]
    L += [a("carkeuf", x, y, angle=r) for (x, y, r) in cars]
    if level:  # a parked car (96 x 48) is a block the units go round
        L += [r for (x, y, ang) in cars for r in (low(x - 48, y - 16, 3, 1) if ang in (0, 180) else low(x - 16, y - 48, 1, 3))]
    L += [a("shop_trolley", x, y, angle=r) for (x, y, r) in ((700, 560, 30), (860, 600, 200), (640, 980, 120), (1000, 1020, 300))]
    L += [a("corps", x, y, angle=r) for (x, y, r) in ((690, 470, 20), (820, 500, 230), (400, 560, 100), (1100, 520, 300), (760, 900, 60))]
    L += [a("base_blood", 760, 470), a("base_blood", 420, 820, angle=90)]
    L += [a("town_streetlight", x, y) for (x, y) in ((200, 480), (1300, 480), (200, 1240), (1300, 1240))]
    return L


def shop_inside(level):
    """Inside the supermarket: the doors and checkouts at the bottom, aisles of shelves up to the
    freezers along the back wall."""
    L = [a("shop_floor", 32, 32, repeat=[12, 12], step=[128, 128])]
    L += [a("shop_wall", 0, 0, scale_x=47), a("shop_wall", 0, SIZE - CELL, scale_x=20), a("shop_wall", 864, SIZE - CELL, scale_x=20),
          a("shop_wall", 0, CELL, scale_y=45), a("shop_wall", SIZE - CELL, CELL, scale_y=45), a("shop_doors", 672, SIZE - 40)]
    L += border(gap_bottom=(640, 864))
    L += [a("shop_freezer", 352 + i * 272, 112) for i in range(4)]
    if level:
        L += [r for i in range(4) for r in run(256 + i * 272, 80, 6, 2)]
    shelves = []
    for col, x in enumerate((320, 608, 896, 1184)):
        for row, y in enumerate((360, 620, 880)):
            shelves.append((x, y, "shop_shelf" if (col + row) % 2 == 0 else "shop_shelf_b"))
    L += [a(kind, x, y) for (x, y, kind) in shelves]
    if level:
        L += [r for (x, y, _) in shelves for r in run(x - 96, y - 16, 6, 1)]
    L += [a("shop_checkout", x, 1180) for x in (400, 620, 880, 1100)]
    if level:
        L += [r for x in (400, 620, 880, 1100) for r in low(x - 48, 1168, 3, 1)]
    L += [a("shop_trolley", 500, 1300, angle=10), a("shop_trolley", 980, 1280, angle=160), a("shop_trolley", 740, 760, angle=80)]
    L += [a("corps", x, y, angle=r) for (x, y, r) in ((740, 1300, 30), (560, 1000, 200), (1000, 480, 120), (300, 1060, 300))]
    L += [a("base_blood", 740, 1330), a("base_blood", 600, 500, angle=45)]
    return L


def the_shop_rooms():
    R = {}
    R["solo_cine4A"] = room(
        "The supermarket's car park, four days after John's death: the only shop for miles, its doors chained, the Infected all over the lot.",
        "spr_ground_carpark", [40, 40, 44], CINE_VIEW,
        car_park(False) + [
            a("parked_truck", 860, 1120, angle=350), a("civil_alan", 760, 1090, angle=90), a("civil_phil", 700, 1130, angle=70),
            a("pointcam", DOORS[0], DOORS[1] + 40), a("textbox4")])
    R["solo_lvl4A"] = room(
        "The car park: clear the Infected from the shop's entry and hold it; the marker at the doors shows where to go once it is quiet.",
        "spr_ground_carpark", [40, 40, 44], LEVEL_VIEW,
        car_park(True) + [
            a("parked_truck", 860, 1120, angle=350),
            a("zone_to_join", DOORS[0], DOORS[1] + 60),
            a("zomb", 640, 520), a("zomb", 700, 600), a("zomb", 860, 560), a("zomb", 1000, 640), a("zomb", 420, 640),
            a("red_barrel", 500, 1000), a("red_barrel", 1000, 800), a("red_barrel", 1030, 830),
            a("solo", 752, 1240), a("gen_bots_or_friend", 690, 1260), a("mission_logic4")]
        + level_common((560, 1250), [(600, 1080), (904, 1080)]))
    R["solo_cine4B"] = room(
        "Inside the doors, the last of them down: the shelves still hold tins, water and medicine.",
        "shop_floor", [180, 176, 164], CINE_VIEW,
        shop_inside(False) + [
            a("corps", 700, 1050, angle=80), a("corps", 820, 1020, angle=250),
            a("civil_alan", 720, 1110, angle=90), a("civil_phil", 800, 1130, angle=120),
            a("textbox4", code="page_11")])
    # Three search spots at the ends of the aisles: one between each wave.
    R["solo_lvl4B"] = room(
        "The aisles: Alan fills the bags at three places between the waves while the Infected come in through the doors.",
        "shop_floor", [180, 176, 164], LEVEL_VIEW,
        shop_inside(True) + [
            a("search_cursor", 464, 750), a("search_cursor", 1040, 490), a("search_cursor", 752, 250),
            a("red_barrel", 1300, 1060), a("red_barrel", 200, 1060),
            a("solo", 752, 1320), a("gen_bots_or_friend", 690, 1340), a("mission_logic4")]
        + level_common((240, 1340), [(500, 1080), (1000, 1080)]))
    R["solo_cine4C"] = room(
        "At the checkouts with the bags full: a first good day, until the walkie-talkie crackles.",
        "shop_floor", [180, 176, 164], CINE_VIEW,
        shop_inside(False) + [
            a("civil_alan", 720, 1110, angle=60), a("civil_phil", 800, 1125, angle=120),
            a("textbox4", code="page_16")])
    R["solo_cine6A"] = room(
        "The car park hours later, dead Infected everywhere: Alan and Phil, pinned at the shop, by their truck; the ground starts to shake.",
        "spr_ground_carpark", [40, 40, 44], CINE_VIEW,
        car_park(False) + [
            a("corps", x, y, angle=r) for (x, y, r) in ((640, 1150, 30), (900, 1120, 210), (700, 1050, 120), (560, 1260, 300), (980, 1300, 80))] + [
            a("parked_truck", 860, 1120, angle=350), a("civil_alan", 760, 1090, angle=100), a("civil_phil", 820, 1060, angle=120),
            a("textbox6")])
    return R


# ---------------------------------------------------------------- the night road

ROAD_W, ROAD_H = 1504, 1056
CHASE_VIEW = {"width": 1504, "height": 846, "follow": "cam_p1", "border_x": 10000, "border_y": 10000, "clamp": True}


def the_road_rooms():
    R = {}
    R["solo_cine6B"] = room(
        "On the old road in the truck: Phil drives, Alan at the turret behind the cab; then the truck pulls away up the road.",
        "spr_road", [23, 36, 15], CINE_VIEW,
        [a("scroll_gestion_screen2"),
         a("car_cine", 736, 620),
         a("civil_phil", 726, 430, angle=90), a("civil_alan", 736, 500, angle=90),
         a("textbox6", code="page_11"), a("o_light_engine_final")], width=ROAD_W, height=ROAD_H)
    # The whole width of the road is in view. The car keeps between the road's edges and between
    # the two bands across the road: the giant spider holds the top of the view, the drive boss its
    # row at the bottom.
    L = [a("scroll_gestion_screen2"), a("cam_p1", 752, 440),
         {"types": ["unit_wall", "o_noway"], "x": 96, "y": -64, "scale_x": 3, "scale_y": 36},
         {"types": ["unit_wall", "o_noway"], "x": 1312, "y": -64, "scale_x": 3, "scale_y": 36},
         {"types": ["unit_wall", "o_noway"], "x": 192, "y": 192, "scale_x": 35, "scale_y": 1},
         {"types": ["unit_wall", "o_noway"], "x": 192, "y": 640, "scale_x": 35, "scale_y": 1},
         a("car_player2", 752, 470),
         a("spiderboss2", 752, 980),
         a("cre_obj_scroll2", 250, -60),
         a("scroll_end", 0, ROAD_H - 16, scale_x=47),
         a("mission_logic6"),
         # Night falls on the chase: the road is dark but for the truck's headlights.
         a("o_light_engine_final")]
    R["solo_lvl6A"] = room(
        "The old road at nightfall: the truck races back to the base with the spiders after it. Beat the drive boss; the giant spider that comes down the road for it bursts into its brood, and the boss comes back for more.",
        "spr_road", [23, 36, 15], CHASE_VIEW, L, width=ROAD_W, height=ROAD_H)
    return R


# ---------------------------------------------------------------- cards

def cards(n, dead=None):
    """The presentation, the end and the closing rooms of an episode (index n), and its death card."""
    R = {}
    title = {3: "IV", 4: "V", 5: "VI", 6: "VII"}[n]
    R[f"solo_pres{n}"] = card_room(f"EPISODE {title} opens: its presentation and title card, then a tap goes on into the story.", [
        a(f"o_pres{n}_txt", 640, 200), a(f"o_tilepis{n}", 640, 470), a("story_wantcontinue"), a("fadeoutlong")])
    if dead:
        kind, card, note = dead
        R[kind] = card_room(note, [a("fadeoutlong"), a(card, 640, 360)] + ([a("sadmoment")] if n == 3 else [a("next_100")]))
    R[f"solo_end{n}"] = card_room(f"EPISODE {title} is done: its end card, and a tap goes on.", [a("o_tilteend", 640, 360), a("nxt_to_click")])
    R[f"solo_pres_end{n}"] = card_room(
        f"To be continued: the first play of EPISODE {title} opens the next episode; back to the episode menu.",
        [a("episode_unlocker"), a("o_presend_txt", 640, 360), a("story_in100")])
    return R


ORDER = [
    "solo_pres3", "solo_cine3A", "solo_lvl3A", "solo_cine3B", "solo_lvl3B", "solo_cine3C", "solo_dead3", "solo_end3", "solo_pres_end3",
    "solo_pres4", "solo_cine4A", "solo_lvl4A", "solo_cine4B", "solo_lvl4B", "solo_cine4C", "solo_end4", "solo_pres_end4",
    "solo_pres5", "solo_cine5A", "solo_lvl5A", "solo_cine5B", "solo_lvl5B", "solo_cine5C", "solo_end5", "solo_pres_end5",
    "solo_pres6", "solo_cine6A", "solo_cine6B", "solo_lvl6A", "solo_cine6C", "solo_dead6", "solo_end6", "solo_pres_end6",
]

ROUTES = {
    "spawner_route_solo_lvl3A": ("Round the yards of the base, in front of the hangars, tents and containers: the Infected come out of every corner of it.",
                                 [[480, 420], [1024, 420], [1240, 480], [1240, 1000], [1020, 1400], [480, 1400], [300, 1000], [300, 480], [480, 420]]),
    "spawner_route_solo_lvl3B": ("Along the hangars' doors and down both sides of the yard: the spider's brood and the Infected come from the north.",
                                 [[480, 420], [1024, 420], [1240, 700], [1024, 420], [480, 420], [300, 700], [480, 420]]),
    "spawner_route_solo_lvl4A": ("Round the car park among the cars: the Infected come from every side of the lot.",
                                 [[120, 480], [1380, 480], [1380, 1380], [120, 1380], [120, 480]]),
    "spawner_route_solo_lvl4B": ("Along the back of the shop by the freezers and down its sides: the Infected come out of the aisles and the store rooms.",
                                 [[120, 240], [1380, 240], [1380, 1000], [1380, 240], [120, 240], [120, 1000], [120, 240]]),
    "spawner_route_solo_lvl5A": ("Down the east side of the base, through the torn fence: the Infected pour in from there.",
                                 [[1400, 420], [1400, 900], [1200, 900], [1400, 420]]),
    "spawner_route_solo_lvl5B": ("Across the north of the base, between the hangars and down through the broken wall.",
                                 [[480, 420], [1024, 420], [752, 120], [480, 420]]),
}


def write_json(path, obj):
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(obj, indent=2, ensure_ascii=False) + "\n")


def write_room(name, r):
    # one actor a line, as the other rooms are written
    head = {k: v for k, v in r.items() if k != "actors"}
    text = "{\n" + "".join(f"  {json.dumps(k)}: {json.dumps(v)},\n" for k, v in head.items())
    text += '  "actors": [\n' + ",\n".join("    " + json.dumps(x) for x in r["actors"]) + "\n  ]\n}\n"
    with open(os.path.join(ROOT, "rooms", name + ".json"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    rooms = {}
    rooms.update(the_base_rooms())
    rooms.update(the_shop_rooms())
    rooms.update(the_road_rooms())
    rooms.update(cards(3, ("solo_dead3", "o_txt_jhondead", "John is dead: his death card, over the sad theme; when it ends the story goes on.")))
    rooms.update(cards(4))
    rooms.update(cards(5))
    rooms.update(cards(6, ("solo_dead6", "o_txt_standead", "Stan is dead: his death card, and the story goes on.")))
    assert sorted(rooms) == sorted(ORDER), set(rooms) ^ set(ORDER)
    for name, r in rooms.items():
        write_room(name, r)
    # the room order: the chain stands after EPISODE III's last room
    order_path = os.path.join(ROOT, "rooms", "order.json")
    order = json.load(open(order_path))
    names = [n for n in order["rooms"] if n not in ORDER]
    at = names.index("solo_pres_end2") + 1
    order["rooms"] = names[:at] + ORDER + names[at:]
    write_json(order_path, order)
    paths = {k: {"note": note, "points": pts} for k, (note, pts) in ROUTES.items()}
    write_json(os.path.join(ROOT, "paths", "base.json"), paths)


if __name__ == "__main__":
    main()
