#!/usr/bin/env python3
"""Draws the portraits of the people of the town (Alan, John, Phil, Stan, Alison, Amy) in each of
their moods, as the dialogue boxes show them, and the walkie-talkie that stands for a voice on the
radio, and writes them to data/art/sprites/people.json.

Every portrait is a 100 x 100 sprite of 4 frames: the frames move the mouth as the person talks
(or the lips tremble, when crying). A person is one set of features (skin, hair, clothes, the
panel's colours); a mood changes the brows, the eyes, the mouth and adds tears or a flush.
Change this script, not the file:  python3 tools/people_art.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "art", "sprites", "people.json")

PEOPLE = {
    "alan": {"note": "Alan: the elder brother, short blond hair, stubble, a square jaw, his red shirt.",
             "skin": ("#f2c8a0", "#c08a62"), "hair": "#e0b850", "hair_dark": "#a88030", "clothes": ("#c83228", "#7a1a14"),
             "panel": ("#4a2a24", "#1c100e"), "border": "#d06040", "style": "short", "stubble": True},
    "jhonn": {"note": "John: the younger brother, messy dark brown hair, a grey hoodie, a quick temper.",
              "skin": ("#f0c4a0", "#c48a64"), "hair": "#4a2c18", "hair_dark": "#2a180c", "clothes": ("#8a8e96", "#4a4e56"),
              "panel": ("#30343a", "#121418"), "border": "#a0a8b4", "style": "messy"},
    "phil": {"note": "Phil: the friend, a red cap, a brown beard, his old brown jacket.",
             "skin": ("#e8b890", "#b07a54"), "hair": "#6a4020", "hair_dark": "#40260e", "clothes": ("#8a5a30", "#4a2e14"),
             "panel": ("#3a2c1c", "#16100a"), "border": "#c09050", "style": "cap", "beard": True},
    "stanley": {"note": "Stan: the father, grey hair thinning, glasses, a navy jacket with a red stripe.",
                "skin": ("#f0c8a8", "#c09070"), "hair": "#a8a8a8", "hair_dark": "#707070", "clothes": ("#2a3a5a", "#141e30"),
                "panel": ("#22283a", "#0c0e16"), "border": "#7088b8", "style": "thin", "glasses": True, "stripe": "#b02020"},
    "alison": {"note": "Alison: the mother, long black hair, small earrings, her purple top.",
               "skin": ("#f4d0b4", "#c8957a"), "hair": "#1a1218", "hair_dark": "#0a0608", "clothes": ("#7a3a9a", "#40184e"),
               "panel": ("#32203a", "#120a16"), "border": "#b070c8", "style": "long", "earrings": True},
    "amy": {"note": "Amy: the little girl, chestnut pigtails, freckles, her yellow T-shirt.",
            "skin": ("#f8d8bc", "#d09c7c"), "hair": "#8a5226", "hair_dark": "#5a3214", "clothes": ("#f0c838", "#b08a18"),
            "panel": ("#3a3418", "#16140a"), "border": "#e0c050", "style": "pigtails", "child": True, "freckles": True},
}

# The portraits the dialogue boxes name: (person, mood).
PORTRAITS = {
    "alan_head_speak": ("alan", "speak"), "alan_head_vener": ("alan", "vener"),
    "jhonn_head_speak": ("jhonn", "speak"), "jhonn_head_vener": ("jhonn", "vener"),
    "phil_head_speak": ("phil", "speak"), "phil_head_vener": ("phil", "vener"),
    "stanley_head_speak": ("stanley", "speak"), "stanley_head_cry": ("stanley", "cry"),
    "alison_head_speak": ("alison", "speak"), "alison_head_cry": ("alison", "cry"),
    "alison_black": ("alison", "black"),
    # The later episodes: grief, anger, wounds and death.
    "alan_head_cry": ("alan", "cry"), "alan_sad": ("alan", "sad"), "alan_head_crybro": ("alan", "crybro"),
    "jhonn_head_bleed": ("jhonn", "bleed"), "jhonn_head_die": ("jhonn", "die"),
    "phil_head_cry": ("phil", "cry"), "phil_head_sad": ("phil", "sad"), "phil_head_impress_notalk": ("phil", "impress_notalk"),
    "stanley_head_vener": ("stanley", "vener"), "stanley_sad": ("stanley", "sad"), "stanley_head_bleed": ("stanley", "bleed"),
    "stanley_head_bleed_no_talk": ("stanley", "bleed_no_talk"), "stanley_head_dead": ("stanley", "dead"),
    "alison_head": ("alison", "neutral"), "alison_head_vener": ("alison", "vener"), "alison_sad": ("alison", "sad"),
    "alison_head_cryvener": ("alison", "cryvener"),
    "amy_head_cry": ("amy", "cry"),
    # The road to the sea: shock, silent anger, the pistol, and Amy turning.
    "alan_head": ("alan", "neutral"), "phil_head_impress": ("phil", "impress"),
    "alison_head_vener_notalk": ("alison", "vener_notalk"), "alison_head_gun": ("alison", "gun"),
    "amy_head_zomb1": ("amy", "zomb1"), "amy_head_zomb2": ("amy", "zomb2"),
    "amy_head_zomb3": ("amy", "zomb3"), "amy_head_zomb4": ("amy", "zomb4"),
}

MOOD_NOTES = {
    "speak": "talking", "vener": "angry: brows down, teeth bared, a flush", "cry": "crying: brows raised, tears, trembling lips",
    "black": "unseen: a voice from the dark, only her outline and her eyes catching the light",
    "neutral": "silent, her face set, giving nothing away",
    "sad": "grieving in silence: brows raised, eyes lowered, the mouth turned down",
    "crybro": "weeping for his brother: eyes screwed shut, tears streaming, the mouth open in a sob",
    "cryvener": "in tears and furious: brows down, tears, teeth bared, a flush",
    "bleed": "wounded: pale, blood at the mouth and on the brow, eyes heavy, talking weakly",
    "bleed_no_talk": "wounded and silent: pale, blood at the mouth and on the brow, eyes heavy",
    "die": "dying: ashen, the eyes closing over the frames, blood at the mouth",
    "dead": "dead: grey skin, eyes shut, blood dried at the mouth",
    "impress_notalk": "struck silent: eyes wide, brows high, the mouth fallen open",
    "impress": "shocked: eyes wide, brows high, the mouth open",
    "vener_notalk": "angry and silent: brows down, a flush, the lips pressed tight",
    "gun": "calm and final, Stan's pistol held up beside her face",
    "zomb1": "sick: pale, dark rings under the eyes, sweating",
    "zomb2": "turning: a grey-green pallor, dark veins on the cheeks, red-rimmed eyes",
    "zomb3": "almost gone: grey-green, black veins, pale clouding eyes, the mouth hanging open",
    "zomb4": "turned: grey skin, white eyes, bared teeth and blood at the mouth",
}

# Which of the face's parts each mood takes: eyes, brows, mouth, and extras.
WOUNDED = ("bleed", "bleed_no_talk", "die", "dead")
PALE = {"bleed": "#d8b8a8", "bleed_no_talk": "#d8b8a8", "die": "#c8b8b0", "dead": "#a8aab0"}

# The moods drawn part by part (face2): which eyes, brows and mouth each takes, and its extras.
FACES = {
    "impress": {"eyes": "wide", "brows": "high", "mouth": "gasp"},
    "vener_notalk": {"eyes": "narrow", "brows": "down", "mouth": "pressed", "flush": True},
    "gun": {"eyes": "open", "brows": "level", "mouth": "talk", "gun": True},
    "zomb1": {"eyes": "open", "brows": "raised", "mouth": "talk", "pallor": 1},
    "zomb2": {"eyes": "red", "brows": "raised", "mouth": "tremble", "pallor": 2},
    "zomb3": {"eyes": "cloudy", "brows": "level", "mouth": "hang", "pallor": 3},
    "zomb4": {"eyes": "white", "brows": "down", "mouth": "snarl", "pallor": 4},
}

# Amy's skin as she turns: paler, then greyer and greener at each stage.
PALLOR = {1: ("#e8d4c4", "#b09484"), 2: ("#c8c8a8", "#8a9070"), 3: ("#a8b490", "#6a7a58"), 4: ("#98a488", "#5a6a4c")}

MIRROR = {"mirror": "x", "pivot": [50, 50]}


def lin(y0, y1, stops):
    return {"linear": [[50, y0], [50, y1]], "stops": list(stops)}


def hair_back(p):
    s = p["style"]
    if s == "long":
        return [{"kind": "ellipse", "note": "long hair falling behind", "center": [50, 62], "radius": [27, 34], "fill": lin(30, 96, (p["hair"], p["hair_dark"]))}]
    return []


def hair_front(p):
    s, h, hd = p["style"], p["hair"], p["hair_dark"]
    if s == "short":
        return [{"kind": "ellipse", "note": "short cropped hair", "center": [50, 33], "radius": [20, 11], "fill": lin(22, 44, (h, hd))},
                {"kind": "rect", "at": [31, 30], "size": [5, 14], "radius": 2, "fill": hd, **MIRROR}]
    if s == "messy":
        return [{"kind": "ellipse", "center": [50, 33], "radius": [21, 12], "fill": lin(20, 45, (h, hd))},
                {"kind": "polygon", "note": "a messy fringe", "points": [[32, 36], [40, 44], [44, 36], [50, 45], [56, 36], [62, 43], [68, 35], [60, 28], [40, 28]], "fill": h},
                {"kind": "polygon", "note": "tufts", "points": [[34, 26], [38, 16], [44, 24], [50, 14], [56, 24], [62, 17], [66, 27]], "fill": h}]
    if s == "cap":
        return [{"kind": "rect", "at": [31, 38], "size": [4, 12], "fill": hd, **MIRROR},
                {"kind": "ellipse", "note": "the cap's crown", "center": [50, 31], "radius": [22, 12], "fill": lin(19, 43, ("#d83a2a", "#8a1a10"))},
                {"kind": "ellipse", "note": "its peak", "center": [50, 40], "radius": [24, 4], "fill": "#6a120a"},
                {"kind": "circle", "note": "its button", "center": [50, 20], "radius": 1.8, "fill": "#f0d0c0"}]
    if s == "thin":
        return [{"kind": "ellipse", "note": "thinning grey hair at the sides", "center": [33, 42], "radius": [4, 9], "fill": h, **MIRROR},
                {"kind": "ellipse", "center": [50, 31], "radius": [17, 7], "fill": h, "opacity": 0.6}]
    if s == "pigtails":
        return [{"kind": "ellipse", "note": "a fringe", "center": [50, 34], "radius": [17, 9], "fill": lin(24, 42, (h, hd))},
                {"kind": "ellipse", "note": "pigtails tied at each side", "center": [29, 44], "radius": [6, 10], "rotate": 20, "fill": lin(34, 54, (h, hd)), **MIRROR},
                {"kind": "circle", "note": "the hair ties", "center": [33, 37], "radius": 2.2, "fill": "#e04060", **MIRROR}]
    if s == "long":
        return [{"kind": "polygon", "note": "hair over the forehead, parted", "points": [[30, 46], [32, 30], [44, 24], [50, 28], [56, 24], [68, 30], [70, 46], [64, 34], [52, 31], [48, 31], [36, 34]], "fill": lin(22, 46, (h, hd))},
                {"kind": "rect", "at": [28, 40], "size": [7, 30], "radius": 3, "fill": h, **MIRROR}]
    raise ValueError(s)


def face(p, mood):
    skin, skin_dark = p["skin"]
    if mood in PALE:
        skin = PALE[mood]
    child = p.get("child")
    fr = (15, 18) if child else (18, 22)
    L = []
    L.append({"kind": "rect", "note": "the neck", "at": [42, 60], "size": [16, 18], "fill": skin_dark})
    L.append({"kind": "ellipse", "note": "the ears", "center": [31, 52] if not child else [34, 52], "radius": [3.5, 6] if not child else [3, 5], "fill": skin_dark, **MIRROR})
    if p.get("earrings"):
        L.append({"kind": "circle", "note": "earrings", "center": [31, 59], "radius": 1.6, "fill": "#f0d060", **MIRROR})
    L.append({"kind": "ellipse", "note": "the face", "center": [50, 50], "radius": list(fr), "fill": {"radial": [45, 44, 26], "stops": [skin, skin_dark]}})
    if mood == "dead":
        L.append({"kind": "ellipse", "note": "the grey of death", "center": [50, 50], "radius": list(fr), "fill": "#6a7a8a40", "blend": "atop"})
    if mood in ("vener", "cryvener"):
        L.append({"kind": "ellipse", "note": "an angry flush", "center": [40, 56], "radius": [5, 3], "fill": "#e0404060", **MIRROR})
    if mood in ("cry", "crybro") and p.get("child"):
        L.append({"kind": "ellipse", "note": "red cheeks from crying", "center": [41, 57], "radius": [4, 2.5], "fill": "#e0606050", **MIRROR})
    if p.get("freckles"):
        L.append({"kind": "circle", "note": "freckles", "center": [42, 55], "radius": 0.6, "fill": "#a0603a", "repeat": {"count": 3, "offset": [2, 0.6]}, **MIRROR})
    if p.get("stubble"):
        L.append({"kind": "ellipse", "note": "stubble", "center": [50, 64], "radius": [14, 8], "fill": {"noise": ["#00000000", "#5a402860"], "scale": 1, "seed": 3}, "blend": "atop"})
    if mood in WOUNDED:
        L.append({"kind": "ellipse", "note": "dark rings under the eyes", "center": [43, 52.5], "radius": [3.5, 1.4], "fill": "#6a405060", **MIRROR})
    ey = 49 if not child else 50
    er = 1.0 if not child else 1.25
    # eyes
    if mood in ("vener", "cryvener"):
        L.append({"kind": "ellipse", "note": "narrowed eyes", "center": [43, 50], "radius": [2.5, 1.1], "fill": "#18120e", **MIRROR})
    elif mood == "cry":
        L.append({"kind": "ellipse", "note": "wet eyes", "center": [43, ey], "radius": [2.4 * er, 1.9 * er], "fill": "#18120e", **MIRROR})
        L.append({"kind": "circle", "center": [43.8, ey - 0.7], "radius": 0.9 * er, "fill": "#ffffffd0", **MIRROR})
        L.append({"kind": "ellipse", "note": "red rims", "center": [43, ey + 2.5], "radius": [3, 1], "fill": "#d0505080", **MIRROR})
    elif mood in ("crybro", "dead"):
        L.append({"kind": "arc", "note": "eyes shut" if mood == "dead" else "eyes screwed shut", "center": [43, 48 if mood == "crybro" else 49], "radius": 2.6, "width": 1.3,
                  "start": 200 if mood == "crybro" else 190, "sweep": 140 if mood == "crybro" else 160, "fill": "#18120e", **MIRROR})
    elif mood == "die":
        L.append({"kind": "ellipse", "note": "eyes closing", "center": [43, 49.5], "radius": {"each": [[2.3, 1.2], [2.3, 0.8], [2.3, 0.45], [2.3, 0.2]]}, "fill": "#18120e", **MIRROR})
        L.append({"kind": "line", "note": "heavy lids", "points": [[40, 48.6], [46, 48.6]], "width": 1.2, "fill": skin_dark, "offset": {"each": [[0, 0], [0, 0.3], [0, 0.6], [0, 0.9]]}, **MIRROR})
    elif mood in ("sad", "bleed", "bleed_no_talk"):
        L.append({"kind": "ellipse", "note": "eyes lowered", "center": [43, ey + 0.8], "radius": [2.3 * er, 1.1 * er], "fill": "#18120e", **MIRROR})
        L.append({"kind": "line", "note": "heavy lids", "points": [[40.3, ey - 0.2], [45.7, ey - 0.2]], "width": 1.1, "fill": skin_dark, **MIRROR})
    elif mood == "impress_notalk":
        L.append({"kind": "circle", "note": "eyes wide open", "center": [43, 49], "radius": 3, "fill": "#f4f0ea", **MIRROR})
        L.append({"kind": "circle", "center": [43, 49], "radius": 1.5, "fill": "#18120e", **MIRROR})
    else:
        L.append({"kind": "ellipse", "note": "the eyes", "center": [43, ey], "radius": [2.3 * er, 1.7 * er], "fill": "#18120e", **MIRROR})
        L.append({"kind": "circle", "note": "a glint in each eye", "center": [43.8, ey - 0.6], "radius": 0.6 * er, "fill": "#ffffffc0", **MIRROR})
    # brows
    brow = p["hair_dark"] if p["style"] != "thin" else "#808080"
    if mood in ("vener", "cryvener"):
        L.append({"kind": "line", "note": "brows drawn down", "points": [[37, 43], [47, 46.5]], "width": 2.6, "fill": brow, **MIRROR})
    elif mood in ("cry", "sad", "crybro", "bleed", "bleed_no_talk", "die"):
        L.append({"kind": "line", "note": "brows raised in the middle", "points": [[37, 44.5], [47, 41.5]], "width": 2.2, "fill": brow, **MIRROR})
    elif mood == "impress_notalk":
        L.append({"kind": "line", "note": "brows high", "points": [[37.5, 41.5], [47, 40.5]], "width": 2.2, "fill": brow, **MIRROR})
    elif mood == "dead":
        L.append({"kind": "line", "note": "brows at rest", "points": [[38, 45], [47, 44.5]], "width": 2, "fill": brow, **MIRROR})
    else:
        L.append({"kind": "line", "note": "brows", "points": [[38, 44], [47, 43]], "width": 2.2, "fill": brow, **MIRROR})
    if p.get("glasses"):
        if mood in ("dead",):
            L.append({"kind": "ring", "note": "glasses, one lens cracked", "center": [43, 49], "radius": 5, "width": 1.4, "fill": "#303030", **MIRROR})
            L.append({"kind": "line", "points": [[39, 45], [44, 50], [41, 53]], "width": 0.8, "fill": "#e0e8f0"})
        else:
            L.append({"kind": "ring", "note": "glasses", "center": [43, 49], "radius": 5, "width": 1.4, "fill": "#303030", **MIRROR})
        L.append({"kind": "line", "points": [[48, 49], [52, 49]], "width": 1.2, "fill": "#303030"})
    L.append({"kind": "line", "note": "the nose", "points": [[50, 51], [48.5, 59], [51.5, 59.5]] if not child else [[50, 53], [49, 57], [51, 57.5]], "width": 1.4, "fill": "#00000040"})
    my = 69 if not child else 64
    # mouth, by mood; 4 frames
    if mood in ("vener", "cryvener"):
        L.append({"kind": "rect", "note": "bared teeth, shouting", "center": [50, 68], "size": {"each": [[11, 4], [12, 6], [11, 5], [12, 7]]}, "radius": 1.5, "fill": "#4a1410"})
        L.append({"kind": "rect", "center": [50, 67.2], "size": {"each": [[9, 1.6], [10, 2], [9, 1.8], [10, 2.2]]}, "fill": "#f0ece0"})
        if mood == "cryvener":
            L.append({"kind": "line", "note": "tears", "points": [[41, 52], [40, 60], [40.5, 66]], "width": 1.4, "fill": "#9ad0ffb0", "offset": {"each": [[0, 0], [0, 1], [0, 2], [0, 3]]}, **MIRROR})
    elif mood == "cry":
        L.append({"kind": "arc", "note": "a mouth turned down, trembling", "center": [50, my + 3], "radius": 5 if not child else 4, "width": 1.6, "start": 30, "sweep": 120, "fill": "#6a2018", "offset": {"each": [[0, 0], [0.6, 0.3], [-0.5, 0.2], [0.3, -0.2]]}})
        L.append({"kind": "line", "note": "tears", "points": [[41, ey + 4], [40, ey + 11], [40.5, ey + 17]], "width": 1.4, "fill": "#9ad0ffb0", "offset": {"each": [[0, 0], [0, 1], [0, 2], [0, 3]]}, **MIRROR})
    elif mood == "crybro":
        L.append({"kind": "ellipse", "note": "the mouth open in a sob", "center": [50, 69], "radius": {"each": [[5, 3.5], [5.5, 4.5], [5, 3], [5.5, 4]]}, "fill": "#4a1410"})
        L.append({"kind": "line", "note": "tears streaming", "points": [[40, 51], [38.5, 60], [39, 70]], "width": 1.8, "fill": "#9ad0ffc0", "offset": {"each": [[0, 0], [0, 1.5], [0, 3], [0, 1]]}, **MIRROR})
        L.append({"kind": "line", "points": [[44, 51.5], [44.5, 58], [44, 63]], "width": 1.2, "fill": "#9ad0ffa0", "offset": {"each": [[0, 1], [0, 2.5], [0, 0], [0, 2]]}, **MIRROR})
    elif mood == "sad":
        L.append({"kind": "arc", "note": "a mouth turned down", "center": [50, my + 3], "radius": 4.5 if not child else 3.5, "width": 1.6, "start": 35, "sweep": 110, "fill": "#6a2018"})
    elif mood == "neutral":
        L.append({"kind": "line", "note": "lips pressed shut", "points": [[45, 69], [55, 69]], "width": 1.8, "caps": "round", "fill": "#6a2018"})
    elif mood == "impress_notalk":
        L.append({"kind": "ellipse", "note": "the mouth fallen open", "center": [50, 70], "radius": [3.2, 4.2], "fill": "#3a1010"})
    elif mood == "bleed":
        L.append({"kind": "ellipse", "note": "the mouth, barely moving as he talks", "center": [50, 69], "radius": {"each": [[4, 0.8], [4.2, 1.6], [4, 2.2], [4.2, 1.2]]}, "fill": "#5a1814"})
    elif mood in ("bleed_no_talk", "dead"):
        L.append({"kind": "line", "note": "the mouth shut", "points": [[45.5, 69], [54.5, 69.5]], "width": 1.6, "caps": "round", "fill": "#5a1814"})
    elif mood == "die":
        L.append({"kind": "ellipse", "note": "the last breath", "center": [50, 69], "radius": {"each": [[4, 1.8], [4, 1.4], [4, 1], [4, 0.6]]}, "fill": "#4a1410"})
    else:
        L.append({"kind": "ellipse", "note": "the mouth, opening and closing as they talk", "center": [50, my], "radius": {"each": [[4.5, 0.9], [5, 2.2], [4.2, 3.2], [5, 1.7]]} if not child else {"each": [[3.5, 0.8], [4, 1.8], [3.4, 2.6], [4, 1.4]]}, "fill": "#5a1814"})
    if mood in WOUNDED:
        dark = mood == "dead"
        L.append({"kind": "line", "note": "blood from the corner of the mouth", "points": [[54, 70], [55.5, 75], [55, 80]], "width": 2.2, "caps": "round", "fill": "#6a0a08" if dark else "#b01410"})
        L.append({"kind": "polygon", "note": "a cut on the brow", "points": [[54, 36], [61, 39], [60, 41], [53, 38]], "fill": "#6a0a08" if dark else "#a01210"})
        L.append({"kind": "line", "points": [[59, 40], [60.5, 46]], "width": 1.4, "fill": "#6a0a08" if dark else "#a01210"})
    if p.get("beard"):
        L.append({"kind": "polygon", "note": "the beard, round the mouth", "points": [[33, 56], [36, 70], [44, 78], [50, 80], [56, 78], [64, 70], [67, 56], [60, 64], [56, 65], [50, 63], [44, 65], [40, 64]], "fill": lin(56, 80, (p["hair"], p["hair_dark"]))})
    return L


def face2(p, mood):
    """The faces of the later moods, part by part (FACES)."""
    f = FACES[mood]
    skin, skin_dark = PALLOR.get(f.get("pallor", 0), p["skin"])
    stage = f.get("pallor", 0)
    child = p.get("child")
    ey = 50 if child else 49     # the eyes' line
    my = 64 if child else 69     # the mouth's
    L = []
    L.append({"kind": "rect", "note": "the neck", "at": [42, 60], "size": [16, 18], "fill": skin_dark})
    L.append({"kind": "ellipse", "note": "the ears", "center": [34, 52] if child else [31, 52], "radius": [3, 5] if child else [3.5, 6], "fill": skin_dark, **MIRROR})
    if p.get("earrings"):
        L.append({"kind": "circle", "note": "earrings", "center": [31, 59], "radius": 1.6, "fill": "#f0d060", **MIRROR})
    L.append({"kind": "ellipse", "note": "the face", "center": [50, 50], "radius": [15, 18] if child else [18, 22], "fill": {"radial": [45, 44, 26], "stops": [skin, skin_dark]}})
    if p.get("freckles") and stage < 2:
        L.append({"kind": "circle", "note": "freckles", "center": [42, 55], "radius": 0.6, "fill": "#a0603a", "repeat": {"count": 3, "offset": [2, 0.6]}, **MIRROR})
    if f.get("flush"):
        L.append({"kind": "ellipse", "note": "an angry flush", "center": [40, 56], "radius": [5, 3], "fill": "#e0404060", **MIRROR})
    if stage >= 1:
        L.append({"kind": "ellipse", "note": "dark rings under the eyes", "center": [43, ey + 4], "radius": [4, 2], "fill": "#40304860" if stage < 3 else "#20183080", **MIRROR})
    if stage == 1:
        L.append({"kind": "circle", "note": "beads of sweat", "center": [40, 38], "radius": 1, "fill": "#e0f0ffc0", "repeat": {"count": 3, "offset": [9, 1.5]}})
    if stage >= 2:
        vein = "#4a3a5a" if stage == 2 else "#201828"
        L.append({"kind": "line", "note": "veins spreading over the cheek", "points": [[36, 66], [38, 60], [36, 55], [39, 51]], "width": 0.9 + 0.3 * stage, "fill": vein, "opacity": 0.7, **MIRROR})
        L.append({"kind": "line", "points": [[38, 60], [42, 59]], "width": 0.8 + 0.2 * stage, "fill": vein, "opacity": 0.6, **MIRROR})
    if p.get("stubble"):
        L.append({"kind": "ellipse", "note": "stubble", "center": [50, 64], "radius": [14, 8], "fill": {"noise": ["#00000000", "#5a402860"], "scale": 1, "seed": 3}, "blend": "atop"})
    eyes = f["eyes"]
    if eyes == "open":
        L.append({"kind": "ellipse", "note": "the eyes", "center": [43, ey], "radius": [2.3, 1.7], "fill": "#18120e", **MIRROR})
        L.append({"kind": "circle", "note": "a glint in each eye", "center": [43.8, ey - 0.6], "radius": 0.6, "fill": "#ffffffc0", **MIRROR})
    elif eyes == "down":
        L.append({"kind": "ellipse", "note": "eyes cast down", "center": [43, ey + 1.2], "radius": [2.3, 1.1], "fill": "#18120e", **MIRROR})
        L.append({"kind": "line", "note": "heavy lids", "points": [[40, ey], [46, ey]], "width": 1.2, "fill": skin_dark, **MIRROR})
    elif eyes == "shut":
        L.append({"kind": "arc", "note": "eyes shut tight", "center": [43, ey - 1.5], "radius": 3, "width": 1.4, "start": 200, "sweep": 140, "fill": "#18120e", **MIRROR})
    elif eyes == "wide":
        L.append({"kind": "ellipse", "note": "eyes wide open", "center": [43, ey], "radius": [3.2, 3.0], "fill": "#f4f0ea", **MIRROR})
        L.append({"kind": "circle", "note": "small pupils", "center": [43, ey], "radius": 1.3, "fill": "#18120e", **MIRROR})
    elif eyes == "narrow":
        L.append({"kind": "ellipse", "note": "narrowed eyes", "center": [43, ey + 1], "radius": [2.5, 1.1], "fill": "#18120e", **MIRROR})
    elif eyes == "wet":
        L.append({"kind": "ellipse", "note": "wet eyes", "center": [43, ey], "radius": [2.4, 1.6], "fill": "#18120e", **MIRROR})
        L.append({"kind": "circle", "center": [43.8, ey - 0.5], "radius": 0.8, "fill": "#ffffffd0", **MIRROR})
        L.append({"kind": "ellipse", "note": "red rims", "center": [43, ey + 2.5], "radius": [3, 1], "fill": "#d0505080", **MIRROR})
    elif eyes == "red":
        L.append({"kind": "ellipse", "note": "bloodshot eyes", "center": [43, ey], "radius": [2.6, 2.0], "fill": "#e8c0b8", **MIRROR})
        L.append({"kind": "circle", "center": [43, ey], "radius": 1.2, "fill": "#18120e", **MIRROR})
        L.append({"kind": "ring", "note": "red rims", "center": [43, ey], "radius": [2.8, 2.2], "width": 0.8, "fill": "#c03030", **MIRROR})
    elif eyes == "cloudy":
        L.append({"kind": "ellipse", "note": "clouding eyes", "center": [43, ey], "radius": [2.7, 2.1], "fill": "#d8c8b0", **MIRROR})
        L.append({"kind": "circle", "note": "pale pupils", "center": [43, ey], "radius": 1.1, "fill": "#8a8070", **MIRROR})
        L.append({"kind": "ring", "center": [43, ey], "radius": [2.9, 2.3], "width": 0.9, "fill": "#a02020", **MIRROR})
    elif eyes == "white":
        L.append({"kind": "ellipse", "note": "white, empty eyes", "center": [43, ey], "radius": [2.8, 2.2], "fill": "#f0f0e0", **MIRROR})
        L.append({"kind": "ring", "center": [43, ey], "radius": [3, 2.4], "width": 1, "fill": "#901818", **MIRROR})
    brow = p["hair_dark"]
    brows = f["brows"]
    if brows == "down":
        L.append({"kind": "line", "note": "brows drawn down", "points": [[37, 43], [47, 46.5]], "width": 2.6, "fill": brow, **MIRROR})
    elif brows == "raised":
        L.append({"kind": "line", "note": "brows raised in the middle", "points": [[37, 44.5], [47, 41.5]], "width": 2.2, "fill": brow, **MIRROR})
    elif brows == "high":
        L.append({"kind": "arc", "note": "brows lifted high", "center": [43, 44], "radius": 4.5, "width": 2, "start": 30, "sweep": 120, "fill": brow, **MIRROR})
    else:
        L.append({"kind": "line", "note": "brows", "points": [[38, 44], [47, 43]], "width": 2.2, "fill": brow, **MIRROR})
    L.append({"kind": "line", "note": "the nose", "points": [[50, 51], [48.5, 59], [51.5, 59.5]], "width": 1.4, "fill": "#00000040"})
    mouth = f["mouth"]
    lips = "#5a1814" if stage < 3 else "#2a1018"
    if mouth == "closed":
        L.append({"kind": "line", "note": "the mouth closed", "points": [[45, my], [55, my]], "width": 1.5, "fill": "#6a2018"})
    elif mouth == "pressed":
        L.append({"kind": "line", "note": "lips pressed tight", "points": [[44, my + 0.5], [50, my - 0.5], [56, my + 0.5]], "width": 2, "fill": "#6a2018"})
    elif mouth == "down":
        L.append({"kind": "arc", "note": "the mouth turned down", "center": [50, my + 3.5], "radius": 5, "width": 1.5, "start": 40, "sweep": 100, "fill": "#6a2018"})
    elif mouth == "tremble":
        L.append({"kind": "arc", "note": "a mouth turned down, trembling", "center": [50, my + 3], "radius": 5, "width": 1.6, "start": 30, "sweep": 120, "fill": lips, "offset": {"each": [[0, 0], [0.6, 0.3], [-0.5, 0.2], [0.3, -0.2]]}})
    elif mouth == "gasp":
        L.append({"kind": "ellipse", "note": "the mouth open in shock", "center": [50, my], "radius": {"each": [[3.2, 4], [3.4, 4.4], [3.2, 4.1], [3.5, 4.5]]}, "fill": "#3a1010"})
    elif mouth == "shout":
        L.append({"kind": "rect", "note": "bared teeth, shouting", "center": [50, my - 1], "size": {"each": [[11, 4], [12, 6], [11, 5], [12, 7]]}, "radius": 1.5, "fill": "#4a1410"})
        L.append({"kind": "rect", "center": [50, my - 1.8], "size": {"each": [[9, 1.6], [10, 2], [9, 1.8], [10, 2.2]]}, "fill": "#f0ece0"})
    elif mouth == "hang":
        L.append({"kind": "ellipse", "note": "the mouth hanging open", "center": [50, my + 1], "radius": {"each": [[3.5, 3], [3.8, 3.6], [3.5, 3.3], [3.8, 3.8]]}, "fill": "#1a0808"})
    elif mouth == "snarl":
        L.append({"kind": "rect", "note": "a snarl", "center": [50, my], "size": {"each": [[12, 6], [13, 8], [12, 7], [13, 8.5]]}, "radius": 2, "fill": "#200808"})
        L.append({"kind": "rect", "note": "teeth", "center": [50, my - 2], "size": {"each": [[10, 1.8], [11, 2], [10, 1.9], [11, 2.1]]}, "fill": "#e0d8b8"})
        L.append({"kind": "line", "note": "blood running from the mouth", "points": [[54, my + 2], [55, my + 7], [54.5, my + 11]], "width": 1.8, "fill": "#8a1010"})
    else:
        L.append({"kind": "ellipse", "note": "the mouth, opening and closing as they talk", "center": [50, my], "radius": {"each": [[4.5, 0.9], [5, 2.2], [4.2, 3.2], [5, 1.7]]}, "fill": lips})
    if f.get("tears") == "heavy":
        L.append({"kind": "line", "note": "tears running down", "points": [[42, 51], [40, 60], [40.5, 70]], "width": 1.8, "fill": "#9ad0ffc0", "offset": {"each": [[0, 0], [0, 1], [0, 2], [0, 3]]}, **MIRROR})
    elif f.get("tears") == "light":
        L.append({"kind": "line", "note": "tears", "points": [[41, 53], [40, 60], [40.5, 66]], "width": 1.4, "fill": "#9ad0ffb0", "offset": {"each": [[0, 0], [0, 1], [0, 2], [0, 3]]}, **MIRROR})
    if p.get("beard"):
        L.append({"kind": "polygon", "note": "the beard, round the mouth", "points": [[33, 56], [36, 70], [44, 78], [50, 80], [56, 78], [64, 70], [67, 56], [60, 64], [56, 65], [50, 63], [44, 65], [40, 64]], "fill": lin(56, 80, (p["hair"], p["hair_dark"]))})
    return L


def pistol():
    """Stan's pistol, held up in her hand beside her face, the muzzle toward the sky."""
    return [
        {"kind": "ellipse", "note": "her hand round the grip", "center": [80, 80], "radius": [7, 8], "fill": {"radial": [78, 77, 9], "stops": ["#f4d0b4", "#c8957a"]}},
        {"kind": "rect", "note": "the slide", "at": [76, 44], "size": [8, 30], "radius": 1.5, "fill": lin(44, 74, ("#4a4e56", "#22252a"))},
        {"kind": "rect", "note": "the grip", "at": [75, 70], "size": [10, 9], "radius": 2, "fill": "#1a1c20"},
        {"kind": "line", "note": "a glint on the steel", "points": [[78, 47], [78, 70]], "width": 1, "fill": "#a0a8b4", "opacity": 0.8},
    ]


def portrait(person, mood):
    p = PEOPLE[person]
    c0, c1 = p["clothes"]
    layers = [
        {"kind": "rect", "note": "the frame's panel", "at": [2, 2], "size": [96, 96], "radius": 8, "fill": lin(2, 98, p["panel"]), "stroke": p["border"], "stroke_width": 3},
    ]
    if mood == "black":
        layers = [
            {"kind": "rect", "note": "the frame's panel, all in the dark", "at": [2, 2], "size": [96, 96], "radius": 8, "fill": lin(2, 98, ("#14101a", "#040306")), "stroke": "#5a3868", "stroke_width": 3},
            {"kind": "ellipse", "note": "her outline: shoulders", "center": [50, 106], "radius": [44, 30], "fill": "#0a080c", "stroke": "#3a2a48", "stroke_width": 1.2},
            {"kind": "ellipse", "note": "hair", "center": [50, 60], "radius": [27, 34], "fill": "#08060a", "stroke": "#3a2a48", "stroke_width": 1.2},
            {"kind": "ellipse", "note": "the face in shadow", "center": [50, 50], "radius": [18, 22], "fill": "#100c12"},
            {"kind": "ellipse", "note": "eyes catching a little light, wide with fear", "center": [43, 49], "radius": [2.2, 2.0], "fill": "#d8d0e0", **MIRROR},
            {"kind": "circle", "center": [43, 49], "radius": 1.1, "fill": "#08060a", **MIRROR},
            {"kind": "ellipse", "note": "her mouth, crying out", "center": [50, 69], "radius": {"each": [[3.5, 2.5], [4.5, 4], [4, 3.5], [4.5, 4.2]]}, "fill": "#000000"},
            {"kind": "ring", "note": "a far-off glow behind her", "center": [50, 50], "radius": 40, "width": 14, "feather": 10, "fill": "#7a3a8a", "opacity": 0.25},
        ]
    else:
        layers += hair_back(p)
        layers.append({"kind": "ellipse", "note": "the shoulders", "center": [50, 106], "radius": [44, 30], "fill": lin(76, 100, (c0, c1))})
        if p.get("stripe"):
            layers.append({"kind": "line", "note": "the red stripe over the jacket's shoulders", "points": [[20, 92], [36, 80]], "width": 4, "fill": p["stripe"], **MIRROR})
        layers.append({"kind": "polygon", "note": "the collar", "points": [[40, 76], [50, 86], [60, 76]], "fill": c1})
        if mood in WOUNDED:
            layers.append({"kind": "ellipse", "note": "blood soaking the clothes", "center": [62, 94], "radius": [16, 10], "fill": "#7a0c0ad0" if mood != "dead" else "#4a0806e0"})
        layers += face2(p, mood) if mood in FACES else face(p, mood)
        layers += hair_front(p)
        if FACES.get(mood, {}).get("gun"):
            layers += pistol()
    return {"size": [100, 100], "frames": 4, "origin": "center", "bbox": "none",
            "recipe": {"note": p["note"] + " " + MOOD_NOTES[mood].capitalize() + ".", "outline": "#0c0a08", "layers": layers}}


def talkie():
    """The walkie-talkie that stands for a voice on the radio: its LED and the crackle lines blink."""
    return {"size": [100, 100], "frames": 4, "origin": "center", "bbox": "none",
            "recipe": {"note": "A voice over the radio: a black walkie-talkie with its antenna up, its red light blinking, crackle coming off its grille.",
                       "outline": "#0a0a0a", "layers": [
                {"kind": "rect", "note": "the frame's panel", "at": [2, 2], "size": [96, 96], "radius": 8, "fill": lin(2, 98, ("#1c2a22", "#0a100c")), "stroke": "#70a080", "stroke_width": 3},
                {"kind": "rect", "note": "the antenna", "at": [57, 8], "size": [6, 26], "radius": 2.5, "fill": "#202020"},
                {"kind": "rect", "note": "the body", "at": [34, 28], "size": [32, 62], "radius": 6, "fill": {"linear": [[34, 0], [66, 0]], "stops": ["#2a2c30", "#4a4e54", "#2a2c30"]}},
                {"kind": "rect", "note": "the grille", "at": [39, 52], "size": [22, 22], "radius": 3, "fill": "#18181a"},
                {"kind": "line", "points": [[41, 56], [59, 56]], "width": 1.5, "fill": "#3a3a3e", "repeat": {"count": 5, "offset": [0, 4]}},
                {"kind": "rect", "note": "the screen", "at": [39, 36], "size": [22, 11], "radius": 2, "fill": "#2a5a3a"},
                {"kind": "line", "note": "the signal on the screen", "points": [[41, 42], [44, 39], [47, 44], [50, 38], [53, 43], [56, 40], [59, 42]], "width": 1, "fill": "#a0f0b0", "offset": {"each": [[0, 0], [0, 1], [0, -1], [0, 0.5]]}},
                {"kind": "glow", "note": "its light", "center": [60, 31], "radius": 5, "fill": "#ff3020", "opacity": {"each": [1, 0.2, 0.9, 0.1]}},
                {"kind": "arc", "note": "crackle coming off it", "center": [50, 62], "radius": {"each": [24, 28, 26, 30]}, "width": 2, "start": 20, "sweep": 40, "fill": "#c0f0d0", "opacity": {"each": [0.8, 0.3, 0.6, 0.2]}, "mirror": "x", "pivot": [50, 62]},
                {"kind": "arc", "center": [50, 62], "radius": {"each": [32, 36, 34, 38]}, "width": 1.5, "start": 25, "sweep": 30, "fill": "#c0f0d0", "opacity": {"each": [0.4, 0.7, 0.2, 0.5]}, "mirror": "x", "pivot": [50, 62]},
            ]}}


def main():
    out = {name: portrait(*pm) for name, pm in PORTRAITS.items()}
    out["talkie_spr"] = talkie()
    text = "{\n" + ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v, ensure_ascii=False) for k, v in out.items()) + "\n}\n"
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
