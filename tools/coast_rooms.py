#!/usr/bin/env python3
"""Writes the rooms of the story's last three episodes (data/rooms/*.json) and their spawner routes
(data/paths/coast.json): the base in the storm, the coast road on foot, the generators' fence, the
harbour, the last stand on the dock, the end scene and the soldiers' epilogue, with the card rooms
between them. The room order is data/rooms/order.json, edited by hand.

Level rooms are 1504 x 1504: a border of blocks, and every building, container or rock that
stops the units stands on blocks of its own (wall for the Infected and the turrets' sight,
unit_wall and o_noway for the players and the mate, bullet_wall and throw_wall for what they
fire and throw). Scenes place their figures near the room's middle, where the camera looks.
Change this script, not the files:  python3 tools/coast_rooms.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from episode_rooms import base_layout, low  # noqa: E402  (the base of the episodes before)

ROOT = os.path.join(os.path.dirname(__file__), "..", "data")
CELL = 32
LEVEL = 1504


def block(x, y, nx, ny):
    """Blocks over nx x ny cells from the cell corner (x, y). The look comes from what stands there
    (a tent, a container, the sea, the room's edge), so even the Infected's blocks are unseen."""
    return [
        {"type": "wall", "x": x, "y": y, "repeat": [nx, ny], "step": [CELL, CELL], "code": "unseen"},
        {"types": ["o_noway", "bullet_wall", "throw_wall"], "x": x, "y": y, "scale_x": nx, "scale_y": ny},
        {"type": "unit_wall", "x": x, "y": y, "repeat": [nx, ny], "step": [CELL, CELL]},
    ]


def border(size=LEVEL):
    n = size // CELL
    return block(0, 0, n, 1) + block(0, size - CELL, n, 1) + block(0, CELL, 1, n - 2) + block(size - CELL, CELL, 1, n - 2)


def a(t, x=None, y=None, **kw):
    d = {"type": t}
    if x is not None:
        d["x"], d["y"] = x, y
    d.update(kw)
    return d


def level_view():
    return {"width": 1280, "height": 720, "follow": "cam_p1", "border_x": 10000, "border_y": 10000, "clamp": True}


def scene_view(follow="cam_cine", clamp=False):
    return {"width": 1280, "height": 720, "follow": follow, "border_x": 10000, "border_y": 10000, "clamp": clamp}


def room(name, note, actors, width=LEVEL, height=LEVEL, view=None, background=(0, 0, 0), image=None):
    r = {"note": note, "width": width, "height": height, "view": view or {"width": 1280, "height": 720},
         "background": list(background)}
    if image:
        r["background_image"] = image
    r["actors"] = actors
    ROOMS[name] = r


ROOMS = {}
PATHS = {}


def card_room(name, note, actors):
    room(name, note, actors, 1280, 720)


def fighters(x, y, controller, kit_first=True):
    """Player 1, the mate or player 2 beside it, then the level's controller, so a loadout reaches both."""
    return [a("solo", x, y), a("gen_bots_or_friend", x - 60, y + 40), a(controller)]


def level_end_actors():
    return [a("music_logic"), a("no_zik"), a("o_help")]


def level_common(market, pads):
    return [a("o_market", *market)] + [a("turret_zone", *p) for p in pads] + level_end_actors()


def sea(x0, y0, nx, ny):
    return [a("coast_sea", x0, y0, repeat=[nx, ny], step=[128, 128])]


# ---------------------------------------------------------------------------------------------
# EPISODE VIII: the base at night, the radio, the storm.

def the_base(level):
    """The dead base as EPISODES IV to VII left it, the east fence torn: its layout is theirs, so
    the yard where Stan died is the same one. Stan lies where he fell, against the gatepost."""
    return base_layout(level, torn_east=True) + [
        a("base_blood", 752, 1390, angle=90), a("stanley", 752, 1400)]


room("solo_pres7", "EPISODE VIII opens: its presentation and title card, then a tap goes on into the story.",
     [a("o_pres7_txt", 640, 200), a("o_tilepis7", 640, 470), a("story_wantcontinue"), a("fadeoutlong")], 1280, 720)

room("solo_cine7A",
     "The base at night, days after Stan's death: the east fence is down, the ammunition nearly gone. By the gate where Stan lies, Alan, Phil and Alison are at odds; a storm comes in from the sea, and the field radio on its crate begins to speak.",
     the_base(False) + [
         a("parked_truck", 560, 1250, angle=20), a("base_crates", 940, 1250), a("coast_radio", 940, 1242),
         a("civil_alan", 880, 1260, angle=150), a("civil_phil", 660, 1320, angle=10),
         a("civil_alison", 700, 1410, angle=60), a("civil_amy", 660, 1440, angle=90),
         a("textbox7")],
     view=scene_view(), background=(60, 60, 64), image="spr_ground_concrete")

room("solo_radio7", "The radio call, heard through the static: the field radio close up in the dark, the storm on the tent's window.",
     [a("text_boxradio")], 640, 360, view={"width": 640, "height": 360}, background=(12, 16, 12), image="spr_radio_night")

PATHS["spawner_route_solo_lvl7A"] = {
    "note": "In through the torn east fence below the containers and round the yards of the base: the Infected come out of the storm from every side.",
    "points": [[1440, 752], [1150, 752], [1150, 1300], [300, 1300], [300, 480], [1150, 480], [1150, 752], [1440, 752]]}

room("solo_lvl7A",
     "The night of the storm at the base: the yards between the hangars, tents and containers, in the dark and the rain under the lightning, held until the sky clears.",
     the_base(True) + [
         a("parked_truck", 560, 1250, angle=20)] + low(528, 1200, 2, 3) + [
         a("red_barrel", 560, 560), a("red_barrel", 590, 590), a("red_barrel", 1150, 760),
         *fighters(752, 1000, "mission_logic7")]
     + level_common((920, 1320), [(600, 1000), (904, 1000), (1100, 700)])
     # the night: dark through each wave, lifting a little between them; the storm's rain and
     # lightning over it all
     + [a("o_light_engine_final"), a("o_rain_gen_temp")],
     view=level_view(), background=(60, 60, 64), image="spr_ground_concrete")

room("solo_cine7B",
     "Late in the night the storm passes. The truck stands by the gate, loaded; Alan will not leave Alison behind, and she comes for Amy alone.",
     the_base(False) + [
         a("parked_truck", 470, 1210, angle=10), a("base_crates", 380, 1300),
         a("civil_phil", 450, 1330, angle=30), a("civil_alan", 590, 1310, angle=200),
         a("civil_alison", 690, 1380, angle=150), a("civil_amy", 530, 1250, angle=100),
         a("textbox7", code="page_11")],
     view=scene_view(), background=(60, 60, 64), image="spr_ground_concrete")

card_room("solo_end7", "EPISODE VIII is done: its end card, and a tap goes on.", [a("o_tilteend", 640, 360), a("nxt_to_click")])
card_room("solo_pres_end7", "To be continued: the first play of EPISODE VIII opens EPISODE IX; back to the episode menu.",
          [a("episode_unlocker"), a("o_presend_txt", 640, 360), a("story_in100")])

# ---------------------------------------------------------------------------------------------
# EPISODE IX: the coast road on foot, the fence, the end of the road.

def coast_edge(y_rocks=140):
    """The sea along the top of the room, breaking on the cliff's rocks."""
    acts = sea(0, -32, 12, 2)
    acts += [a("coast_foam", x, y_rocks - 24) for x in range(0, LEVEL, 128)]
    acts += [a("coast_rocks", x, y_rocks + (28 if (x // 128) % 2 else 0)) for x in range(64, LEVEL, 128)]
    return acts


def wrecks():
    return [a("town_wrecked_car", 420, 600, angle=70), a("carkeuf", 560, 700, angle=160), a("town_bus", 880, 640, angle=-20),
            a("carkeuf", 1160, 560, angle=30), a("town_wrecked_car", 1300, 700, angle=-60)]


room("solo_pres8", "EPISODE IX opens: its presentation and title card, then a tap goes on into the story.",
     [a("o_pres8_txt", 640, 200), a("o_tilepis8", 640, 470), a("story_wantcontinue"), a("fadeoutlong")], 1280, 720)

room("solo_cine8A",
     "The coast road at night, blocked by wrecks as far as the eye can see: the truck stops against them, and from here the group walks.",
     coast_edge() + [a("town_road_h", 0, 560)] + wrecks() + [
         a("car_army_nowap", 250, 820, angle=10),
         a("civil_alan", 640, 860, angle=60), a("civil_alison", 780, 880, angle=130), a("civil_amy", 820, 920, angle=120),
         a("civil_phil", 700, 980, angle=80),
         a("textbox8")],
     view=scene_view(), background=(60, 58, 48), image="spr_ground_dune")

PATHS["spawner_route_solo_lvl8A"] = {
    "note": "Along the coast road between the wrecks and back along the dunes: the Infected come out of the cars and up from the beach.",
    "points": [[96, 400], [1408, 400], [1408, 1400], [96, 1400], [96, 400]]}

room("solo_lvl8A",
     "The coast road on foot: wrecks across the asphalt and a relay station of the military fence by the road, whose generators nothing can bring down; the Infected that come out of the cars end the level when the last falls.",
     border() + coast_edge() + block(0, 96, 47, 4) + [a("town_road_h", 0, 560)] + wrecks()
     + block(384, 560, 2, 3) + block(800, 576, 6, 2) + block(1120, 528, 2, 2) + block(1264, 640, 2, 3) + [
         a("barriere", 960, 1120, repeat=[10, 1], step=[32, 32]),
         a("barriere", 960, 1312, repeat=[10, 1], step=[32, 32]),
         a("barriere", 960, 1152, repeat=[1, 5], step=[32, 32]),
         a("barriere", 1248, 1152, repeat=[1, 5], step=[32, 32])] + block(960, 1120, 10, 1) + block(960, 1312, 10, 1)
     + block(960, 1152, 1, 5) + block(1248, 1152, 1, 5) + [
         a("turelec", 1064, 1230), a("turelec", 1160, 1230),
         a("coast_warning", 1100, 1096),
         a("red_barrel", 700, 480), a("red_barrel", 300, 1000), a("red_barrel", 1360, 900),
         *fighters(300, 800, "mission_logic8"),
         a("o_market", 220, 1150), a("turret_zone", 620, 980), a("turret_zone", 800, 1240),
         *[a("zomb", x, y) for x, y in [(1000, 700), (1060, 760), (1120, 640), (1240, 820), (900, 900), (1340, 560),
                                        (1400, 1000), (700, 1300), (1300, 460), (800, 460)]],
         a("runner", 1380, 760), a("runner", 1200, 980), a("zomdog", 1000, 1000), a("zomdog", 600, 1350),
         *level_end_actors()],
     view=level_view(), background=(60, 58, 48), image="spr_ground_dune")

FENCE_Y = 480


def fence(turelecs=True):
    """The military fence from one cliff to the other, its generators on the road's side."""
    acts = [a("barriere", 32, FENCE_Y, repeat=[45, 1], step=[32, 32])]
    acts += [a("coast_warning", x, FENCE_Y + 40) for x in (200, 560, 940, 1300)]
    if turelecs:
        acts += [a("turelec", x, FENCE_Y + 110) for x in (300, 620, 900, 1220)]
    return acts


room("solo_cine8B",
     "A military fence across the road, humming with current, right to the cliffs; the generators that feed it stand on the road's side.",
     coast_edge(60) + [a("town_road_v", 624, 0)] + fence() + [
         a("civil_alan", 700, 700, angle=80), a("civil_alison", 840, 760, angle=140), a("civil_amy", 880, 800, angle=130),
         a("civil_phil", 620, 800, angle=60),
         a("textbox8", code="page_8")],
     view=scene_view(), background=(60, 58, 48), image="spr_ground_dune")

PATHS["spawner_route_solo_lvl8B"] = {
    "note": "Along the road's side of the fence and round the dunes south of it: the Infected come up the road behind the group.",
    "points": [[96, 560], [1408, 560], [1408, 1400], [96, 1400], [96, 560]]}

room("solo_lvl8B",
     "The fence's generators: four of them humming on the road's side of the electrified fence; destroyed, the fence goes dead and the way to the sea is open.",
     border() + coast_edge(60) + block(0, 96, 47, 1) + [a("town_road_v", 624, 0)] + fence() + block(32, FENCE_Y, 45, 1) + [
         a("town_wrecked_car", 300, 1000, angle=100), a("carkeuf", 1100, 1150, angle=20), a("carkeuf", 500, 1300, angle=-30),
         a("red_barrel", 420, 700), a("red_barrel", 1000, 760), a("red_barrel", 1300, 1300),
         *fighters(752, 860, "mission_logic8"),
         a("o_market", 900, 1200), a("turret_zone", 600, 900), a("turret_zone", 1000, 980),
         *level_end_actors()],
     view=level_view(), background=(60, 58, 48), image="spr_ground_dune")

room("solo_cine8C",
     "Past the dead fence, on the last hill before the sea: the water in sight, and Amy turning. Alison, with Stan's pistol, lets no one else do it.",
     coast_edge(200) + [a("coast_rocks", 300, 700), a("coast_rocks", 1240, 620), a("coast_rocks", 1100, 900)] + [
         a("civil_alan", 620, 540, angle=60), a("civil_phil", 560, 640, angle=40),
         a("civil_amy", 860, 420, angle=250),
         a("civil_alison_end", 800, 520, angle=70), a("civil_alison", 800, 520, code="unseen"),
         a("textbox8", code="page_13")],
     view=scene_view(), background=(60, 58, 48), image="spr_ground_dune")

room("solo_suicide8", "Off screen, a single shot: the end card, and the pistol's report.", [a("end_suicide", 640, 360)], 1280, 720)
card_room("solo_dead8a", "The death card: Amy is dead.", [a("o_txt_amydead", 640, 360), a("next_to_100")])
card_room("solo_dead8b", "The death card: Alison is dead. The sad theme plays it out.", [a("o_txt_alisondead", 640, 360), a("sadmoment")])
card_room("solo_end8", "EPISODE IX is done: its end card, and a tap goes on.", [a("o_tilteend", 640, 360), a("nxt_to_click")])
card_room("solo_pres_end8", "To be continued: the first play of EPISODE IX opens EPISODE X; back to the episode menu.",
          [a("episode_unlocker"), a("o_presend_txt", 640, 360), a("story_in100")])

# ---------------------------------------------------------------------------------------------
# EPISODE X: the harbour, the last stand, the end scene, the epilogue.

QUAY_Y = 384  # where the quay meets the sea
PIER_X = 688  # the pier's left edge; it is 128 wide


def harbour(quay_y=QUAY_Y, boat=False, containers=True):
    """The quay along the sea, a wooden pier out into it, bollards on the edge, containers and crates."""
    rows = -(-quay_y // 128)
    acts = sea(0, quay_y - rows * 128, 12, rows)
    acts += [a("coast_foam", x, quay_y - 24) for x in range(0, LEVEL, 128) if not PIER_X - 100 < x < PIER_X + 128]
    acts += [a("coast_planks", PIER_X, 0, repeat=[2, quay_y // 64], step=[64, 64])]
    acts += [a("coast_bollard", x, quay_y + 18) for x in (160, 420, 1000, 1260)]
    acts += [a("coast_breakwater", 200, 120, angle=8), a("coast_breakwater", 1060, 90, angle=-6)]
    if boat:
        acts += [a("coast_boat", 1100, 220, angle=12)]
    if containers:
        acts += [a("coast_container_red", 300, 700), a("coast_container_blue", 300, 796),
                 a("coast_container_blue", 1200, 760, angle=90), a("coast_container_red", 1100, 1200)]
    acts += [a("coast_crates", 880, 560), a("coast_crates", 944, 560), a("coast_crates", 560, 1000)]
    return acts


def quay_blocks(quay_y=QUAY_Y, containers=True):
    acts = block(0, 0, PIER_X // CELL, quay_y // CELL) + block(PIER_X + 128, 0, (LEVEL - PIER_X - 128) // CELL, quay_y // CELL)
    if containers:
        acts += block(184, 656, 8, 6) + block(1152, 640, 3, 8) + block(984, 1152, 8, 3)
    return acts


room("solo_pres9", "EPISODE X opens: its presentation and title card, then a tap goes on into the story.",
     [a("o_pres9_txt", 640, 200), a("o_tilepis9", 640, 470), a("story_wantcontinue"), a("fadeoutlong")], 1280, 720)

room("solo_cine9A",
     "The harbour at sunrise: the pier is empty, and the trawler is already far out past the breakwater. Alan's shouting brings the whole town.",
     harbour(boat=True) + [
         a("civil_alan", 752, 300, angle=90), a("civil_phil", 720, 420, angle=80),
         a("textbox9")],
     view=scene_view(), background=(86, 88, 90), image="spr_ground_quay")

PATHS["spawner_route_solo_lvl9A"] = {
    "note": "Along the quay behind the containers and down the streets of the town: the Infected come from the land side.",
    "points": [[96, 480], [1408, 480], [1408, 1408], [96, 1408], [96, 480]]}

room("solo_lvl9A",
     "The quay at sunrise: the sea behind, the pier empty, containers and crates to fight among while the town's Infected come down to the water.",
     border() + harbour() + quay_blocks() + [
         a("red_barrel", 500, 560), a("red_barrel", 1000, 900), a("red_barrel", 700, 1300),
         *fighters(752, 560, "mission_logic9"),
         a("o_market", 600, 640), a("turret_zone", 880, 700), a("turret_zone", 560, 880),
         *level_end_actors()],
     view=level_view(), background=(86, 88, 90), image="spr_ground_quay")

room("solo_cine9B",
     "Cornered at the end of the dock with the sea at their backs: Alan and Phil grieve for the ones they lost, and choose how it ends.",
     harbour() + [
         a("civil_phil", 790, 500, angle=270), a("civil_alan", 700, 520, angle=300),
         a("textbox9", code="page_7")],
     view=scene_view(), background=(86, 88, 90), image="spr_ground_quay")

PATHS["spawner_route_solo_lvl9B"] = {
    "note": "Across the landward half of the dock above the containers and down its sides: the whole town comes at the two on the pier's head.",
    "points": [[96, 848], [1408, 848], [1408, 1408], [96, 1408], [96, 848]]}

room("solo_lvl9B",
     "The last stand on the dock: the pier's head at the sea, crates for cover, and the whole town coming from the land, wave after wave, until no one stands.",
     border() + harbour(containers=False) + quay_blocks(containers=False) + [
         a("coast_crates", 600, 640), a("coast_crates", 900, 660), a("coast_crates", 752, 720),
         a("coast_container_red", 250, 1000, angle=90), a("coast_container_blue", 1250, 1000, angle=90)]
     + block(200, 880, 3, 8) + block(1200, 880, 3, 8) + [
         *fighters(752, 520, "mission_logic9"),
         a("o_market", 620, 520), a("turret_zone", 560, 760), a("turret_zone", 950, 760),
         *level_end_actors()],
     view=level_view(), background=(86, 88, 90), image="spr_ground_quay")

card_room("solo_dead9", "The end card of the last stand.", [a("end_dead", 640, 360)])

END_H = 1856
END_WALL_Y = 224


def aftermath(y0, bodies_seed=1):
    """The dock after the last stand: the dead piled round the pier's head, cases everywhere."""
    import random
    rnd = random.Random(bodies_seed)
    acts = []
    for i in range(70):
        x = rnd.uniform(120, LEVEL - 120)
        y = rnd.uniform(y0 + 150, y0 + 1000)
        if abs(x - 752) < 110 and abs(y - (y0 + 200)) < 110:
            continue
        acts.append(a("coast_infected_dead", round(x), round(y), angle=round(rnd.uniform(0, 360))))
    for i in range(26):
        acts.append(a("coast_casings", round(752 + rnd.uniform(-220, 220)), round(y0 + 200 + rnd.uniform(-120, 160)),
                      angle=round(rnd.uniform(0, 360))))
    acts += [a("coast_crates", 620, y0 + 80), a("coast_crates", 880, y0 + 100)]
    return acts


room("solo_cine9C",
     "The end scene: the view climbs slowly from the town's edge over the dead of the last stand, past Alan and Phil where they fell on the pier's head, and out over the water to the sunrise.",
     sea(0, 0, 12, 5) + [a("coast_sunrise", 0, 0, scale_x=23.5, scale_y=4)]
     + [a("coast_foam", x, 616) for x in range(0, LEVEL, 128) if not 580 < x < 820]
     + [a("coast_planks", PIER_X, 384, repeat=[2, 4], step=[64, 64])]
     + [a("coast_bollard", x, 660) for x in (160, 420, 1000, 1260)]
     + aftermath(640)
     + [a("coast_alan_fallen", 720, 860, angle=200), a("phil", 800, 900, angle=20)]
     + [a("debris_wall", x, END_WALL_Y) for x in range(608, 900, CELL)]
     + [a("cam_endscene", 752, END_H - 380)],
     height=END_H, view=scene_view("cam_endscene", clamp=True), background=(86, 88, 90), image="spr_ground_quay")

room("solo_cine9D",
     "The epilogue, in the morning: two soldiers come onto the dock over the dead, stand by Alan and Phil, read the list in Alan's pocket, and bury them before they move on.",
     harbour(containers=False) + aftermath(0, 2) + [
         a("coast_alan_fallen", 720, 560, angle=200), a("phil", 800, 600, angle=20),
         a("soldier_ash", 660, 700, angle=100), a("soldier_rust", 860, 720, angle=60),
         a("text_lastscene")],
     view=scene_view(), background=(86, 88, 90), image="spr_ground_quay")


def main():
    for name, r in ROOMS.items():
        lines = ",\n".join("    " + json.dumps(x, ensure_ascii=False) for x in r["actors"])
        head = {k: v for k, v in r.items() if k != "actors"}
        text = "{\n" + ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False) for k, v in head.items())
        text += ',\n  "actors": [\n' + lines + "\n  ]\n}\n"
        with open(os.path.join(ROOT, "rooms", name + ".json"), "w", encoding="utf-8") as f:
            f.write(text)
    paths = "{\n" + ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v) for k, v in PATHS.items()) + "\n}\n"
    with open(os.path.join(ROOT, "paths", "coast.json"), "w", encoding="utf-8") as f:
        f.write(paths)
    print(" ".join(ROOMS))


if __name__ == "__main__":
    main()
