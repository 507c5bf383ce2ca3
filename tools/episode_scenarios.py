#!/usr/bin/env python3
"""Writes the game_sim scenarios that play EPISODES IV to VII from the episode menu back to it
(tests/scenarios/episode_N_plays_from_the_menu_back_to_it_and_opens_episode_M.sim).

Each script takes the episode's icon in the menu, then acts as a player who turns the pages and
goes on through the cards with a tap every 12 frames and skips each countdown with the space bar;
the players' guns are stood in for as a script can: every Infected falls every 15 frames and
player 1 and the mate are kept standing. What only a player can do is done by the player's own
inputs where a script can do it: the turret of the chase is aimed and fired with the left mouse
button held over its stick. The facts each file expects were read from its run.

Change this script, not the files:  python3 tools/episode_scenarios.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "scenarios")
INFECTED = ["zomb", "zombcut", "runner", "zomdog", "coloss", "exploser", "zero", "spider1"]
ICONS = {3: (860, 164), 4: (1080, 164), 5: (200, 374), 6: (420, 374)}
ROMAN = {4: "IV", 5: "V", 6: "VI", 7: "VII"}


class script:
    def __init__(self):
        self.lines = {}

    def at(self, frame, *commands):
        self.lines.setdefault(frame, []).extend(commands)

    def taps(self, start, end, every=12):
        for f in range(start, end, every):
            self.at(f, "mouse down left")
            self.at(f + 1, "mouse up left")

    def spaces(self, start, end, every=40):
        for f in range(start, end, every):
            self.at(f, "key down space")
            self.at(f + 1, "key up space")

    def stand_ins(self, start, end, every=15, keep=("solo.life 100", "IA_2.life 100")):
        for f in range(start, end, every):
            self.at(f, *[f"set {k}.life 0" for k in INFECTED], *[f"set {k}" for k in keep])

    def text(self):
        out = []
        for f in sorted(self.lines):
            out += [f"{f} {c}" for c in self.lines[f]]
        return "\n".join(out) + "\n"


def menu_start(s, n):
    s.at(1, "goto r_menustory", f"set game_logic.episodelock {n}")
    x, y = ICONS[n]
    s.at(10, f"mouse move {x} {y}")
    s.at(11, "mouse down left")
    s.at(12, "mouse up left")
    s.at(14, "mouse move 0 0")


def write(name, header, expects, s):
    body = "".join(f"# {h}\n" for h in header) + "".join(f"# expect {e}\n" for e in expects) + s.text()
    with open(os.path.join(OUT, name + ".sim"), "w", encoding="utf-8") as f:
        f.write(body)


def episode_4():
    s = script()
    menu_start(s, 3)
    s.taps(40, 2790)
    s.spaces(40, 2790)
    s.stand_ins(40, 2790)
    # The spider of the hangars is beaten as soon as it shows: it shoots John and flees.
    for f in range(40, 2790, 15):
        s.at(f, "set spiderboss.life 0")
    return s


def episode_5():
    s = script()
    menu_start(s, 4)
    # Up to the aisles: pages, cards and the car park as everywhere.
    shop = 993  # the frame the aisles open
    s.taps(40, shop - 20)
    s.spaces(40, shop - 20)
    s.stand_ins(40, 5000)
    # In the aisles the countdowns run their course, and player 1 stands on one search spot after
    # the other while no Infected is left: two in the first countdown, the last in the next.
    for start, (x, y) in ((shop + 10, (464, 750)), (shop + 390, (1040, 490)), (shop + 1320, (752, 250))):
        for f in range(start, start + 370, 5):
            s.at(f, f"set solo.x {x}", f"set solo.y {y}")
    s.taps(shop + 1720, 3090)
    return s


def episode_6():
    s = script()
    menu_start(s, 5)
    s.taps(40, 2520)
    s.spaces(40, 2520)
    s.stand_ins(40, 2520)
    return s


STICK = (1100, 540)  # the middle of the turret's stick on the screen


def aim(s, frame, dy):
    """The left button, held on the turret's stick, is dragged up or down from its middle."""
    s.at(frame, f"mouse move {STICK[0]} {STICK[1] + dy}")


def episode_7():
    s = script()
    menu_start(s, 6)
    chase = CHASE  # the frame the night road opens
    s.taps(40, chase - 20)
    # The chase: the left button goes down on the turret's stick and stays down; the turret is
    # aimed down the road at the drive boss, up at the giant spider once it comes, and down again
    # at the boss when it is back. The driver is stood in for: the car keeps its lives.
    s.at(chase + 5, f"mouse move {STICK[0]} {STICK[1]}")
    s.at(chase + 6, "mouse down left")
    aim(s, chase + 7, 100)
    for f, dy in AIMS:
        aim(s, chase + f, dy)
    for f in range(chase, chase + CHASE_LENGTH, 10):
        s.at(f, "set car_player2.life 3")
    s.at(chase + CHASE_LENGTH, "mouse up left")
    s.at(chase + CHASE_LENGTH + 1, "mouse move 0 0")
    s.taps(chase + CHASE_LENGTH + 10, 2260)
    return s


CHASE = 490
AIMS = [(400, -100), (700, 100)]
CHASE_LENGTH = 1200


HEADERS = {
    4: ["EPISODE IV played from the episode menu back to it, every room left by its own end: the tank yard",
        "on its wave goal, the spider of the hangars beaten at once so it shoots John, who crawls to the tank",
        "and dies there, which ends the fight; the scenes on their stop pages, the death card when its sad",
        "theme ends, the cards by their taps and timers. The episode's end opens EPISODE V."],
    5: ["EPISODE V played from the episode menu back to it: the car park on its wave goal, the aisles once",
        "player 1 has stood on each of the three search spots between the waves (two in the first",
        "countdown, the last in the next) and no Infected is left; the radio pages crackle, but not over",
        "themselves. The episode's end opens EPISODE VI."],
    6: ["EPISODE VI played from the episode menu back to it: Stan and Alison hold the base under its alarm,",
        "the east fence on the enemies it starts with, the north gate on its wave goal. The episode's end",
        "opens EPISODE VII."],
    7: ["EPISODE VII played from the episode menu back to it: the walkie-talkie and the spider's steps, the",
        "truck sent off up the road, then the chase, fought with the turret by the left button held on its",
        "stick: the drive boss falls and walks off, the giant spider comes down the road for it and bursts",
        "into twenty small spiders, the boss comes back at (700, 970) and falls again, and the level ends.",
        "Stan's death card, and the episode's end opens EPISODE VIII."],
}

EXPECTS = {
    4: ["80 room = solo_pres3", "150 room = solo_cine3A", "150 textbox3.txt = 1", "150 count civil_amy = 1",
        "400 room = solo_lvl3A", "400 count car_army = 1", "400 count mission_logic3 = 1", "400 game_logic.wave = 4",
        "1000 game_logic.wave = 5", "1300 room = solo_cine3B", "1300 textbox3.txt = 9",
        "1336 sound spidersndwalk", "1336 count cam_choc = 1", "1348 textbox3.txt = 12", "1348 sound spydercryloin",
        "1360 sound spydercryloin = 0", "1384 sound spidersndwalk", "1384 count textbox3 = 0",
        "1480 room = solo_lvl3B", "1480 count spiderboss = 1", "1480 solo.wap = 2", "1480 game_logic.wave = 2",
        "1550 count o_johnn_creep = 1", "1550 count IA_2 = 0", "1650 count jhonn = 1", "1650 count spiderboss = 0",
        "1650 count fadein = 1",
        "1720 room = solo_cine3C", "1720 textbox3.txt = 16", "1720 count pointcam = 1",
        "2000 room = solo_dead3", "2000 count o_txt_jhondead = 1", "2000 count sadmoment = 1", "2600 room = solo_dead3",
        "2700 room = solo_pres_end3", "2700 game_logic.episodelock = 4",
        "2850 room = r_menustory", "2850 game_logic.episodelock = 4", "2850 game_logic.money = 5000"],
    5: ["80 room = solo_pres4", "150 room = solo_cine4A", "160 textbox4.txt = 2", "160 cam_cine.pos = 77",
        "400 room = solo_lvl4A", "400 count zone_to_join = 1", "400 count mission_logic4 = 1",
        "900 room = solo_cine4B", "900 textbox4.txt = 13",
        "1010 room = solo_lvl4B", "1010 count search_cursor = 3", "1010 game_logic.money = 7000",
        "1300 count search_cursor = 3", "1360 count search_cursor = 2", "1740 count search_cursor = 1",
        "2300 count search_cursor = 1", "2300 game_logic.wave = 4", "2690 count search_cursor = 0", "2690 count fadein = 1",
        "2760 room = solo_cine4C", "2797 textbox4.txt = 18", "2797 sound takie", "2833 textbox4.txt = 21", "2833 sound takie",
        "3000 room = solo_pres_end4", "3000 game_logic.episodelock = 5",
        "3150 room = r_menustory", "3150 game_logic.episodelock = 5"],
    6: ["80 room = solo_pres5", "150 room = solo_cine5A", "150 count alarm_flash = 1", "150 textbox5.txt = 1",
        "345 room = solo_lvl5A", "345 game_logic.skin1 = 5", "345 game_logic.skin2 = 6", "345 count IA_2 = 1",
        "345 count mission_logic5 = 1",
        "450 room = solo_cine5B", "450 textbox5.txt = 11",
        "700 room = solo_lvl5B", "700 game_logic.wave = 5", "700 count alarm_flash = 1", "1200 game_logic.wave = 6",
        "2100 game_logic.wave = 7", "2200 room = solo_cine5C", "2200 textbox5.txt = 16",
        "2400 room = solo_pres_end5", "2400 game_logic.episodelock = 6",
        "2560 room = r_menustory", "2560 game_logic.episodelock = 6"],
    7: ["80 room = solo_pres6", "150 room = solo_cine6A", "160 textbox6.txt = 2", "160 sound takie",
        "184 textbox6.txt = 4", "184 sound takie = 0", "196 sound spidersndwalk", "208 sound spydercryloin",
        "256 sound spidersndwalk",
        "350 room = solo_cine6B", "350 count car_cine = 1", "350 cam_cine.intensity >= 3",
        "480 count textbox6 = 0", "480 car_cine.yy = -100",
        "500 room = solo_lvl6A", "500 mission_logic6.bigarak = 2", "500 mission_logic6.midarak = 1",
        "500 count spiderboss2 = 1", "500 count car_player2 = 1",
        "550 car_player2.shoot = 1", "550 spiderboss2.life < 300",
        "900 count spyder_scroll = 1", "900 mission_logic6.bigarak = 1", "900 count spiderboss2 = 0",
        "1000 count spyder_scroll = 0", "1000 mission_logic6.midarak = 0", "1000 count spiderboss2 = 1",
        "1580 mission_logic6.bigarak = 0", "1580 count fadein = 1", "1580 count spyder_scroll = 0",
        "1660 room = solo_cine6C", "1660 textbox6.txt = 16", "1660 count stanley = 1",
        "2000 room = solo_dead6", "2000 count o_txt_standead = 1",
        "2150 room = solo_pres_end6", "2150 game_logic.episodelock = 7",
        "2300 room = r_menustory", "2300 game_logic.episodelock = 7"],
}

EPISODES = {4: episode_4, 5: episode_5, 6: episode_6, 7: episode_7}


def main():
    import sys
    for n, make in EPISODES.items():
        if len(sys.argv) > 1 and str(n) not in sys.argv[1:]:
            continue
        s = make()
        write(f"episode_{n}_plays_from_the_menu_back_to_it_and_opens_episode_{n + 1}", HEADERS[n], EXPECTS[n], s)


if __name__ == "__main__":
    main()
