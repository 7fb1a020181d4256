"""Writes the town's cars: their looks, definitions and routes, the station's runs and the kitchen's recipes.

Run it after changing a table below: python3 tools/town/cars.py
"""

import json
import re
import sys
from pathlib import Path

from layout import BUS_STOP_X, FRONT_LANE, ROAD_END, ROAD_Y

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))
from cast import TOWNSPEOPLE  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / "content"
NOTE = "// Written by tools/town/cars.py; change its tables, not this file."
FAR, NEAR = round(ROAD_Y + 0.2, 2), round(ROAD_Y - 0.4, 2)  # lane 0 drives left, lane 1 right
KERB = -2.5

# name: (ID, term, English, Korean, axles in drawing units, headlight, speed, reward car)
CARS = {
    "car-1": (1, "Car_Runabout", "Runabout", "꼬마차", (-34, 34), (57, -37), 3.0, False),
    "car-2": (2, "Car_Taxi", "Taxi", "택시", (-40, 42), (67, -37), 3.4, False),
    "car-3": (3, "Car_Pickup", "Pickup", "트럭", (-44, 44), (71, -37), 2.8, False),
    "car-4": (4, "Car_WigVan", "Wig van", "가발 배달차", (-44, 44), (71, -38), 2.4, True),
    "car-5": (5, "Car_CarrotRacer", "Carrot racer", "당근 경주차", (-40, 40), (69, -31), 4.2, False),
    "car-6": (6, "Car_Camper", "Camper", "캠핑카", (-46, 44), (73, -42), 2.4, True),
    "car-7": (7, "Car_Teapot", "Teapot car", "찻주전자 차", (-28, 28), (55, -38), 2.6, False),
    "gold-car": (8, "Car_GoldCar", "Gold car", "황금 자동차", (-44, 48), (79, -42), 2.2, False),
    "bus": (9, "Car_Bus", "Bus", "버스", (-74, 84), (122, -40), 2.6, False),
}

# The station's runs: (slug, ID, term, English, Korean, seconds, requirement block, rewards)
STATIONS = [
    ("meadow-run", 1, "Station_MeadowRun", "Meadow run", "들판 한 바퀴", 600, "station",
     [("coins-production", "600"), ("gems", "2"), ("carrot", "2")]),
    ("orchard-loop", 2, "Station_OrchardLoop", "Orchard loop", "과수원 순환", 1800, "kitchen",
     [("coins-production", "1200"), ("apple", "3"), ("berry", "3")]),
    ("lakeside-tour", 3, "Station_LakesideTour", "Lakeside tour", "호숫가 여행", 3600, "ribbon-factory",
     [("gems", "5"), ("mushroom", "3"), ("milk", "3")]),
    ("hilltop-express", 4, "Station_HilltopExpress", "Hilltop express", "언덕 급행", 7200, "snooze-inn",
     [("stars", "1"), ("oats", "4"), ("clover", "4"), ("gems", "5")]),
]

# Ingredients: (slug, ID, term, English, Korean, kind)
INGREDIENTS = [
    ("carrot", 21, "Item_Carrot", "Carrot", "당근", "Body"),
    ("honey", 22, "Item_Honey", "Honey", "꿀", "Top"),
    ("oats", 23, "Item_Oats", "Oats", "귀리", "Body"),
    ("berry", 24, "Item_Berry", "Berry", "산딸기", "Top"),
    ("apple", 25, "Item_Apple", "Apple", "사과", "Body"),
    ("clover", 26, "Item_Clover", "Clover", "클로버", "Top"),
    ("milk", 27, "Item_Milk", "Milk", "우유", "Top"),
    ("mushroom", 28, "Item_Mushroom", "Mushroom", "버섯", "Body"),
]

# Recipes: (dish, ID, body, top, English, Korean, currency, amount). A dish is an item of its own that pays currency.
RECIPES = [
    ("carrot-cake", 1, "carrot", "honey", "Carrot cake", "당근 케이크", "hearts", "20"),
    ("carrot-soup", 2, "carrot", "milk", "Carrot soup", "당근 수프", "hearts", "25"),
    ("clover-salad", 3, "carrot", "clover", "Clover salad", "클로버 샐러드", "hearts", "30"),
    ("porridge", 4, "oats", "milk", "Porridge", "죽", "hearts", "30"),
    ("oat-biscuits", 5, "oats", "honey", "Oat biscuits", "귀리 비스킷", "hearts", "40"),
    ("berry-tart", 6, "oats", "berry", "Berry tart", "산딸기 타르트", "gems", "2"),
    ("toffee-apple", 7, "apple", "honey", "Toffee apple", "사과 사탕", "hearts", "45"),
    ("apple-pie", 8, "apple", "milk", "Apple pie", "사과 파이", "gems", "3"),
    ("berry-shake", 9, "apple", "berry", "Berry shake", "산딸기 셰이크", "hearts", "50"),
    ("mushroom-stew", 10, "mushroom", "milk", "Mushroom stew", "버섯 스튜", "gems", "4"),
    ("clover-tea", 11, "mushroom", "clover", "Clover tea", "클로버 차", "stars", "1"),
    ("honey-pancakes", 12, "mushroom", "honey", "Honey pancakes", "꿀 팬케이크", "gems", "5"),
]
CURRENCY_NAMES = {"hearts": ("Hearts", "하트"), "gems": ("Gems", "보석"), "stars": ("Stars", "별")}


def write(path, data, note=NOTE):
    target = CONTENT / f"{path}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(f"{note}\n{json.dumps(data, ensure_ascii=False, indent=1)}\n")


def route(name, points, check=None):
    data = {"class": "WaypointTemplate", "Waypoints": [[round(x, 2), round(y, 2)] for x, y in points]}
    if check:
        data |= {"UseCheckPoint": True, "CheckPoint": check}
    write(f"Database/Templates/Routes/{name}", data)


def look(name, axles, lamp, gold=False):
    """The body, wheels that turn and a headlight that glows at night, under one sorting group."""
    wheel = "Art/Cars/gold-wheel" if gold else "Art/Cars/wheel"
    parts = [{"name": "Body", "SpriteRenderer": {"sprite": f"Art/Cars/{name}-body"}}]
    parts += [{"name": f"Wheel{i + 1}", "position": [x / 100, 0.15],
               "SpriteRenderer": {"sprite": wheel, "sortingOrder": 1}} for i, x in enumerate(axles)]
    parts.append({"name": "Glow", "position": [lamp[0] / 100, -lamp[1] / 100],
                  "SpriteRenderer": {"sprite": "Art/Cars/headlight-glow", "sortingOrder": 2,
                                     "material": "Art/Materials/night-glow"}, "MaterialSetter": {}})
    return {"SortingGroup": {}, "children": parts}


def bus_frames():
    """The bus bobbing along, facing left for the station popup and right for the bar over the station."""
    source = (CONTENT / "Art/Cars/bus.svg").read_text()
    head, body = source.split("\n", 1)
    body = body.rsplit("</svg>", 1)[0]
    for side, flip in (("left", -1), ("right", 1)):
        for frame, lift in ((1, 0), (2, -3)):
            (CONTENT / f"Art/Cars/bus-{side}-{frame}.svg").write_text(
                f'{head}\n<g transform="translate(0 {lift}) scale({flip} 1)">\n{body}</g>\n</svg>\n')


def main():
    en, ko = {}, {}
    route("lane-0", [(ROAD_END, FAR), (-ROAD_END, FAR)])
    route("lane-1", [(-ROAD_END, NEAR), (ROAD_END, NEAR)])
    # The bus stops at the stop, and its passengers walk up the station quarter's lane into the village.
    route("bus-stop", [(ROAD_END, FAR), (BUS_STOP_X, FAR), (-ROAD_END, FAR)], check=2)
    route("bus-passengers", [(BUS_STOP_X, KERB), (BUS_STOP_X, FRONT_LANE), (-9, FRONT_LANE), (0, FRONT_LANE),
                             (0, 1.6), (0, 1.95)])
    # Keepers that come by car are dropped at the kerb of their district's lane.
    route("car-drop-green", [(-ROAD_END, NEAR), (0, NEAR), (ROAD_END, NEAR)], check=2)
    route("car-drop-orchard", [(ROAD_END, FAR), (18.6, FAR), (-ROAD_END, FAR)], check=2)
    # Where the developer's car drop leaves its passengers: from the green's kerb up its middle path.
    route("car-drop-walk", [(0, KERB), (0, FRONT_LANE), (0, 1.6), (0, 1.95)])

    write("Database/Templates/Sounds/car-horn", {"class": "SoundTemplate", "UseRandomPlay": True,
                                                 "AudioClips": ["Audio/Effects/car-horn-1", "Audio/Effects/car-horn-2"]})
    write("Database/Templates/Effects/beep", {"class": "VisualEffectTemplate", "entryName": "beep",
                                              "Prefabs": ["Templates/Town/Effects/beep"]})
    write("Database/Templates/Sounds/coins", {"class": "SoundTemplate", "AudioClips": ["Audio/Effects/coin"]})
    en["Car_Beep"], ko["Car_Beep"] = "Beep!", "빵빵!"
    en["Car_Ching"], ko["Car_Ching"] = "Ka-ching!", "짤랑!"
    write("Database/Templates/BoxTables/reward-car", {"class": "GameBoxTable", "RandomOnceDatas": [
        {"Item": "Database/Items/coins-production", "Amount": "10"},
        {"Item": "Database/Items/hearts", "Amount": "15"},
        {"Item": "Database/Items/carrot", "Amount": "1"},
        {"Item": "Database/Items/berry", "Amount": "1"}]})

    for name, (ident, term, english, korean, axles, lamp, speed, reward) in CARS.items():
        gold = name == "gold-car"
        write(f"Templates/Town/Cars/{name}", look(name, axles, lamp, gold))
        half = (max(axles) - min(axles)) / 200 + 0.4
        car = {"class": "GameCar", "ID": ident, "entryDisplayName": term, "entryIcon": f"Art/Cars/{name}",
               "RootPrefab": f"Templates/Town/Cars/{'Gold' if gold else 'Reward' if reward else ''}CarRoot",
               "VisualPrefab": f"Templates/Town/Cars/{name}", "Animator": "Animations/Car",
               "MoveSpeed": speed, "UseNightMaterial": True, "NightMaterial": "Art/Materials/night-glow",
               "ColliderOffset": [0, 0.55], "ColliderSize": [round(2 * half, 2), 1.1]}
        car |= {"UseTouchAction": True, "UseTouchSound": True,
                "TouchSoundTemplate": f"Database/Templates/Sounds/{'coins' if gold else 'car-horn'}",
                "UseTouchEffect": True, "TouchTextVisualEffectEntry": {
                    "Template": "Database/Templates/Effects/beep", "Duration": 1.2, "PositionOffset": [0, 1.3],
                    "UseText": True, "Text": "Car_Ching" if gold else "Car_Beep"}}
        if name == "bus":
            car["VisualSpriteLibraryAsset"] = {"class": "SpriteSet", "sprites": {"Left": {
                "1": "Art/Cars/bus-left-1", "2": "Art/Cars/bus-left-2"}}}
        write(f"Database/Cars/{name}", car)
        en[term], ko[term] = english, korean

    for slug, ident, term, english, korean, kind in INGREDIENTS:
        write(f"Database/Items/{slug}", {"class": "GameItem", "ID": ident, "entryDisplayName": term,
                                        "entryIcon": f"Art/Icons/Kitchen/{slug}", "Type": "Resource",
                                        "ResourceType": kind})
        en[term], ko[term] = english, korean

    for index, (slug, ident, term, english, korean, seconds, block, rewards) in enumerate(STATIONS):
        # Six of the town's single-look townspeople step off each run, a different six for each.
        riders = [name for name, (_, *looks) in TOWNSPEOPLE.items() if len(looks) == 1]
        passengers = [f"Database/NPCs/{riders[(index * 6 + seat) % len(riders)]}" for seat in range(6)]
        write(f"Database/Stations/{slug}", {
            "class": "GameStation", "ID": ident, "entryDisplayName": term, "entryIcon": "Art/Cars/bus",
            "Time": seconds, "RequirementBlock": f"Database/Blocks/{block}", "Car": "Database/Cars/bus",
            "CarWaypointTemplate": "Database/Templates/Routes/bus-stop",
            "CarDropNPCs": passengers,
            "NPCWaypointTemplate": "Database/Templates/Routes/bus-passengers",
            "RewardTable": {"class": "GameRewardTable",
                            "Rewards": [{"Item": f"Database/Items/{item}", "Amount": amount} for item, amount in rewards]}})
        en[term], ko[term] = english, korean

    for dish, ident, body, top, english, korean, currency, amount in RECIPES:
        camel = "".join(part.title() for part in dish.split("-"))
        write(f"Database/Items/Dishes/{dish}", {
            "class": "GameItem", "ID": 40 + ident, "entryDisplayName": f"Dish_{camel}",
            "entryIcon": f"Art/Icons/Kitchen/{dish}", "Type": "Currency", "Currency": f"Database/Currencies/{currency}"})
        write(f"Database/Recipes/{dish}", {
            "class": "GameRecipe", "ID": ident, "entryDisplayName": f"Recipe_{camel}",
            "entryIcon": f"Art/Icons/Kitchen/{dish}", "Body": f"Database/Items/{body}", "Top": f"Database/Items/{top}",
            "ResultItem": f"Database/Items/Dishes/{dish}", "ResultAmount": amount})
        en[f"Dish_{camel}"] = en[f"Recipe_{camel}"] = english
        ko[f"Dish_{camel}"] = ko[f"Recipe_{camel}"] = korean

    bus_frames()
    for language, terms in (("en", en), ("ko", ko)):
        write(f"Text/{language}/vehicles", {"class": "TextTable", "terms": terms})


if __name__ == "__main__":
    main()
