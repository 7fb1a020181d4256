"""Writes the town's buildings, wigs and districts into the content, from the plan in layout.py and the drawings.

For each of the 36 buildings: its block definition (Database/Blocks), the area that it opens with (Database/Areas),
its production with the stat that it feeds, and its look (Templates/Town/Blocks), with the moving parts animated and
the windows lit at night. For each district that opens: its definition (Database/OpenAreas), its area with the plots
of its buildings, and its cover of clouds (Templates/Town/Unopen). The 24 wigs go to Database/Hairs. The texts go to
Text/en/town.json and Text/ko/town.json.

Run tools/art/buildings.py with a file name first, and give that file here:

    python3 tools/art/buildings.py /tmp/layouts.json && python3 tools/town/blocks.py /tmp/layouts.json
"""

import json
import math
import re
import sys
from pathlib import Path

import layout
import routes

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))
from cast import TOWNSPEOPLE  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
NOTE = "// Written by tools/town/blocks.py from the plan in tools/town/layout.py."

COINS, HEARTS, GEMS, STARS = (f"Database/Currencies/{name}" for name in ("coins", "hearts", "gems", "stars"))
NIGHT_GLOW = "Art/Materials/night-glow"

# slug: (kind, English name, Korean name). Kinds: wigs (a salon), coins, hearts (leisure), or the feature it holds.
BUILDINGS = {
    "town-hall": ("quests", "Town hall", "마을 회관"),
    "curl-salon": ("wigs", "Curl salon", "곱슬 미용실"),
    "wool-mill": ("coins", "Wool mill", "양털 방앗간"),
    "yarn-house": ("coins", "Yarn house", "실타래 집"),
    "bun-bakery": ("coins", "Bun bakery", "번빵 가게"),
    "tea-garden": ("hearts", "Tea garden", "찻집 정원"),
    "post-office": ("present", "Post office", "우체국"),
    "braid-studio": ("wigs", "Braid studio", "땋은머리 공방"),
    "jam-cottage": ("coins", "Jam cottage", "잼 오두막"),
    "acorn-bank": ("treasure", "Acorn bank", "도토리 은행"),
    "honey-hut": ("coins", "Honey hut", "꿀 오두막"),
    "tv-house": ("tickets", "TV house", "텔레비전 집"),
    "treehouse": ("hearts", "Treehouse", "나무 위 오두막"),
    "dye-works": ("coins", "Dye works", "염색 공방"),
    "gazette": ("mission", "Gazette", "마을 신문사"),
    "boat-shed": ("hearts", "Boat shed", "보트 창고"),
    "bandstand": ("music", "Bandstand", "야외 음악당"),
    "balloon-port": ("visitor", "Balloon port", "열기구 정류장"),
    "bubble-baths": ("hearts", "Bubble baths", "거품 목욕탕"),
    "station": ("station", "Station", "기차역"),
    "ribbon-factory": ("coins", "Ribbon factory", "리본 공장"),
    "kitchen": ("recipes", "Kitchen", "부엌"),
    "hat-shop": ("coins", "Hat shop", "모자 가게"),
    "star-stage": ("blessing", "Star stage", "별빛 무대"),
    "snooze-inn": ("hearts", "Snooze inn", "꾸벅 여관"),
    "mole-stall": ("whack", "Mole stall", "두더지 놀이터"),
    "floss-stand": ("coins", "Floss stand", "솜사탕 가판대"),
    "dice-pavilion": ("dice", "Dice pavilion", "주사위 정자"),
    "toy-workshop": ("coins", "Toy workshop", "장난감 공방"),
    "carousel": ("hearts", "Carousel", "회전목마"),
    "big-wheel": ("hearts", "Big wheel", "대관람차"),
    "cloud-spinnery": ("coins", "Cloud spinnery", "구름 물레방"),
    "glasshouse": ("hearts", "Glasshouse", "유리 온실"),
    "clock-tower": ("hearts", "Clock tower", "시계탑"),
    "golden-comb": ("coins", "Golden comb", "황금 빗 살롱"),
    "observatory": ("hearts", "Observatory", "천문대"),
}

# Files and terms that other content already points at.
FILES = {"curl-salon": "cosy-salon"}
TERMS = {"wool-mill": "Block_WoolMill", "curl-salon": "Block_CosySalon", "gazette": "Block_Gazette"}
# The IDs that saved games know each building by: never change one, and give a new building the next free one.
BLOCK_IDS = {
    "wool-mill": 1, "curl-salon": 2, "gazette": 3, "town-hall": 4, "yarn-house": 5, "bun-bakery": 6, "tea-garden": 7,
    "post-office": 8, "braid-studio": 9, "jam-cottage": 10, "acorn-bank": 11, "honey-hut": 12, "tv-house": 13,
    "treehouse": 14, "dye-works": 15, "boat-shed": 16, "bandstand": 17, "balloon-port": 18, "bubble-baths": 19,
    "station": 20, "ribbon-factory": 21, "kitchen": 22, "hat-shop": 23, "star-stage": 24, "snooze-inn": 25,
    "mole-stall": 26, "floss-stand": 27, "dice-pavilion": 28, "toy-workshop": 29, "carousel": 30, "big-wheel": 31,
    "cloud-spinnery": 32, "glasshouse": 33, "clock-tower": 34, "golden-comb": 35, "observatory": 36,
}
STARTING = {"town-hall", "wool-mill"}

DISTRICT_NAMES = {
    "green": ("Village green", "마을 잔디밭"), "orchard": ("Orchard", "과수원"), "lakeside": ("Lakeside", "호숫가"),
    "station-quarter": ("Station quarter", "기차역 거리"), "fairground": ("Fairground", "놀이 광장"),
    "hilltop": ("Hilltop", "언덕 마루"),
}
DISTRICT_TERMS = {"orchard": "OpenArea_Orchard"}
DISTRICT_IDS = {"orchard": 1, "lakeside": 2, "station-quarter": 3, "fairground": 4, "hilltop": 5}

# Two lines of twelve: (file, English, Korean). The soft bob keeps its file and ID.
WIGS = [
    [("soft-bob", "Soft bob", "단발 가발"), ("pigtails", "Pigtails", "양갈래 머리"), ("ringlets", "Ringlets", "나선 곱슬"),
     ("quiff", "Quiff", "앞머리 웨이브"), ("pom-poms", "Pom-poms", "방울 머리"), ("cauliflower", "Cauliflower curls", "꽃양배추 곱슬"),
     ("beehive", "Beehive", "벌집 올림머리"), ("pompadour", "Pompadour", "퐁파두르"), ("lion-mane", "Lion's mane", "사자 갈기"),
     ("cloud-puff", "Cloud puff", "구름 솜머리"), ("candy-swirl", "Candy swirl", "사탕 소용돌이"),
     ("judge", "Judge's wig", "판사 가발")],
    [("long-plait", "Long plait", "긴 땋은머리"), ("fishtail", "Fishtail", "피시테일"), ("top-knot", "Top knot", "상투 머리"),
     ("pretzel", "Pretzel bun", "프레첼 틀어올림"), ("crown-braid", "Crown braid", "왕관 땋기"),
     ("basket-weave", "Basket weave", "바구니 엮음"), ("daisy-chain", "Daisy chain", "데이지 화관"),
     ("mermaid", "Mermaid waves", "인어 물결"), ("royal-tower", "Royal tower", "왕관 탑머리"),
     ("rainbow-locks", "Rainbow locks", "무지개 머리"), ("shooting-star", "Shooting star", "별똥별 머리"),
     ("golden-cascade", "Golden cascade", "황금 폭포")],
]
# The IDs that saved games know each wig by, which also number its two stats: never change one, and give a new
# wig the next free one.
WIG_IDS = {
    "soft-bob": 1, "pigtails": 2, "ringlets": 3, "quiff": 4, "pom-poms": 5, "cauliflower": 6, "beehive": 7,
    "pompadour": 8, "lion-mane": 9, "cloud-puff": 10, "candy-swirl": 11, "judge": 12, "long-plait": 13,
    "fishtail": 14, "top-knot": 15, "pretzel": 16, "crown-braid": 17, "basket-weave": 18, "daisy-chain": 19,
    "mermaid": 20, "royal-tower": 21, "rainbow-locks": 22, "shooting-star": 23, "golden-cascade": 24,
}
# The blocks whose purchase brings each wig of a line to its salon, in order; the first is the salon itself.
WIG_BLOCKS = [
    ["curl-salon", "yarn-house", "bun-bakery", "jam-cottage", "honey-hut", "dye-works", "ribbon-factory", "hat-shop",
     "floss-stand", "toy-workshop", "cloud-spinnery", "golden-comb"],
    ["braid-studio", "tea-garden", "treehouse", "boat-shed", "bubble-baths", "snooze-inn", "carousel", "big-wheel",
     "glasshouse", "clock-tower", "observatory", "golden-comb"],
]

# The order in which the buildings cost more, which is the order a player buys them in. Each district opens soon after
# the one before, and a feature comes every other building or so until all are there, never two at one stroke: what a
# feature pays out at once (the gazette's order, the acorn bank's boxes, the TV house's ads) reaches plain buildings
# only, and a steep price waits before the next feature: the ribbon factory after the bank, whose yield then sets how
# soon the balloon port comes, with ads or without. The fairground's plain workshops and carousel fill the hours
# before the big wheel opens the hilltop.
BUYING_ORDER = [
    "curl-salon", "yarn-house", "bun-bakery", "tea-garden", "braid-studio", "jam-cottage", "post-office", "honey-hut",
    "treehouse", "bandstand", "dye-works", "gazette", "boat-shed", "tv-house", "bubble-baths", "acorn-bank",
    "ribbon-factory", "balloon-port", "station", "hat-shop", "kitchen", "snooze-inn", "star-stage", "mole-stall",
    "dice-pavilion", "floss-stand", "toy-workshop", "carousel", "big-wheel", "cloud-spinnery", "glasshouse",
    "clock-tower", "golden-comb", "observatory",
]
# How many times the price of the one before each building of BUYING_ORDER costs, from the yarn house on. They set how
# long a player saves for each: tuned with the bot of tools/playtest (tools/pace tables its runs with ads and without)
# to the pace of a building every few minutes at first, a feature every ten to thirty minutes with ads or without, the
# hilltop after eight hours and the last building before sixteen, its price past 2^64.
PRICE_STEPS = [
    1.7, 1.82, 1.94, 2.06, 2.3, 7.12, 2.42, 1.3, 1.5, 1.2, 7.0, 1.0, 37.0, 1.62, 5.5, 7.5, 3.03, 9.0, 2.85, 9.0,
    3.18, 5.0, 8.0, 3.9, 121.0, 10000.0, 11000.0, 200.0, 1.2, 10.0, 8.0, 10.0, 20.0
]

TIMES = {"wigs": 8, "coins": 6, "hearts": 10}

# Who keeps each building (Database/NPCs). A keeper walks in once the building stands and is then about town.
KEEPERS = {
    "town-hall": "maple", "curl-salon": "curly", "wool-mill": "miller", "yarn-house": "purl", "bun-bakery": "crumpet",
    "tea-garden": "camomile", "post-office": "stamp", "braid-studio": "tressa", "jam-cottage": "damson",
    "acorn-bank": "penny", "honey-hut": "bumble", "tv-house": "flicker", "treehouse": "conker", "dye-works": "indigo",
    "gazette": "scoop", "boat-shed": "skipper", "bandstand": "tuba", "balloon-port": "breeze",
    "bubble-baths": "suds", "station": "whistle", "ribbon-factory": "satin", "kitchen": "parsley",
    "hat-shop": "bonnet", "floss-stand": "floss", "observatory": "comet",
}
# Shops that serve a townsperson each round: the round ends in a visit, and pays for it.
CALLING = {"bun-bakery", "jam-cottage", "honey-hut", "dye-works", "hat-shop", "floss-stand", "toy-workshop",
           "cloud-spinnery"}
VISIT_PAY = 4  # a calling shop's round pays this many plain rounds
VISIT_REACH = 26  # the longest walk to a shop, in world units
# How far a new keeper walks to its building.
ARRIVAL_REACH = 3
# The buildings of these districts have a second townsperson, a friend from another district, who steps out every
# half a minute or so for a stroll of up to this length along the lanes and back in, so that the lanes of the green,
# where the town opens, are never empty for long. Farther off, the visits, customers and benches keep the lanes busy
# enough, and more walkers would cost each frame more than they are seen.
STROLLERS = {"green"}
STROLL = 40
REST_SECONDS = 45
# The blocks with a room: the room's file, who walks out as the player goes in, and the block the room waits for.
ROOMS = {"curl-salon": ("salon", "curly", None), "tea-garden": ("tearoom", "camomile", "bun-bakery"),
         "snooze-inn": ("bedroom", "doze", None)}
# How far that walk may go, and the least it must go (over three seconds at a townsperson's pace).
ROOM_WALK, ROOM_WALK_LEAST = 6, 3.6

# Each shop's regular customer (tools/art/cast.py), with its ID, in the order of the cast. A customer comes for timed
# visits and grows through three looks as it levels up (Database/Customers).
CUSTOMERS = {"curl-salon": ("clementine", 1), "braid-studio": ("barley", 2), "yarn-house": ("velvet", 3),
             "dye-works": ("bramble", 4), "hat-shop": ("pepper", 5), "floss-stand": ("toffee", 6),
             "ribbon-factory": ("thistle", 7), "golden-comb": ("duke", 8)}
# How far a customer comes from to visit its shop, in world units: far enough that its first walk after the town
# opens lasts until the second townspeople begin their strolls.
CUSTOMER_REACH = 20

# Where each district's sign stands: just inside the edge that faces the way in, as (x, y). The two beside the green
# stand high enough that in a wide first view they show whole between the top buttons and the opening's bubbles.
LOCKS = {"orchard": (11.8, 4.3), "lakeside": (18.6, 10.6), "station-quarter": (-11.8, 4.3),
         "fairground": (-19.2, 10.6), "hilltop": (-3.2, 10.6)}
# The build list's guide points at the first building of this list not yet owned: the salon, the tea garden that the
# opening leads to, and then the others of BUYING_ORDER. It is written into these templates (write_guides).
GUIDE_FIRST = ["curl-salon", "tea-garden"]
GUIDES = ["Templates/UI/Blocks/Row", "Templates/UI/Blocks/BlockListPopup"]
# The objects of the features that have come to the town, made once their block stands.
# The buildings on which the tutorial's hand asks for a tap, and the pointer each wears (Templates/Town/Tutorial).
TUTORIAL_POINTERS = {"curl-salon": "Salon", "bandstand": "Bandstand", "station": "Station",
                     "mole-stall": "Mole", "dice-pavilion": "Dice"}
# Buildings whose hand comes with them as one of their features, at the same place (Templates/Town/Features): the
# acorn bank's, which stays until its free box has been opened.
CLICK_POINTERS = {"acorn-bank": "BankPointer"}
# Buildings that show one of several moving parts, chosen anew each time the town is built: one mole of the stall's
# three is up.
RANDOM_CHARACTERS = {"mole-stall": ["mole-1", "mole-2", "mole-3"]}

# Blocks that a marker on the display floats over: the star stage, where Dazzle sings her blessing.
NOTICES = {"star-stage"}

FEATURES = {"music": [{"Prefab": "Templates/Town/Features/Music"}],
            "treasure": [{"Prefab": "Templates/Town/Features/Treasure"}],
            "station": [{"Prefab": "Templates/Town/Features/StationCar"},
                        {"Prefab": "Templates/Town/Features/StationProgress", "ParentedToCaster": True,
                         "PositionOffset": [0, 3.1]}],
            "mission": [{"Prefab": "Templates/Town/Features/SpecialMission"}],
            "dice": [{"Prefab": "Templates/Town/Features/Monopoly"}],
            "present": [{"Prefab": "Templates/Town/Features/Present"}],
            "visitor": [{"Prefab": "Templates/Town/Features/Balloon"}],
            "blessing": [{"Prefab": "Templates/Town/Features/Blessing"}]}
# Buildings that need another first: the kitchen's station tab would send a bus that only the station brings back, and
# the gazette's orders are for wigs.
REQUIRES = {"kitchen": "station", "gazette": "curl-salon"}
# The menus over a tapped block, besides its level.
MENUS = {"wigs": [], "coins": [], "hearts": [], "recipes": ["Recipe"], "station": ["Station"],
         "mission": ["SpecialMission"], "treasure": ["Box"], "music": ["BGM"], "whack": ["Zandler"],
         "dice": ["Monopoly"], "blessing": ["Bless", "IdolYarrel"], "present": ["PimsyPresent"],
         "visitor": ["FlyingTobbo"], "tickets": ["VIP"]}


# The half height of the close-up on a building as it is built; the close-up of a building near the side of its
# district looks into it, so that a closed district beside it fills no more than the edge of a wide view.
CLOSE_UP = 3.6
CLOSE_UP_BEYOND = 1.5


def close_up_shift(district, x):
    left, _, right, _ = district.rect
    half_width = CLOSE_UP * 16 / 9
    centre = min(max(x, left - CLOSE_UP_BEYOND + half_width), right + CLOSE_UP_BEYOND - half_width)
    return r2(centre - x) or 0


def write(path, data, note=None):
    target = CONTENT / f"{path}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, ensure_ascii=False, separators=(",", ":"))
    target.write_text(f"{note or NOTE}\n{text}\n")


def decorations_of(path):
    """The decorations that tools/art/town_scene.py gave an area, kept when the area is written again."""
    target = CONTENT / f"{path}.json"
    if not target.exists():
        return {}
    old = json.loads(re.sub(r"^\s*//.*$", "", target.read_text(), flags=re.M))
    return {key: old[key] for key in ("PrevDecorations", "Decorations") if key in old}


def camel(slug):
    return "".join(word.capitalize() for word in slug.split("-"))


def r2(value):
    return round(value + 0, 3)


def price_value(order):
    """The cost of the n-th building to buy, from the salon's 50 coins on, by the steps of PRICE_STEPS."""
    value = 50.0
    for step in PRICE_STEPS[:order]:
        value *= step
    return value


def rounded(value):
    """A whole number as text, to its two leading digits."""
    digits = max(0, int(math.log10(value)) - 1)
    return str(int(round(value / 10 ** digits)) * 10 ** digits)


def price(order):
    return rounded(price_value(order))


def motion(part):
    """An endless clip: sway and spin turn it, bob and slide move it, puff and pulse scale it."""
    a = part["amount"]
    kind = part["motion"]
    if kind == "sway":
        track, ease = {"rotation+": [0, a, 0, -a, 0]}, "InOutSine"
    elif kind == "spin":
        track, ease = {"rotation+": [[0, 0], [part["period"], -a]]}, "Linear"
    elif kind == "bob":
        track, ease = {"position.y+": [0, r2(a), 0, r2(-a), 0]}, "InOutSine"
    elif kind == "slide":
        track, ease = {"position.x+": [0, r2(a), 0, r2(-a), 0]}, "InOutSine"
    elif kind == "puff":
        track, ease = {"scale*": [1, 1.25, 1], "position.y+": [0, r2(a), 0]}, "InOutSine"
    else:
        track, ease = {"scale*": [1, 1 + a, 1]}, "InOutSine"
    return {"cullsUnseen": True, "controller": {"states": {"Move": {
        "length": part["period"], "loop": True, "ease": ease, "randomStart": True, "tracks": track}}}}


# What every block's visual carries once it is built, in the order the build sets them going: its keeper, the tap,
# the upgrade's effect, the production, the room and its characters, the marker and the customer.
BEHAVIOURS = ["BlockInOutBehaviour", "BlockClickBehaviour", "BlockUpgradeBehaviour", "BlockProductionBehaviour",
              "BlockRoomBehaviour", "BlockRoomCharacterBehaviour", "BlockNoticeBehaviour", "BlockCustomerBehaviour"]


def look(slug, drawn):
    """The block's visual: the body, the moving parts behind and in front of it, the lit windows and its
    behaviours."""
    parts = {part["name"]: part for part in drawn["parts"]}

    def part_object(part):
        x, y = part["position"]
        if part.get("parent"):
            px, py = parts[part["parent"]]["position"]
            x, y = x - px, y - py
        order = -1 if part["layer"] == "behind" else 1
        children = [part_object(child) for child in drawn["parts"] if child.get("parent") == part["name"]]
        found = {"name": part["name"], "position": [r2(x), r2(y)],
                 "SpriteRenderer": {"sprite": part["sprite"], "sortingOrder": order}, "Animator": motion(part)}
        if children:
            found["children"] = children
        return found

    children = [part_object(part) for part in drawn["parts"] if not part.get("parent")]
    children.append({"name": "Glow", "SpriteRenderer": {"sprite": f"Art/Buildings/{slug}-glow", "sortingOrder": 2,
                                                         "material": NIGHT_GLOW}, "MaterialSetter": {}})
    visual = {"name": slug, "SpriteRenderer": {"sprite": f"Art/Buildings/{slug}-body"}}
    visual.update({behaviour: {} for behaviour in BEHAVIOURS})
    visual["children"] = children
    if slug in RANDOM_CHARACTERS:
        visual["ZandlerRandomCharacter"] = {"characterObjs": RANDOM_CHARACTERS[slug]}
    return visual


def main():
    drawn = json.loads(Path(sys.argv[1]).read_text())
    en, ko = {}, {}
    order = [slug for district in layout.DISTRICTS for slug, *_ in district.buildings]
    assert sorted(order) == sorted(BUILDINGS), "every building of the plan needs a line in BUILDINGS"
    assert sorted(BLOCK_IDS) == sorted(BUILDINGS), "every building needs an ID of its own in BLOCK_IDS"
    assert len(set(BLOCK_IDS.values())) == len(BLOCK_IDS), "two buildings share an ID in BLOCK_IDS"
    ids = BLOCK_IDS
    district_of = {slug: district for district in layout.DISTRICTS for slug, *_ in district.buildings}
    assert sorted(BUYING_ORDER) == sorted(set(order) - STARTING), "BUYING_ORDER names every building to buy, once"
    assert len(PRICE_STEPS) == len(BUYING_ORDER) - 1, "a price step between each two buildings of BUYING_ORDER"
    cost_rank = {slug: rank for rank, slug in enumerate(BUYING_ORDER)}
    check_order(cost_rank, district_of)
    check_visits(cost_rank)
    wig_of = {}
    for line, blocks in enumerate(WIG_BLOCKS):
        for index, slug in enumerate(blocks):
            wig_of.setdefault(slug, []).append((line, index))
    block_file = {slug: f"Database/Blocks/{FILES.get(slug, slug)}" for slug in order}

    # ---- Stats and curves shared by kind
    write("Database/Levels/block-cost", {"class": "GameLevel", "BaseValue": "25", "StartCoefficient": 1,
                                         "UsePower": True, "PowerValue": 1.14},
          "// Each level of a block costs 14% more than the last, from its own first price up.")
    write("Database/Levels/block-yield", {"class": "GameLevel", "MaxLevel": 100, "BaseValue": "1",
                                          "StartCoefficient": 1, "UsePower": True, "PowerValue": 1.08,
                                          "LevelBonuses": [{"Level": 25, "Multiple": 2}, {"Level": 50, "Multiple": 2},
                                                           {"Level": 75, "Multiple": 2}]},
          "// What a block yields at each level, as a multiple of its first yield: 8% more a level, doubled "
          "at 25, 50 and 75.")
    write("Database/Levels/salon-bonus", {"class": "GameLevel", "MaxLevel": 100, "BaseValue": "0",
                                          "StartCoefficient": 1, "UseAddition": True, "AdditionValue": 6},
          "// Percent that a salon's level adds to the price of the wigs of its line: 6 a level above the first.")

    for slug in order:
        kind, english, korean = BUILDINGS[slug]
        district = district_of[slug]
        _, x, lane_y, _ = next(b for b in district.buildings if b[0] == slug)
        size = drawn[slug]
        term = TERMS.get(slug, f"Block_{camel(slug)}")
        if slug not in TERMS:
            en[term], ko[term] = english, korean
        en[f"{term}_Info"], ko[f"{term}_Info"] = info(kind, english)
        rank = cost_rank.get(slug)
        first_cost = price(rank) if rank is not None else "0"
        en[f"{term}_Desc"], ko[f"{term}_Desc"] = describe(kind, yield_of(kind, rank, slug in CALLING),
                                                          slug in CALLING)
        block = {"class": "GameBlock", "ID": ids[slug], "entryDisplayName": term,
                 "entryDescription": f"{term}_Desc", "entryIcon": f"Art/Buildings/{slug}",
                 "Type": {"wigs": "Produce", "coins": "Produce", "hearts": "Healiing"}.get(kind, "Function"),
                 "StartHave": slug in STARTING,
                 "BlockCost": {"Free": slug in STARTING, "Currency": COINS, "Amount": first_cost},
                 "RootPrefab": "Templates/Town/BlockRoot", "VisualPrefab": f"Templates/Town/Blocks/{slug}",
                 "SpriteSortingLayerID": "Default", "UseNightMaterial": True, "NightMaterial": NIGHT_GLOW,
                 "ColliderOffset": [0, r2(size["height"] * 0.45)],
                 "ColliderSize": [r2(size["width"] * 0.85), r2(size["height"] * 0.9)],
                 "InstallPosition": [x, r2(lane_y + layout.DOORSTEP)],
                 "ZoomSize": CLOSE_UP, "ZoomOffset": [close_up_shift(district, x), 1.3], "BuildZoomSize": 3.1,
                 "DecorationZoomSize": CLOSE_UP,
                 "BuildBoxPrefab": f"Templates/Town/Crate-{crate(kind)}", "BuildBoxScale": [1, 1, 1],
                 "UseBuildVisualEffect": True,
                 "BuildVisualEffectEntry": {"Template": "Database/Templates/Effects/dust", "Duration": 1.5},
                 "UseOpenVisualEffect": True,
                 "OpenVisualEffectEntry": {"Template": "Database/Templates/Effects/sparkle", "Duration": 2,
                                           "PositionOffset": [0, 1.2]},
                 "UseUpgradeVisualEffect": True,
                 "UpgradeVisualEffectEntry": {"Template": "Database/Templates/Effects/level-up", "Duration": 1.6,
                                              "PositionOffset": [0, r2(size["height"] * 0.6)]},
                 "GameArea": f"Database/Areas/{area_file(slug)}"}
        if district.requires:
            block |= {"UseOpenRequirementOpenArea": True,
                      "OpenRequirementOpenArea": f"Database/OpenAreas/{district.name}"}
        stats = []
        if kind in ("wigs", "coins", "hearts"):
            stat = f"Database/Stats/{slug}-yield"
            if kind == "wigs":
                write(stat, {"class": "GameStat", "ID": 100 + ids[slug], "IsPercent": True,
                             "entryDisplayName": "Stat_SalonBonus", "entryIcon": "Art/Icons/stat-wig-price"},
                      f"// What the {english.lower()}'s level adds to the price of its wigs, in percent.")
                block["BlockUpgrade"] = {"CostCurrency": COINS, "CostLevel": cost_curve(slug, first_cost),
                                         "Stat": stat, "StatLevel": "Database/Levels/salon-bonus"}
            else:
                currency = COINS if kind == "coins" else HEARTS
                base = yield_of(kind, rank, slug in CALLING)
                write(stat, {"class": "GameStat", "ID": 100 + ids[slug],
                             "entryDisplayName": "Stat_CoinIncome" if kind == "coins" else "Stat_HeartIncome",
                             "entryIcon": "Art/Icons/stat-income",
                             # The rooms' comfort raises every coin maker's round, in percent.
                             "StatBonuses": [{"Stat": "Database/Stats/coin-bonus"},
                                             {"Stat": "Database/Stats/room-comfort"}] if kind == "coins"
                             else [{"Stat": "Database/Stats/heart-bonus"}]},
                      f"// What the {english.lower()} pays each round; only its own level feeds it"
                      + (", and the coin bonus and the rooms' comfort raise it." if kind == "coins" else "."))
                block["BlockUpgrade"] = {"CostCurrency": COINS if kind == "coins" else HEARTS,
                                         "CostLevel": cost_curve(slug, first_cost if kind == "coins"
                                                                 else str(max(5, int(first_cost) // 40))),
                                         "Stat": stat, "StatLevel": yield_curve(slug, base)}
            block["UseBlockUpgrade"] = True
            production = {"class": "GameProduction", "ID": ids[slug], "ProductionTime": TIMES[kind],
                          "PerSecStat": "Database/Stats/coin-income" if kind != "hearts"
                          else "Database/Stats/heart-income"}
            if kind == "wigs":
                line = 0 if slug == "curl-salon" else 1
                production |= {"UseStack": True, "Products": [{"Type": "Hair", "Hair": f"Database/Hairs/{wig[0]}"}
                                                              for wig in WIGS[line]],
                               "BaseStat": stat}
                if line == 0:
                    production |= {"UseTutorial": True, "TutorialId": 4, "TutorialProductionTime": 3}
            else:
                production |= {"BaseStat": stat, "Products": [{"Type": "Currency", "Currency": currency}]}
            if slug in CALLING:
                production["UseCallNPC"] = True
            production_file = {"curl-salon": "salon", "wool-mill": "mill"}.get(slug, slug)
            write(f"Database/Productions/{production_file}", production,
                  f"// A round of the {english.lower()}.")
            block |= {"UseProduction": True, "Production": f"Database/Productions/{production_file}",
                      "ProductionOffset": [0, r2(size["height"] * 0.55)]}
        for line, index in wig_of.get(slug, []):
            wig = WIGS[line][index]
            stats.append({"Stat": f"Database/Stats/{wig[0]}-price", "Value": wig_price(line, index)})
        if stats:
            block["Stats"] = stats
        if slug in REQUIRES:
            block |= {"UseOpenRequirement": True, "OpenRequirementBlock": block_file[REQUIRES[slug]]}
        if kind in FEATURES:
            block["Functions"] = FEATURES[kind]
        pointer_position = [0, r2(size["height"] * 0.55 + 0.5)]
        if slug in CLICK_POINTERS:
            block["Functions"] = block.get("Functions", []) + [
                {"Prefab": f"Templates/Town/Features/{CLICK_POINTERS[slug]}", "ParentedToCaster": True,
                 "PositionOffset": pointer_position}]
        if slug in RANDOM_CHARACTERS:
            block["Animator"] = "Animations/RandomCharacter"
        menus = (["Level"] if block.get("UseBlockUpgrade") else []) + MENUS.get(kind, [])
        if slug in ROOMS:
            block |= room(slug)
            menus.append("Room")
        if slug in CUSTOMERS:
            block |= customer(slug, *CUSTOMERS[slug])
            menus.append("BlockCustomer")
        if menus:
            block |= {"OverlayMenuOffset": [0, r2(size["height"] + 0.2)],
                      "OverlayMenus": [{"Template": f"Templates/UI/Overlay/{menu}Menu"} for menu in menus]}
        if slug in NOTICES:
            block |= {"UseNotice": True, "NoticeOffset": [0, r2(size["height"] + 0.45), 0]}
        if slug in TUTORIAL_POINTERS:
            block |= {"UseTutorial": True, "TutorialPrefab": f"Templates/Town/Tutorial/{TUTORIAL_POINTERS[slug]}",
                      "TutorialPosition": pointer_position}
        block |= people(slug, block_file)
        write(block_file[slug], block,
              f"// The {english.lower()} of the {DISTRICT_NAMES[district.name][0].lower()}. {NOTE[3:]}")
        write(f"Templates/Town/Blocks/{slug}", look(slug, size))

        if slug == "town-hall":
            continue
        area = {"class": "GameArea", "ID": 100 + ids[slug]}
        if block.get("UseProduction"):
            area |= {"UseTimer": True, "TimerDecoration": {"Template": "Database/Templates/Decorations/timer-bar",
                                                           "InstallPosition": [0, r2(size["height"] + 0.25)]}}
        write(f"Database/Areas/{area_file(slug)}", area, f"// What the {english.lower()} opens with.")

    # ---- The village green: its plots belong to the town hall, which every town starts with.
    green = layout.DISTRICTS[0]
    rooms = [slug for slug in order if slug in ROOMS]
    benches = break_points(rooms, block_file)
    write("Database/Areas/village-green",
          {"class": "GameArea", "ID": 1, "BlockSites": sites(green, block_file, drawn, STARTING),
           "BreakPoints": benches.get("green", [])} | decorations_of("Database/Areas/village-green"),
          "// The district that every town starts with: the town hall's area, with the plots of the green.")

    # ---- The districts that open
    for index, district in enumerate(layout.DISTRICTS[1:]):
        name = district.name
        term = DISTRICT_TERMS.get(name, f"OpenArea_{camel(name)}")
        if name not in DISTRICT_TERMS:
            en[term], ko[term] = DISTRICT_NAMES[name]
        left, bottom, right, top = district.rect
        centre = [r2((left + right) / 2), r2((bottom + top) / 2)]
        sign = list(LOCKS[name])
        write(f"Database/Areas/{name}", {"class": "GameArea", "ID": 2 + index,
                                         "BlockSites": sites(district, block_file, drawn, set()),
                                         "BreakPoints": benches.get(name, [])}
              | decorations_of(f"Database/Areas/{name}"),
              f"// The {DISTRICT_NAMES[name][0].lower()}, once it opens: the plots of its buildings.")
        write(f"Database/OpenAreas/{name}",
              {"class": "GameOpenArea", "ID": DISTRICT_IDS[name], "entryDisplayName": term,
               "entryIcon": "Art/Icons/lock-open", "RootPrefab": "Templates/Town/OpenAreaRoot",
               "Area": f"Database/Areas/{name}", "RequirementBlock": block_file[district.requires],
               "Unopen": {"Prefab": f"Templates/Town/Unopen/{name}", "InstallPosition": sign,
                          "InstallDelay": 0.6},
               "ZoomDelay": 0.8, "ZoomSize": 7.5,
               "ZoomOffset": [r2(centre[0] - sign[0]), r2(centre[1] - sign[1])]},
              f"// The {DISTRICT_NAMES[name][0].lower()} opens once the "
              f"{BUILDINGS[district.requires][1].lower()} stands.")
        write(f"Templates/Town/Unopen/{name}", cover(name, sign, centre))

    # ---- Wigs
    for line, wigs in enumerate(WIGS):
        for index, (wig, english, korean) in enumerate(wigs):
            term = f"Hair_{camel(wig)}"
            craft = f"Database/Stats/{wig}-craft"
            if wig != "soft-bob":
                en[term], ko[term] = english, korean
                en[f"Stat_{camel(wig)}Craft"], ko[f"Stat_{camel(wig)}Craft"] = f"{english} finish", f"{korean} 솜씨"
                write(craft, {"class": "GameStat", "ID": 199 + WIG_IDS[wig], "IsPercent": True,
                              "entryDisplayName": f"Stat_{camel(wig)}Craft", "entryIcon": "Art/Icons/stat-wig-price"},
                      f"// What the {english.lower()}'s own level adds to its price, in percent.")
            salon = "curl-salon" if line == 0 else "braid-studio"
            write(f"Database/Stats/{wig}-price",
                  {"class": "GameStat", "ID": 299 + WIG_IDS[wig], "entryDisplayName": "Stat_WigPrice",
                   "entryIcon": "Art/Icons/stat-wig-price",
                   "StatBonuses": [{"Stat": f"Database/Stats/{salon}-yield"}]},
                  f"// The price of the {english.lower()}: what its block adds, raised by its salon's level.")
            write(f"Database/Hairs/{wig}",
                  {"class": "GameHair", "ID": WIG_IDS[wig], "entryDisplayName": term,
                   "GameHairType": f"Database/Types/hair-{'curl' if line == 0 else 'braid'}",
                   "entryIcon": f"Art/Wigs/{wig}", "IconTemplate": {"class": "IconTemplate",
                                                                     "entryIcon": f"Art/Wigs/{wig}",
                                                                     "IconS": f"Art/Wigs/{wig}",
                                                                     "IconM": f"Art/Wigs/{wig}",
                                                                     "IconL": f"Art/Wigs/{wig}",
                                                                     "IconXL": f"Art/Wigs/{wig}"},
                   "RequirementBlock": block_file[WIG_BLOCKS[line][index]],
                   "HairProduce": {"Currency": COINS, "Stat": f"Database/Stats/{wig}-price"},
                   "HairUpgrade": {"Stat": craft, "StatLevel": "Database/Levels/wig-craft",
                                   "CostCurrency": COINS,
                                   "CostLevel": wig_cost_curve(wig, wig_price(line, index))}},
                  f"// {english}, of the {BUILDINGS[salon][1].lower()}'s line.")

    # ---- The block list's three tabs: each building a card of its own, cheapest first.
    tabs = {"block-table-workshops": ("wigs", "coins"), "block-table-leisure": ("hearts",)}
    tabs["block-table-services"] = tuple(kind for kind in MENUS if kind not in ("wigs", "coins", "hearts")) + (
        "quests", "present", "tickets", "visitor")
    notes = {"block-table-workshops": "The workshops' cards", "block-table-leisure": "The leisure cards",
             "block-table-services": "The feature buildings' cards"}
    # What a town starts with comes after what it can buy.
    by_price = sorted(order, key=lambda slug: (cost_rank.get(slug, len(order)), order.index(slug)))
    for table, kinds in tabs.items():
        rows = [{"BlockTables": [{"Block": block_file[slug]}]} for slug in by_price if BUILDINGS[slug][0] in kinds]
        write(f"Database/Types/{table}", {"class": "GameBlockTable", "BlockTableGroups": rows},
              f"// {notes[table]}, one per building, cheapest first. {NOTE[3:]}")
    write_guides([block_file[slug] for slug in GUIDE_FIRST + [s for s in BUYING_ORDER if s not in GUIDE_FIRST]])

    en |= {"Unlock": "Tap to open", "Stat_SalonBonus": "Salon's touch", "ClearClouds": "Tap to blow the clouds away",
           "SpeedUp_Name": "Busy hands"}
    ko |= {"Unlock": "눌러서 열기", "Stat_SalonBonus": "미용실 손길", "ClearClouds": "눌러서 구름을 날려요",
           "SpeedUp_Name": "바쁜 손길"}
    for language, terms in (("en", en), ("ko", ko)):
        (CONTENT / "Text" / language / "town.json").write_text(
            json.dumps({"class": "TextTable", "terms": dict(sorted(terms.items()))}, ensure_ascii=False, indent=1)
            + "\n")


def room(slug):
    """The room inside a block, and the townsperson who walks out of the door, followed by the camera, as it is
    entered. The walk is long enough for the camera to settle before the room scene takes over."""
    file, walker, needs = ROOMS[slug]
    way, length = routes.arrival(slug, ROOM_WALK)
    assert way and length >= ROOM_WALK_LEAST, f"the walk out of the {slug} is too short"
    found = {"UseRoom": True, "GameRoom": f"Database/Rooms/{file}"}
    if needs:
        # The tea room serves the bakery's cakes: it opens with a banner once the bakery stands.
        found |= {"UseRoomOpenRequirement": True, "RoomOpenRequirementBlock": f"Database/Blocks/{needs}"}
    return found | {"RoomEnterNPC": f"Database/NPCs/{walker}", "RoomEnterZoomOffset": [0, 0.6],
                    "RoomEnterWaypointTemplate": {"class": "WaypointTemplate", "Waypoints": list(reversed(way))}}


def friend(slug):
    """The building's second townsperson: one of the cast who keeps no building of its district, a different one for
    each of its buildings."""
    district = next(d for d in layout.DISTRICTS if slug in [b[0] for b in d.buildings])
    neighbours = {KEEPERS.get(b[0]) for b in district.buildings}
    cast = [name for name in TOWNSPEOPLE if name not in neighbours]
    return cast[(7 * [b[0] for b in district.buildings].index(slug) + 3 * layout.DISTRICTS.index(district)) % len(cast)]


def people(slug, block_file):
    """The keeper, the walk in, the routes to the calling shops that it serves, and the second townsperson's stroll."""
    found = {}
    if routes.PLAN["buildings"][slug]["district"] in STROLLERS:
        way, _ = routes.stroll(slug, STROLL / 2)
        found = {"UseSubNPC": True, "SubNPC": f"Database/NPCs/{friend(slug)}",
                 "SubNPCWaypoint": {"class": "WaypointTemplate", "Waypoints": way}}
    keeper = KEEPERS.get(slug)
    if keeper:
        npc = f"Database/NPCs/{keeper}"
        start = routes.arrival(slug, ARRIVAL_REACH)
        calls = []
        for shop in sorted(CALLING - {slug}, key=lambda other: list(block_file).index(other)):
            way, length = routes.door_to_door(slug, shop)
            if way and length <= VISIT_REACH:
                calls.append({"CallBlock": block_file[shop], "WaypointTemplate": {"class": "WaypointTemplate",
                                                                                   "Waypoints": way}})
        found |= {"GameNPC": npc, "UseNPCCall": True, "NPCCallWaypoints": calls}
        if start[0]:
            found |= {"UseNPCSpawn": True, "NPCWaypointEntry": {
                "NPC": npc, "Template": {"class": "WaypointTemplate", "Waypoints": start[0]}}}
    return found


def customer(slug, name, customer_id):
    """Writes the customer's definition, and gives the block its customer and the walk to its door and back."""
    looks = ["", "-2", "-3"]
    rank = customer_id - 1
    steps = []
    for step, (start, exp) in enumerate(zip(CUSTOMER_STEP_LEVELS, CUSTOMER_STEP_EXP)):
        gems = (1 + rank // 3) * (1, 2, 4)[step]
        steps.append({"Step": step + 1, "Icon": f"Art/People/Portraits/{name}{looks[step]}", "StartLevel": start,
                      "VisualSpriteLibraryAsset": f"Art/Sets/Customers/{name}{looks[step]}",
                      "RewardItem": "Database/Items/gems", "RewardAmount": str(gems), "RewardEXP": exp})
    write(f"Database/Customers/{name}",
          {"class": "GameCustomer", "ID": customer_id, "entryDisplayName": f"Customer_{name.capitalize()}",
           "entryIcon": f"Art/People/Portraits/{name}", "WorldNPC": f"Database/NPCs/customer-{name}",
           "BonusItem": "Database/Items/stars", "BonusItemAmount": "1",
           "DecreaseTimeItem": "Database/Items/gems", "DecreaseTimeItemAmount": "5", "DecreaseTimeHour": 1,
           "MaxLevel": len(CUSTOMER_LEVEL_EXP),
           "Levels": [{"EXP": exp, "Time": CUSTOMER_VISIT * (level + 1)}
                      for level, exp in enumerate(CUSTOMER_LEVEL_EXP)],
           "Steps": steps},
          f"// {name.capitalize()}, the regular customer of the {BUILDINGS[slug][1].lower()}: a visit lasts five "
          f"minutes more with each level, and every third or fourth level brings a new look. {NOTE[3:]}")
    there_and_back, _ = routes.visit(slug, CUSTOMER_REACH)
    return {"UseCustomer": True, "Customer": f"Database/Customers/{name}",
            "CustomerWaypoint": {"class": "WaypointTemplate", "Waypoints": there_and_back}}


# A customer's levels: the experience that each needs in all, and the seconds of a visit at the first.
CUSTOMER_LEVEL_EXP = [0, 6, 15, 27, 42, 60, 81, 105, 132, 162]
CUSTOMER_VISIT = 300
# The level at which each look begins, and the experience of a plain visit in it.
CUSTOMER_STEP_LEVELS = [1, 4, 8]
CUSTOMER_STEP_EXP = [3, 4, 5]


def break_points(rooms, block_file):
    """Each bench is a break point for the characters of the rooms that can walk to it; by district."""
    found = {}
    for index, bench in enumerate(routes.PLAN["benches"]):
        calls = []
        for room in rooms:
            way, length = routes.door_to_bench(room, bench)
            if way and length <= VISIT_REACH:
                calls.append((length, {"Block": block_file[room],
                                       "WaypointTemplate": {"class": "WaypointTemplate", "Waypoints": way}}))
        if not calls:
            continue
        path = f"Database/BreakPoints/bench-{index + 1}"
        write(path, {"class": "GameBreakPoint", "BreakTime": REST_SECONDS,
                     "CallBlocks": [row for _, row in sorted(calls, key=lambda pair: pair[0])]},
              f"// A bench of the {DISTRICT_NAMES[bench['district']][0].lower()} where room characters rest, "
              f"the nearest rooms first. {NOTE[3:]}")
        found.setdefault(bench["district"], []).append({"BreakPoint": path})
    return found


def write_guides(blocks):
    """Puts the guide's list of the next building worth buying into the build list's templates, which are otherwise
    written by hand: every list there that begins with the salon."""
    for path in GUIDES:
        target = CONTENT / f"{path}.json"
        text = target.read_text()

        def listed(found):
            indent = found.group(1)
            names = [f'"{block}"' for block in blocks]
            lines = [", ".join(names[i:i + 3]) for i in range(0, len(names), 3)]
            return f'"blocks": [\n{indent}' + f",\n{indent}".join(lines) + " ]"

        text, count = re.subn(r'"blocks": \[\n( +)"Database/Blocks/cosy-salon"[^\]]*\]', listed, text)
        assert count == 1, f"{path} has no guide's list that begins with the salon"
        target.write_text(text)


def check_order(cost_rank, district_of):
    """Every building comes after the one that opens its district, and after the one that it needs."""
    opener = {district.name: district.requires for district in layout.DISTRICTS}
    for slug, rank in cost_rank.items():
        for other in (opener[district_of[slug].name], REQUIRES.get(slug)):
            assert other is None or other in STARTING or cost_rank[other] < rank, f"the {slug} comes before the {other}"
    assert price_value(len(cost_rank) - 1) > 2**64, "the last building costs more than 2^64"


def check_visits(cost_rank):
    """Every calling shop is served by a keeper who can stand by the time the shop does."""
    for shop in CALLING:
        servers = [slug for slug in KEEPERS if slug != shop and routes.door_to_door(slug, shop)[1] <= VISIT_REACH
                   and (slug in STARTING or cost_rank.get(slug, 0) < cost_rank[shop])]
        assert servers, f"no keeper that can be owned before the {shop} walks to it"


def info(kind, english):
    lines = {
        "wigs": ("Styles wigs for the stand.", "가판대에 놓을 가발을 만들어요."),
        "coins": ("Makes coins each round.", "매 회 코인을 벌어요."),
        "hearts": ("A place to rest; it makes hearts.", "쉬어 가는 곳, 하트를 만들어요."),
    }
    return lines.get(kind, ("Opens something new in the town.", "마을에 새로운 즐거움을 열어요."))


def describe(kind, first_yield, calling=False):
    """The line under the name on the building's card: what it makes at its first level, or what it opens."""
    amount = short(int(first_yield))
    if calling:
        return f"{amount} coins for each visitor", f"손님마다 코인 {amount}"
    lines = {
        "wigs": (f"A wig every {TIMES['wigs']} s", f"{TIMES['wigs']}초마다 가발 하나"),
        "coins": (f"{amount} coins every {TIMES['coins']} s", f"{TIMES['coins']}초마다 코인 {amount}"),
        "hearts": (f"{amount} hearts every {TIMES['hearts']} s", f"{TIMES['hearts']}초마다 하트 {amount}"),
        "quests": ("Daily tasks and goals", "오늘의 할 일과 목표"),
        "present": ("A parcel now and then", "가끔 찾아오는 소포"),
        "treasure": ("Treasure boxes to open", "열어 보는 보물 상자"),
        "tickets": ("Ad tickets for quick rewards", "빠른 보상을 위한 광고 티켓"),
        "mission": ("Special orders to fill", "특별 주문 해결하기"),
        "music": ("Tunes to buy and play", "사서 듣는 음악"),
        "visitor": ("A visitor drops by from the sky", "하늘에서 찾아오는 손님"),
        "station": ("Trains bring ingredients", "기차가 재료를 실어 와요"),
        "recipes": ("Mix ingredients into treats", "재료를 섞어 간식 만들기"),
        "blessing": ("Blessed wigs sell for more", "축복받은 가발은 더 비싸게"),
        "whack": ("Whack-a-mole for prizes", "두더지 잡고 상품 받기"),
        "dice": ("Roll the dice round the board", "주사위 굴려 판 돌기"),
    }
    return lines[kind]


def short(amount):
    """An amount as the counters print it: whole thousands dropped after the fifth digit, 12,345 as "12a"."""
    digits = str(amount)
    groups = (len(digits) - 2) // 3
    return digits if groups <= 0 else digits[: len(digits) - 3 * groups] + "abcdefghij"[groups - 1]


def crate(kind):
    return {"wigs": "production", "coins": "production", "hearts": "leisure"}.get(kind, "feature")


def area_file(slug):
    return "village-green" if slug == "town-hall" else f"block-{slug}"


def yield_of(kind, rank, calling=False):
    """First yield of a coin or heart maker: a round of an early one pays about an eighth of its price, of a late one
    less, so that the later steps take longer. A shop that waits for a visitor each round pays for the wait."""
    if rank is None:
        return "5"
    value = price_value(rank) / ((8 if kind == "coins" else 60) * (1 + rank / 5)) * (VISIT_PAY if calling else 1)
    return rounded(max(3 if kind == "coins" else 1, value))


def wig_price(line, index):
    """Base price of a wig: 12 coins for the first of a line, about 1.8 times more for each further wig."""
    start = 12 if line == 0 else 200
    return float(int(start * 1.8 ** index))


def cost_curve(slug, first):
    return {"class": "GameLevel", "MaxLevel": 100, "BaseValue": str(max(10, int(first) // 2)),
            "StartCoefficient": 1, "UsePower": True, "PowerValue": 1.14}


def yield_curve(slug, base):
    return {"class": "GameLevel", "MaxLevel": 100, "BaseValue": base, "StartCoefficient": 1, "UsePower": True,
            "PowerValue": 1.08,
            "LevelBonuses": [{"Level": 25, "Multiple": 2}, {"Level": 50, "Multiple": 2}, {"Level": 75, "Multiple": 2}]}


def wig_cost_curve(wig, base):
    return {"class": "GameLevel", "MaxLevel": 50, "BaseValue": str(max(25, int(base * 2))), "StartCoefficient": 1,
            "UsePower": True, "PowerValue": 1.15}


def sites(district, block_file, drawn, skip):
    found = []
    for slug, x, lane_y, _ in district.buildings:
        if slug in skip:
            continue
        width = drawn[slug]["width"]
        found.append({"Prefab": "Templates/Town/Site", "TargetBlock": block_file[slug], "Color": "#ffffff",
                      "InstallPosition": [x, r2(lane_y + layout.DOORSTEP)],
                      "InstallScale": [r2(max(0.8, width / 3)), r2(max(0.8, width / 3)), 1]})
    return found


def cover(name, centre, middle):
    """The district's clouds from the Clouds template, each made to drift and blow away outward. The call to blow
    them away, and their going, show in the middle of the district, where the camera looks."""
    text = re.sub(r"^\s*//.*$", "", (CONTENT / "Templates/Scenes/Town/Clouds.json").read_text(), flags=re.M)
    group = next(child for child in json.loads(text)["children"] if child["name"] == name)
    clouds = []
    for cloud in group["children"]:
        x, y = cloud["position"][0] - centre[0], cloud["position"][1] - centre[1]
        if cloud["name"] == "Deep cloud":
            behaviour = {"spriteRenderer": ".", "moveMin": 0, "moveMax": 0, "hideScale": 0.1, "useFade": True,
                         "hideDuration": 1.4, "initColor": "#ffffff", "readyColor": "#ffffff",
                         "shadowColor": "#00000000"}
        else:
            length = math.hypot(x, y) or 1
            behaviour = {"spriteRenderer": ".", "moveMin": 0.2, "moveMax": 0.6, "duration": 4,
                         "hideDirection": [r2(x / length), r2(y / length)], "hideSpeed": 9, "hideScale": 1.5,
                         "hideDuration": 1.2, "useFade": True, "initColor": "#ffffff", "shadowPosition": [0, -1.1],
                         "shadowScale": [1, 0.4, 1]}
        entry = {"name": cloud["name"], "position": [r2(x), r2(y)], "SpriteRenderer": cloud["SpriteRenderer"],
                 "UnopenCloud": behaviour}
        if cloud["name"] == "Deep cloud":
            # Its own group keeps it under the puffs once they are raised together for the tap.
            entry["SortingGroup"] = {"sortingLayer": "Cloud", "sortingOrder": 0}
        clouds.append(entry)
    offset = [r2(middle[0] - centre[0]), r2(middle[1] - centre[1])]
    return {"name": name, "UnopenArea": {"hideVisualEffect": {"Template": "Database/Templates/Effects/clouds",
                                                              "Duration": 2.5, "PositionOffset": offset},
                                         # The first district's sign carries the tutorial's pointer.
                                         "unopenLockPrefab": "Templates/Town/LockSign" +
                                                             ("-orchard" if name == "orchard" else ""),
                                         "unopenTouchPrefab": "Templates/Town/ClearTap",
                                         "unopenTouchSortingLayer": "Cloud", "unopenTouchSortingOrder": 4},
            "children": clouds}


if __name__ == "__main__":
    main()
