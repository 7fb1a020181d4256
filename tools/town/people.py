"""Writes the townspeople and the customers' figures into the content, from the cast in tools/art/cast.py.

For every look of the cast: its sprite set. Townspeople are stacked from layers (Art/Sets/People), the customers are
whole frames (Art/Sets/Customers, with the categories that the customers' step list reads). Then the figures' templates
and animations, the 34 townspeople (Database/NPCs, IDs 1 to 34 in the cast's order) and the customers' own figures
(IDs 101 on), the tap's greeting, and their names in both languages. A townsperson of several looks wears skins
(Database/Skins): the first look is its own from the start, the others are sold or given as rewards (SKIN_PRICES).

    python3 tools/town/people.py
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "tools/art"))

from cast import CUSTOMERS, TOWNSPEOPLE  # noqa: E402

NOTE = "// Written by tools/town/people.py from the cast in tools/art/cast.py."
VIEWS = {"Down": "down", "Side": "side", "Up": "up"}
SPECIES_SOUNDS = {"sheep": "sheep", "rabbit": "rabbit", "alpaca": "alpaca", "hedgehog": "hedgehog"}

# English and Korean names of the cast, by file name.
NAMES = {
    "maple": ("Mayor Maple", "메이플 촌장"), "curly": ("Curly", "컬리"), "miller": ("Miller", "밀러"),
    "purl": ("Purl", "펄"), "crumpet": ("Crumpet", "크럼펫"), "camomile": ("Camomile", "캐모마일"),
    "stamp": ("Stamp", "스탬프"), "tressa": ("Tressa", "트레사"), "damson": ("Damson", "댐슨"),
    "penny": ("Penny", "페니"), "bumble": ("Bumble", "범블"), "flicker": ("Flicker", "플리커"),
    "conker": ("Conker", "콩커"), "indigo": ("Indigo", "인디고"), "scoop": ("Scoop", "스쿱"),
    "skipper": ("Skipper", "스키퍼"), "tuba": ("Tuba", "튜바"), "breeze": ("Breeze", "브리즈"),
    "suds": ("Suds", "서즈"), "whistle": ("Whistle", "휘슬"), "satin": ("Satin", "새틴"),
    "parsley": ("Parsley", "파슬리"), "bonnet": ("Bonnet", "보닛"), "floss": ("Floss", "플로스"),
    "comet": ("Comet", "코멧"), "bobbin": ("Bobbin", "보빈"), "snip": ("Snip", "스닙"), "mousse": ("Mousse", "무스"),
    "willow": ("Willow", "윌로"), "twine": ("Twine", "트와인"), "lacey": ("Lacey", "레이시"), "doze": ("Doze", "도즈"),
    "quilt": ("Quilt", "퀼트"), "cocoa": ("Cocoa", "코코아"), "clementine": ("Clementine", "클레멘타인"),
    "barley": ("Barley", "발리"), "velvet": ("Velvet", "벨벳"), "bramble": ("Bramble", "브램블"),
    "pepper": ("Pepper", "페퍼"), "toffee": ("Toffee", "토피"), "thistle": ("Thistle", "시슬"), "duke": ("Duke", "듀크"),
}
# What a tapped townsperson says, one picked by the tap's effect.
GREETINGS = [("NPC_Hello", "Hello!", "안녕!"), ("NPC_Baa", "Lovely day!", "좋은 날이야!"),
             ("NPC_Hum", "Hmm-hmm~", "흠흠~"), ("NPC_Fluff", "Fluffy!", "폭신폭신!")]

# What a townsperson's later looks cost, by file name: an (item, amount) for each, or None for a look that only a
# reward gives (Database/Items/Skins; the salon's collection hands out Bobbin's gown).
SKIN_PRICES = {
    "bobbin": (("hearts", "200"), None), "snip": (("hearts", "250"), ("gems", "30")),
    "mousse": (("hearts", "300"), ("gems", "40")),
    "willow": (("hearts", "600"), ("gems", "45")), "twine": (("hearts", "700"), ("gems", "50")),
    "lacey": (("hearts", "800"), ("gems", "60")),
    "doze": (("hearts", "1500"), ("gems", "65")), "quilt": (("hearts", "1800"), ("gems", "70")),
    "cocoa": (("hearts", "2000"), ("gems", "80")),
}
# The looks' names, in English and Korean, in the cast's order; a banner shows "<name>'s <look>" when one is had.
LOOK_NAMES = {
    "bobbin": [("coral smock", "산호색 작업복"), ("sailor suit", "세일러복"), ("crown and rose gown", "왕관과 장밋빛 드레스")],
    "snip": [("salon apron", "미용실 앞치마"), ("beret and stripes", "베레모와 줄무늬 옷"), ("golden suit", "황금 정장")],
    "mousse": [("sky smock", "하늘색 작업복"), ("bobble hat and jumper", "방울 모자와 스웨터"),
               ("plumes and golden gown", "깃털 장식과 황금 드레스")],
    "willow": [("mint dress", "민트색 원피스"), ("sun hat and dungarees", "밀짚모자와 멜빵바지"),
               ("garland and teal gown", "화관과 청록 드레스")],
    "twine": [("blue dungarees", "파란 멜빵바지"), ("goggles and red uniform", "고글과 빨간 제복"),
              ("crown and berry robe", "왕관과 베리색 망토")],
    "lacey": [("rose dress", "장밋빛 원피스"), ("baker's apron", "제빵사 앞치마"),
              ("golden crown and plum gown", "황금 왕관과 자두색 드레스")],
    "doze": [("sky pyjamas", "하늘색 잠옷"), ("bobble hat and jumper", "방울 모자와 스웨터"),
             ("star hat and night robe", "별 모자와 밤하늘 망토")],
    "quilt": [("lilac apron", "라일락 앞치마"), ("starry pyjamas", "별무늬 잠옷"), ("plum top hat and suit", "자두색 중절모와 정장")],
    "cocoa": [("mint jumper", "민트색 스웨터"), ("post uniform", "우체부 제복"), ("garland and rose gown", "화관과 장밋빛 드레스")],
}
# A skin's ID is its townsperson's times ten and its look's number; a reward's item is SKIN_ITEM_ID on, in order.
SKIN_ITEM_ID = 71

# The walk: a step is half a second, and the figure leans and bobs into it.
STEP = 0.25
CUSTOMER_ID = 101


def write(path, data, note=NOTE):
    target = CONTENT / f"{path}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(f"{note}\n{json.dumps(data, ensure_ascii=False, separators=(',', ':'))}\n")


def looks(cast):
    """Every (file name, character, look number, (head, hair, outfit)); later looks are numbered from 2."""
    for name, (head, *wardrobe) in cast.items():
        for number, (hair, outfit) in enumerate(wardrobe, 1):
            yield (name if number == 1 else f"{name}-{number}"), name, number, (head, hair, outfit)


def layer_sets():
    write("Art/Sets/People/base", {"class": "SpriteSet", "sprites": {
        "Eyes": {"Down": "Art/People/Eyes/open-down", "Side": "Art/People/Eyes/open-side"},
        "Blink": {"Down": "Art/People/Eyes/shut-down", "Side": "Art/People/Eyes/shut-side"},
        "Happy": {"Down": "Art/People/Eyes/happy-down", "Side": "Art/People/Eyes/happy-side"},
        "Foot": {label: "Art/People/foot" for label in VIEWS},
        "Shadow": {"Down": "Art/People/shadow", "Side": "Art/People/shadow-side", "Up": "Art/People/shadow"}}},
        "// What every stacked townsperson shares: eyes, feet and the ground shadow.")
    for file, _, _, (head, hair, outfit) in looks(TOWNSPEOPLE):
        write(f"Art/Sets/People/{file}", {"class": "SpriteSet", "include": ["Art/Sets/People/base"], "sprites": {
            "Head": {label: f"Art/People/Heads/{head}-{view}" for label, view in VIEWS.items()},
            "Hair": {label: f"Art/People/Hair/{hair}-{view}" for label, view in VIEWS.items()},
            "Outfit": {label: f"Art/People/Outfits/{outfit}-{view}" for label, view in VIEWS.items()}}})


def frame_sets():
    """A customer's look: five directions of frames (standing and blinking, then walking) and the two shadows."""
    for file, _, _, _ in looks(CUSTOMERS):
        frames = f"Art/People/Frames/{file}"
        walk = lambda way: {"0": f"{frames}/{way}-1", "1": f"{frames}/{way}-0", "2": f"{frames}/{way}-2",
                            "3": f"{frames}/{way}-0"}
        idle = {str(i): f"{frames}/down-0" for i in range(7)} | {"7": f"{frames}/blink"}
        write(f"Art/Sets/Customers/{file}", {"class": "SpriteSet", "sprites": {
            "Idle": idle, "Right": walk("right"), "Up": walk("up"), "Left": walk("left"), "Down": walk("down"),
            "Shadow": {"Shadow": "Art/People/Frames/shadow", "Shadow_Side": "Art/People/Frames/shadow-side"}}})


def labels(view, parts=("Head", "Hair", "Outfit", "Eyes", "FootL", "FootR", "Shadow")):
    return {f"{part}:SpriteResolver.label": view for part in parts}


def layer_clips():
    """Standing and walking, for each way the figure faces; left is right mirrored."""
    ways = {"down": "Down", "up": "Up", "right": "Side", "left": "Side"}
    for way, view in ways.items():
        side = view == "Side"
        flip = {"Figure:scale.x": -1} if way == "left" else {}
        stand_feet = {"FootL:position": [[0, [-0.04 if side else -0.08, 0]]],
                      "FootR:position": [[0, [0.04 if side else 0.08, 0]]]}
        write(f"Animations/People/stand-{way}", {"class": "AnimationClip", "length": 2.4, "loop": True,
                                                   "ease": "InOutSine", "tracks": labels(view) | flip | stand_feet | {
                                                       "Body:scale.y*": [1, 1.025, 1]}},
              "// A townsperson standing: it breathes. Written by tools/town/people.py.")
        # Two things a townsperson does now and then while it stands about: a stretch, and a little double bounce.
        write(f"Animations/People/stretch-{way}", {"class": "AnimationClip", "length": 1.8, "tracks": labels(view) | flip
                                                     | stand_feet | {
                                                         "Body:scale.y*": [[0, 1], [0.6, 1.09, "OutQuad"],
                                                                           [1.2, 1.09], [1.8, 1, "InOutSine"]],
                                                         "Body:scale.x*": [[0, 1], [0.6, 0.95, "OutQuad"],
                                                                           [1.2, 0.95], [1.8, 1, "InOutSine"]]}},
              "// A townsperson stretching as it stands. Written by tools/town/people.py.")
        write(f"Animations/People/bounce-{way}", {"class": "AnimationClip", "length": 1.0, "tracks": labels(view) | flip
                                                    | stand_feet | {
                                                        "Body:position.y+": [[0, 0], [0.15, 0.08, "OutQuad"],
                                                                             [0.3, 0, "InQuad"], [0.45, 0.08, "OutQuad"],
                                                                             [0.6, 0, "InQuad"]]}},
              "// A townsperson bouncing on its toes. Written by tools/town/people.py.")
        if side:
            feet = {"FootL:position": [[0, [-0.08, 0.02]], [STEP, [0.08, 0]], [2 * STEP, [-0.08, 0.02]]],
                    "FootR:position": [[0, [0.08, 0]], [STEP, [-0.08, 0.02]], [2 * STEP, [0.08, 0]]],
                    "FootL:rotation": [[0, 16], [STEP, -16], [2 * STEP, 16]],
                    "FootR:rotation": [[0, -16], [STEP, 16], [2 * STEP, -16]]}
            lean = {"Body:rotation": [[0, -3], [2 * STEP, -3]]}
        else:
            feet = {"FootL:position": [[0, [-0.08, 0.04]], [STEP, [-0.08, 0]], [2 * STEP, [-0.08, 0.04]]],
                    "FootR:position": [[0, [0.08, 0]], [STEP, [0.08, 0.04]], [2 * STEP, [0.08, 0]]]}
            lean = {"Body:rotation": [[0, 2.5], [STEP, -2.5], [2 * STEP, 2.5]]}
        bob = {"Body:position.y+": [[0, 0.015], [STEP / 2, 0], [STEP, 0.015], [1.5 * STEP, 0], [2 * STEP, 0.015]]}
        write(f"Animations/People/walk-{way}", {"class": "AnimationClip", "length": 2 * STEP, "loop": True,
                                                  "ease": "InOutSine",
                                                  "tracks": labels(view) | flip | feet | lean | bob},
              "// A townsperson walking: two steps. Written by tools/town/people.py.")
    directions = lambda kind: {way: f"Animations/People/{kind}-{way}" for way in ways}
    write("Animations/People/walker", {"class": "AnimatorController",
        "states": {
            # Now and then, after a few breaths, it stretches or bounces; entering resets the choice.
            "Idle": {"directions": directions("stand"), "behaviours": [{
                "class": "RandomStateAnimation", "currentValue": 0, "useEnter": True, "enterParameter": "IdleVariant",
                "enterValues": [0], "useUpdate": True, "updateParameter": "IdleVariant", "updateValues": [0, 1, 2],
                "useUpdatePercent": True, "updatePercents": [3, 1, 1], "useLoop": True, "loopCounts": [1, 2, 3]}],
                "to": {"Walk": "Speed > 0", "Stretch": "IdleVariant == 1", "Bounce": "IdleVariant == 2"}},
            "Stretch": {"directions": directions("stretch"), "to": {"Walk": "Speed > 0", "Idle": "end"}},
            "Bounce": {"directions": directions("bounce"), "to": {"Walk": "Speed > 0", "Idle": "end"}},
            "Walk": {"directions": directions("walk"), "to": {"Idle": "Speed == 0"}},
            # The arrival: a hop, and happy eyes as the name card shows.
            "Hop": {"length": 0.8, "tracks": {
                "Body:position.y+": [[0, 0], [0.2, 0.25, "OutQuad"], [0.4, 0, "InQuad"], [0.55, 0.1, "OutQuad"],
                                     [0.7, 0, "InQuad"]],
                "Eyes:SpriteResolver.category": "Happy"}, "to": {"Idle": "end"}}},
        "any": {"Hop": "Build"},
        "layers": {"Eyes": {"states": {"Blink": {"length": 3.6, "loop": True, "randomStart": True, "tracks": {
            "Eyes:SpriteResolver.category": [[0, "Eyes"], [3.42, "Blink"]]}}}}}},
        "// A stacked townsperson: stands, now and then stretches or bounces, walks four ways, blinks, and hops as it "
        "arrives. "
        "Written by tools/town/people.py.")


def frame_clips():
    ways = {"down": "Down", "up": "Up", "right": "Right", "left": "Left"}
    for way, category in ways.items():
        shadow = "Shadow_Side" if way in ("left", "right") else "Shadow"
        write(f"Animations/Customers/walk-{way}", {"class": "AnimationClip", "length": 4 * STEP, "loop": True,
                                                     "tracks": {"Frame:SpriteResolver.category": category,
                                                                "Frame:SpriteResolver.label": ["0", "1", "2", "3"],
                                                                "Shadow:SpriteResolver.label": shadow}},
              "// A customer walking: four frames. Written by tools/town/people.py.")
    write("Animations/Customers/customer", {"class": "AnimatorController",
        "states": {
            "Idle": {"length": 4, "loop": True, "randomStart": True, "tracks": {
                "Frame:SpriteResolver.category": "Idle",
                "Frame:SpriteResolver.label": [[0, "0"], [3.8, "7"]]}, "to": {"Walk": "Speed > 0"}},
            "Walk": {"directions": {way: f"Animations/Customers/walk-{way}" for way in ways},
                     "to": {"Idle": "Speed == 0"}},
            "Hop": {"length": 0.6, "tracks": {"Frame:position.y+": [[0, 0], [0.2, 0.2, "OutQuad"], [0.4, 0, "InQuad"]]},
                    "to": {"Idle": "end"}}},
        "any": {"Hop": "Build"}},
        "// A customer of whole frames: stands blinking and walks four ways. Written by tools/town/people.py.")


def templates():
    sprite = lambda category, label, order: {"SpriteRenderer": {"sortingOrder": order},
                                             "SpriteResolver": {"category": category, "label": label}}
    write("Templates/Town/People/Body", {"name": "Visual", "children": [
        {"name": "Shadow", "position": [0, 0.01]} | sprite("Shadow", "Down", -2),
        {"name": "Figure", "children": [
            {"name": "FootL", "position": [-0.08, 0]} | sprite("Foot", "Down", -1),
            {"name": "FootR", "position": [0.08, 0]} | sprite("Foot", "Down", -1),
            {"name": "Body", "children": [
                {"name": "Outfit"} | sprite("Outfit", "Down", 1),
                {"name": "Head"} | sprite("Head", "Down", 2),
                {"name": "Hair"} | sprite("Hair", "Down", 3),
                {"name": "Eyes"} | sprite("Eyes", "Down", 4)]}]}]},
        "// A townsperson stacked from its look's layers: feet, outfit, head, hair and eyes. "
        "Written by tools/town/people.py.")
    write("Templates/Town/People/Frames", {"name": "Visual", "children": [
        {"name": "Shadow", "scale": 0.5} | sprite("Shadow", "Shadow", -1),
        {"name": "Frame", "position": [0, 0.58], "scale": 0.5} | sprite("Idle", "0", 0)]},
        "// A customer drawn in whole frames, twice the size of the layers. Written by tools/town/people.py.")
    write("Templates/Town/People/Root", {"name": "NPC", "NPCRoot": {"characterShotPrefab": "Templates/Town/People/Shot"}},
          "// The root of a walking townsperson; its figure and movement are added as it is made.")
    write("Templates/Town/People/Walker", {"name": "WorldNPC", "WorldNPC": {}},
          "// One walk of a townsperson in the town.")
    write("Templates/Town/People/RoomWalker", {"name": "RoomWorldNPC", "RoomWorldNPC": {}},
          "// A room character out for a rest at a bench.")
    card = {"states": {
        "Idle": {"tracks": {"Card:scale": 0}, "to": {"Build": "Build"}},
        "Build": {"length": 0.5, "tracks": {"Card:scale": [[0, 0], [0.35, 1.1, "OutBack"], [0.5, 1]]},
                  "events": [[0.5, "CharacterShot.Builded"]], "to": {"Shown": "end"}},
        "Shown": {"tracks": {"Card:scale": 1}, "to": {"Hide": "Hide"}},
        "Hide": {"length": 0.3, "tracks": {"Card:scale": [[0, 1], [0.3, 0, "InBack"]]},
                 "events": [[0.3, "CharacterShot.Hided"]], "to": {"Gone": "end"}},
        "Gone": {"tracks": {"Card:scale": 0}}}}
    write("Templates/Town/People/Shot", {"name": "Shot", "Animator": {"controller": card},
        "CharacterShot": {"animator": ".", "nameText": "Name", "offset": [0, 1.3], "zoom": 3.1},
        "children": [{"name": "Card", "position": [0, 1.45], "children": [
            {"name": "Plaque", "SpriteRenderer": {"sprite": "Art/UI/title-plaque", "size": [2.2, 0.56],
                                                  "fit": "Sliced", "sortingLayer": "Top Overlay", "sortingOrder": 5}},
            {"name": "Name", "position": [0, 0.02], "WorldText": {"size": 30, "outline": 4, "outlineColor": "#fff6e3",
                                                                  "sortingLayer": "Top Overlay", "sortingOrder": 6}}]}]},
        "// A newcomer's arrival: the camera closes in, the name card springs up and folds away.")
    effect = {"name": "Greeting", "VisualEffectText1": {"moveTime": 1.2, "scaleTime": 0.3, "scaleDelay": 0.9,
                                                        "scale": [1, 1], "startX": [0, 0], "startY": [1.1, 1.1],
                                                        "speed": [0.5, 0.5]},
              "children": [{"name": "Bubble", "SpriteRenderer": {"sprite": "Art/UI/speech-bubble", "size": [2.1, 0.55],
                                                                  "fit": "Sliced", "sortingLayer": "Top Overlay"}},
                           {"name": "Text", "WorldText": {"size": 22, "sortingLayer": "Top Overlay",
                                                          "sortingOrder": 1}}]}
    write("Templates/Town/Effects/greeting", effect, "// What a tapped townsperson says, rising over its head.")
    write("Database/Templates/Effects/greeting", {"class": "VisualEffectTemplate", "entryName": "greeting",
                                                  "Prefabs": ["Templates/Town/Effects/greeting"]},
          "// The words over a tapped townsperson.")
    for species in SPECIES_SOUNDS:
        write(f"Database/Templates/Sounds/{species}", {"class": "SoundTemplate", "UseRandomPlay": True,
                                                       "AudioClips": [f"Audio/Effects/{species}-1",
                                                                      f"Audio/Effects/{species}-2"]},
              f"// A {species}'s answer to a tap.")


def figure(npc_id, name, visual, look_set, animator, species, greeting):
    return {"class": "GameNPC", "ID": npc_id, "entryDisplayName": f"NPC_{name.capitalize()}",
            "entryIcon": f"Art/People/Portraits/{name}",
            "RootPrefab": "Templates/Town/People/Root", "VisualPrefab": visual, "VisualSpriteLibraryAsset": look_set,
            "Scale": [0.85, 0.85, 1], "ColliderOffset": [0, 0.42], "ColliderSize": [0.6, 0.9],
            "Animator": animator, "MoveSpeed": 1.2, "SpriteSortingLayerID": "Default",
            "UseTouchAction": True, "UseTouchSound": True,
            "TouchSoundTemplate": f"Database/Templates/Sounds/{species}",
            "UseTouchEffect": True, "TouchTextVisualEffectEntry": {
                "Template": "Database/Templates/Effects/greeting", "Duration": 1.3, "UseText": True,
                "Text": greeting}}


def skins(npc_id, name, en, ko):
    """The skins of a townsperson of several looks, and the fields of its definition that list them."""
    english, korean = NAMES[name]
    for (file, _, number, _), (look_en, look_ko) in zip(
            (look for look in looks(TOWNSPEOPLE) if look[1] == name), LOOK_NAMES[name]):
        term = f"Skin_{name.capitalize()}{number}"
        en[term], ko[term] = f"{english}'s {look_en}", f"{korean}의 {look_ko}"
        skin = {"class": "GameSkin", "ID": npc_id * 10 + number, "entryDisplayName": term,
                "entryIcon": f"Art/People/Portraits/{file}", "Type": "NPC",
                "SpriteLibraryAsset": f"Art/Sets/People/{file}", "ThumbIcon": f"Art/People/Thumbs/{file}"}
        if number == 1:
            skin["StartHave"] = True
        elif price := SKIN_PRICES[name][number - 2]:
            skin["UsePurchase"] = True
            skin["SkinCost"] = {"Item": f"Database/Items/{price[0]}", "Amount": price[1]}
        write(f"Database/Skins/{file}", skin)
    wardrobe = [f"Database/Skins/{name}-{number}" for number in range(2, len(LOOK_NAMES[name]) + 1)]
    return {"UseSkin": True, "DefaultSkin": f"Database/Skins/{name}", "Skins": [{"Skin": path} for path in wardrobe]}


def skin_items():
    """An item for each look that only a reward gives."""
    rewards = [(name, number) for name, prices in SKIN_PRICES.items()
               for number, price in enumerate(prices, 2) if price is None]
    for offset, (name, number) in enumerate(rewards):
        file = f"{name}-{number}"
        write(f"Database/Items/Skins/{file}", {"class": "GameItem", "ID": SKIN_ITEM_ID + offset,
                                                 "entryDisplayName": f"Skin_{name.capitalize()}{number}",
                                                 "entryIcon": f"Art/People/Portraits/{file}", "Type": "Skin",
                                                 "Skin": f"Database/Skins/{file}"})


def main():
    layer_sets()
    frame_sets()
    layer_clips()
    frame_clips()
    templates()
    en, ko = {}, {}
    for index, (name, (head, *_)) in enumerate(TOWNSPEOPLE.items()):
        species = head.split("-")[0]
        greeting = GREETINGS[index % len(GREETINGS)][0]
        npc = figure(index + 1, name, "Templates/Town/People/Body", f"Art/Sets/People/{name}",
                     "Animations/People/walker", species, greeting)
        if name in SKIN_PRICES:
            npc |= skins(index + 1, name, en, ko)
        write(f"Database/NPCs/{name}", npc)
    skin_items()
    for index, (name, (head, *_)) in enumerate(CUSTOMERS.items()):
        species = head.split("-")[0]
        npc = figure(CUSTOMER_ID + index, name, "Templates/Town/People/Frames", f"Art/Sets/Customers/{name}",
                     "Animations/Customers/customer", species, GREETINGS[index % len(GREETINGS)][0])
        npc["entryDisplayName"] = f"Customer_{name.capitalize()}"
        write(f"Database/NPCs/customer-{name}", npc,
              f"// {NAMES[name][0]}'s figure in the town; the customer writes its current look into it. "
              f"{NOTE[3:]}")
    for name, (english, korean) in NAMES.items():
        term = f"{'Customer' if name in CUSTOMERS else 'NPC'}_{name.capitalize()}"
        en[term], ko[term] = english, korean
    for term, english, korean in GREETINGS:
        en[term], ko[term] = english, korean
    for language, terms in (("en", en), ("ko", ko)):
        (CONTENT / "Text" / language / "people.json").write_text(
            json.dumps({"class": "TextTable", "terms": dict(sorted(terms.items()))}, ensure_ascii=False, indent=1)
            + "\n")


if __name__ == "__main__":
    main()
