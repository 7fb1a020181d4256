"""Writes the three rooms into the content, from the drawings of tools/art/rooms.py and the tables below.

For each room: its definition (Database/Rooms) with the themes and characters it offers and their prices; for each
theme its definition (Database/RoomThemes) with its shell, the installation of its six wall, floor and lamp sprites
(Templates/Rooms/<room>/<theme>), and its six decorations (Database/RoomDecorations), each a piece of furniture that
blocks its footprint of the floor (Templates/Rooms/<room>/<theme>/<piece>); and the room's three characters
(Database/RoomCharacters), townspeople who wander the floor. The texts go to Text/en/rooms.json and
Text/ko/rooms.json.

Run tools/art/rooms.py with a file name first, and give that file here:

    python3 tools/art/rooms.py /tmp/room-layout.json && python3 tools/town/rooms.py /tmp/room-layout.json
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
NOTE = "// Written by tools/town/rooms.py; change its tables, not this file."

HEARTS, GEMS = "Database/Currencies/hearts", "Database/Currencies/gems"
COMFORT = {"Stat": "Database/Stats/room-comfort", "StatLevel": "Database/Levels/room-comfort",
           "CostItem": "Database/Items/hearts", "CostLevel": "Database/Levels/room-cost"}
# The shell sorts behind everything on the floor; its sprites keep the order the art asks for within it.
SHELL_ORDER = dict(wall=-30, floor=-31, door=-29, window=-29, lamp=20, light=21)
# A room's file, its ID and English and Korean name, and the block it belongs to.
ROOMS = {
    "salon": ("salon", 1, "Back parlour", "뒷방 응접실", "The salon's cosy room behind the shop.",
              "미용실 뒤편의 아늑한 방이에요."),
    "tearoom": ("tearoom", 2, "Tea room", "다과실", "Where the tea garden pours its best brew.",
                "찻집 정원이 가장 좋은 차를 내는 곳이에요."),
    "bedroom": ("bedroom", 3, "Bedroom", "침실", "The inn's sleepiest room, for a long nap.",
                "여관에서 가장 졸린 방, 긴 낮잠을 위한 곳이에요."),
}
# Each theme: ID, Korean name, description in both languages, whether it is the room's own from the start, its price.
THEMES = {
    "mint-studio": (1, "민트 작업실", "Fresh mint walls and a striped bench.", "상쾌한 민트색 벽과 줄무늬 벤치.",
                    True, "0"),
    "rose-parlour": (2, "장미 응접실", "Rose stripes, velvet and a hood dryer.", "장미 줄무늬, 벨벳과 드라이어.",
                     False, "600"),
    "buttercup": (3, "미나리아재비 찻집", "Buttercup walls and a cake counter.", "노란 꽃 벽지와 케이크 진열대.",
                  True, "0"),
    "conservatory": (4, "정원 온실", "Glass, ferns and a little fountain.", "유리창, 고사리와 작은 분수.", False,
                     "1500"),
    "starry-night": (5, "별이 빛나는 밤", "Stars on the walls and a telescope.", "벽 가득한 별과 망원경.", True,
                     "0"),
    "patchwork": (6, "조각보 오두막", "Quilts, a hearth and a bunk bed.", "누비이불, 벽난로와 이층 침대.", False,
                  "3000"),
}
# What the second theme of each room waits for: its block at a level.
THEME_NEEDS = {"rose-parlour": ("cosy-salon", 5), "conservatory": ("tea-garden", 5), "patchwork": ("snooze-inn", 5)}
# The themes of each room, the start theme first.
ROOM_THEMES = {"salon": ["mint-studio", "rose-parlour"], "tearoom": ["buttercup", "conservatory"],
               "bedroom": ["starry-night", "patchwork"]}
# Each piece: Korean name, English and Korean line, the price in hearts. A piece after the first two needs the one
# before it in the list. IDs follow the order of the themes; the wash basin keeps 1.
PIECES = {
    "wash-basin": ("세면대", "A basin for a good rinse.", "시원하게 헹구는 세면대."),
    "trolley": ("도구 수레", "Combs and rollers on wheels.", "빗과 롤이 실린 수레."),
    "standing-mirror": ("전신 거울", "See the whole new look.", "새 모습을 한눈에."),
    "wig-plinth": ("가발 받침대", "Wigs on show by the window.", "창가에 놓인 가발들."),
    "striped-bench": ("줄무늬 벤치", "A low bench to wait on.", "기다리며 앉는 낮은 벤치."),
    "palm": ("바구니 야자", "A tall palm in a basket.", "바구니에 담긴 키 큰 야자."),
    "styling-chair": ("미용 의자", "A chair to be styled in.", "머리를 다듬는 의자."),
    "vanity": ("화장대", "A mirror table with trinkets.", "작은 장식이 놓인 거울 탁자."),
    "hood-dryer": ("드라이어 의자", "A chair under a drying hood.", "드라이어 아래의 의자."),
    "wig-shelf": ("가발 선반", "Shelves of curls and buns.", "곱슬머리와 올림머리 선반."),
    "loveseat": ("벨벳 소파", "A velvet seat for two.", "둘이 앉는 벨벳 소파."),
    "fern": ("화분 고사리", "A fern for a corner.", "구석에 두는 고사리."),
    "tea-table": ("찻상", "A table set for two.", "둘을 위한 찻상."),
    "cake-counter": ("케이크 진열대", "Cakes under glass.", "유리 아래 케이크."),
    "dresser": ("접시 찬장", "Plates and cups on show.", "접시와 찻잔 찬장."),
    "wing-chair": ("날개 의자", "A soft chair with wings.", "날개 달린 푹신한 의자."),
    "stove": ("주전자 난로", "A stove with a singing kettle.", "노래하는 주전자 난로."),
    "lemon-tree": ("레몬 나무", "A lemon tree in a pot.", "화분에 심은 레몬 나무."),
    "wicker-set": ("등나무 찻상", "Wicker chairs and a table.", "등나무 의자와 탁자."),
    "potting-bench": ("분갈이 작업대", "Pots, trowels and seedlings.", "화분, 모종삽과 새싹."),
    "birdcage": ("새장", "A songbird on a stand.", "받침대 위의 노래하는 새."),
    "egg-chair": ("달걀 그네 의자", "A seat that hangs and sways.", "흔들흔들 매달린 의자."),
    "fountain": ("작은 분수", "A fountain that trickles.", "졸졸 흐르는 분수."),
    "flower-cart": ("꽃 수레", "A cart full of flowers.", "꽃이 가득한 수레."),
    "star-bed": ("별 침대", "A bed under a starry quilt.", "별 이불을 덮은 침대."),
    "night-table": ("달 램프 탁자", "A moon lamp by the bed.", "침대 옆 달 램프."),
    "star-wardrobe": ("별 옷장", "Pyjamas for every night.", "매일 밤의 잠옷."),
    "telescope": ("망원경", "For counting shooting stars.", "별똥별을 세는 망원경."),
    "beanbag": ("빈백", "A soft seat for the floor.", "바닥에 두는 푹신한 의자."),
    "toy-chest": ("장난감 상자", "A chest of toys.", "장난감이 가득한 상자."),
    "bunk-bed": ("이층 침대", "Two beds, one on top.", "위아래 두 침대."),
    "rocking-chair": ("흔들의자", "A chair that rocks, with its yarn.", "털실과 흔들의자."),
    "fireplace": ("벽난로", "A warm hearth.", "따뜻한 벽난로."),
    "bookcase": ("책장", "Bedtime stories.", "잠자리 동화책."),
    "chest-of-drawers": ("서랍장", "Drawers of socks.", "양말 가득 서랍장."),
    "yarn-basket": ("털실 바구니", "Yarn for knitting.", "뜨개질용 털실."),
}
# The price of a theme's pieces in hearts, in their order, by room: later rooms ask more.
PIECE_COSTS = {"salon": [30, 60, 100, 160, 240, 350], "tearoom": [120, 200, 320, 480, 700, 1000],
               "bedroom": [300, 480, 720, 1050, 1500, 2100]}
# The second theme of a room asks more.
THEME_STEP = 1.5
# Each room's characters: the townsperson, the term, English and Korean name and line, the price and where it stands.
CHARACTERS = {
    "salon": [
        ("bobbin", "stylist", "Stylist", "미용사", "Bobbin trims a fringe in no time.", "보빈은 앞머리를 순식간에 다듬어요.", 150, [-4.0, -2.2]),
        ("snip", "barber", "Barber", "이발사", "Snip's scissors never stop.", "스닙의 가위는 멈추지 않아요.", 400, [2.2, -2.4]),
        ("mousse", "curler", "Curler", "컬 담당", "Mousse sets the bounciest curls.", "무스는 가장 탱탱한 컬을 만들어요.", 900, [6.4, -1.8]),
    ],
    "tearoom": [
        ("willow", "tea-brewer", "Tea brewer", "차 우리는 이", "Willow knows every leaf by smell.", "윌로는 향으로 찻잎을 알아요.", 500, [-4.0, -2.2]),
        ("twine", "waiter", "Waiter", "서빙 담당", "Twine carries six cups at once.", "트와인은 한 번에 찻잔 여섯 개를 날라요.", 1200, [2.0, -2.4]),
        ("lacey", "baker", "Baker", "제빵사", "Lacey's scones are still warm.", "레이시의 스콘은 아직 따뜻해요.", 2400, [5.0, -1.6]),
    ],
    "bedroom": [
        ("doze", "sleepyhead", "Sleepyhead", "잠꾸러기", "Doze is always ready for a nap.", "도즈는 언제나 낮잠 준비 완료.", 1500, [-4.6, -2.0]),
        ("quilt", "storyteller", "Storyteller", "이야기꾼", "Quilt tells a tale a night.", "퀼트는 밤마다 이야기를 들려줘요.", 3000, [2.4, -2.2]),
        ("cocoa", "night-owl", "Night owl", "올빼미", "Cocoa counts the stars till dawn.", "코코아는 새벽까지 별을 세요.", 5500, [7.2, -2.6]),
    ],
}
FIXED_CHARACTER_FILES = {"stylist": "stylist"}
# The walkable floor: x from -8.4 to 8.4 and y from -0.2 to -4.2 (docs/room-art.md).
FLOOR = {"position": [0, -2.2], "size": [16.8, 4.0]}


def write(path, data, note=None):
    target = CONTENT / f"{path}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(f"{note or NOTE}\n{json.dumps(data, ensure_ascii=False, indent=1)}\n")


def camel(slug):
    return "".join(word.capitalize() for word in slug.split("-"))


def room_template():
    write("Templates/Rooms/Room", {
        "name": "Room",
        "Room": {"notWalkableArea": "NotWalkable"},
        "BlockRoom": {},
        # Furniture under NotWalkable cuts its footprint out of the floor, which is baked again when it comes.
        "NavigationSurface": {"floor": "Floor", "obstacles": "NotWalkable", "cellSize": 0.05, "margin": 0.3},
        "RuntimeBakeMesh": {"Surface2D": "."},
        "RuntimeUpdateMeshCache": {"cacheSources2D": "."},
        "children": [{"name": "Floor", "position": FLOOR["position"], "BoxCollider": {"size": FLOOR["size"]}},
                     {"name": "NotWalkable"}]},
        "// A room of the room scene: the floor that characters walk and the furniture that they walk around. "
        + NOTE[3:])
    write("Templates/Rooms/InstallationRoot", {"name": "Installation", "InstallationRoot": {}},
          "// The root of a placed piece of a room. " + NOTE[3:])
    write("Templates/Rooms/CharacterRoot", {"name": "Character", "InstallationNPCRoot": {}},
          "// The root of a room's character. " + NOTE[3:])
    # One template serves every character: each placing writes its place into it first.
    write("Database/Templates/Rooms/character", {
        "class": "InstallationTemplate", "RootPrefab": "Templates/Rooms/CharacterRoot",
        "VisualPrefab": "Templates/Town/People/Body", "Scale": [2, 2, 1], "Animator": "Animations/People/walker",
        "UseBuildVisualEffect": True,
        "BuildVisualEffectEntry": {"Template": "Database/Templates/Effects/sparkle", "Duration": 2,
                                   "PositionOffset": [0, 0.9]},
        "UseNavMeshAgent": True, "NavMeshAgentSpeed": 1.1, "NavMeshAgentAcceleration": 4,
        "NavMeshAgentAutoBraking": True, "NavMeshAgentRadius": 0.3, "NavMeshAgentQuality": "Good",
        "WalkRadius": 3.5, "WalkDelay": [3, 7]},
        "// How a room's character stands and wanders: a stacked townsperson at the room's scale. " + NOTE[3:])


def shell(room, theme, sprites):
    children = []
    for name, sprite in sprites.items():
        if name == "window-night":
            continue
        renderer = {"sprite": sprite["sprite"], "sortingOrder": SHELL_ORDER[name]}
        child = {"name": name.capitalize(), "position": sprite["position"], "SpriteRenderer": renderer}
        if name == "light":
            renderer["material"] = "Art/Materials/additive"
            renderer["color"] = "#ffffffd9"
            child["LightController"] = {"useBlink": True,
                                        "blinkCurve": [[0, 0.85], [2.2, 1, "InOutSine"], [4.4, 0.85, "InOutSine"]]}
        if name == "window" and "window-night" in sprites:
            # The outside at the town's hour: day and night fade into each other as it turns.
            child["TimeSprite"] = {"daySr": ".", "nightSr": "Night"}
            child["children"] = [{"name": "Night", "SpriteRenderer": {
                "sprite": sprites["window-night"]["sprite"], "sortingOrder": SHELL_ORDER[name], "color": "#ffffff00"}}]
        children.append(child)
    write(f"Templates/Rooms/{room}/{theme}", {"name": camel(theme), "children": children},
          f"// The walls, floor, door, window and lamp of the {theme} theme. " + NOTE[3:])
    return {"class": "InstallationTemplate", "RootPrefab": "Templates/Rooms/InstallationRoot",
            "VisualPrefab": f"Templates/Rooms/{room}/{theme}", "SpriteSortingOrder": -100}


def piece(room, theme, slug, drawn):
    width, depth = drawn["footprint"]
    write(f"Templates/Rooms/{room}/{theme}/{slug}", {
        "name": camel(slug), "SpriteRenderer": {"sprite": drawn["sprite"]},
        "BoxCollider": {"size": [width, depth]}},
        f"// {drawn['title']}: {drawn['use']}. Its collider is the floor it blocks. " + NOTE[3:])
    return {"class": "InstallationTemplate", "RootPrefab": "Templates/Rooms/InstallationRoot",
            "VisualPrefab": f"Templates/Rooms/{room}/{theme}/{slug}", "NotWalkable": True,
            "UseBuildVisualEffect": True,
            "BuildVisualEffectEntry": {"Template": "Database/Templates/Effects/dust", "Duration": 1.5}}


def main(layout_file):
    found = json.loads(Path(layout_file).read_text())
    en = {"RoomThemeApply": "Apply", "RoomDecorationApply": "Place", "RoomThemeListTitle": "Themes",
          "RoomDecorationListTitle": "Furniture", "RoomCharacterListTitle": "Residents", "HudRoomTheme": "Themes",
          "HudRoomCharacter": "Residents", "HudRoomDecoration": "Furniture"}
    # The two buttons' Korean words are the game's own.
    ko = {"RoomThemeApply": "적용", "RoomDecorationApply": "장식 적용", "RoomThemeListTitle": "테마",
          "RoomDecorationListTitle": "가구", "RoomCharacterListTitle": "주민", "HudRoomTheme": "테마",
          "HudRoomCharacter": "주민", "HudRoomDecoration": "가구"}
    room_template()
    next_decoration = 2
    next_character = 2
    for slug, (file, room_id, english, korean, line_en, line_ko) in ROOMS.items():
        drawn = found[slug]
        term = f"Room_{camel(slug)}"
        en[term], ko[term] = english, korean
        en[f"{term}_Desc"], ko[f"{term}_Desc"] = line_en, line_ko
        theme_rows = []
        for index, theme in enumerate(ROOM_THEMES[slug]):
            theme_id, theme_ko, desc_en, desc_ko, start, cost = THEMES[theme]
            art = drawn["themes"][theme]
            theme_term = f"RoomTheme_{camel(theme)}"
            en[theme_term], ko[theme_term] = art["title"], theme_ko
            en[f"{theme_term}_Desc"], ko[f"{theme_term}_Desc"] = desc_en, desc_ko
            decorations = []
            previous = None
            for order, (piece_slug, piece_art) in enumerate(art["pieces"].items()):
                piece_ko, piece_en_line, piece_ko_line = PIECES[piece_slug]
                piece_id = 1 if piece_slug == "wash-basin" else next_decoration
                if piece_slug != "wash-basin":
                    next_decoration += 1
                piece_term = f"RoomDecoration_{camel(piece_slug)}"
                en[piece_term], ko[piece_term] = piece_art["title"], piece_ko
                en[f"{piece_term}_Desc"], ko[f"{piece_term}_Desc"] = piece_en_line, piece_ko_line
                decoration = {"class": "GameRoomDecoration", "ID": piece_id, "entryDisplayName": piece_term,
                              "entryDescription": f"{piece_term}_Desc", "entryIcon": piece_art["sprite"]}
                if order >= 2:
                    decoration |= {"UseUnlockRequirement": True,
                                   "UnlockRequirement": {"Decoration": f"Database/RoomDecorations/{previous}"}}
                decoration |= {"Groups": [{"InstallationTemplate": piece(file, theme, piece_slug, piece_art),
                                           "InstallPosition": piece_art["position"]}],
                               "DecorationUpgrade": COMFORT}
                write(f"Database/RoomDecorations/{piece_slug}", decoration,
                      f"// {piece_art['title']}, for the {art['title'].lower()}. " + NOTE[3:])
                price = PIECE_COSTS[slug][order] * (THEME_STEP if index else 1)
                decorations.append({"RoomDecoration": f"Database/RoomDecorations/{piece_slug}",
                                    "Currency": HEARTS, "Cost": str(int(price))})
                previous = piece_slug
            definition = {"class": "GameRoomTheme", "ID": theme_id, "entryDisplayName": theme_term,
                          "entryDescription": f"{theme_term}_Desc", "entryIcon": art["shell"]["window"]["sprite"]}
            if start:
                definition["StartHave"] = True
            if theme in THEME_NEEDS:
                block, level = THEME_NEEDS[theme]
                definition |= {"UseUnlockRequirement": True,
                               "UnlockRequirement": {"Block": f"Database/Blocks/{block}", "Level": level}}
            definition |= {"Background": shell(file, theme, art["shell"]), "RoomDecorations": decorations}
            write(f"Database/RoomThemes/{theme}", definition,
                  f"// The {art['title'].lower()} of the {drawn['title']}. " + NOTE[3:])
            theme_rows.append({"RoomTheme": f"Database/RoomThemes/{theme}", "Currency": HEARTS, "Cost": cost})
        character_rows = []
        for npc, role, role_en, role_ko, line_en, line_ko, cost, place in CHARACTERS[slug]:
            character_term = f"RoomCharacter_{camel(role)}"
            en[character_term], ko[character_term] = role_en, role_ko
            en[f"{character_term}_Desc"], ko[f"{character_term}_Desc"] = line_en, line_ko
            character_id = 1 if role == "stylist" else next_character
            if role != "stylist":
                next_character += 1
            write(f"Database/RoomCharacters/{role}", {
                "class": "GameRoomCharacter", "ID": character_id, "entryDisplayName": character_term,
                "entryDescription": f"{character_term}_Desc", "entryIcon": f"Art/People/Portraits/{npc}",
                "Character": {"InstallationTemplate": "Database/Templates/Rooms/character", "InstallPosition": place},
                "CharacterUpgrade": COMFORT, "WorldNPC": f"Database/NPCs/{npc}"},
                f"// {role_en}, a character of the {drawn['title']}. " + NOTE[3:])
            character_rows.append({"RoomCharacter": f"Database/RoomCharacters/{role}", "Currency": HEARTS,
                                   "Cost": str(cost)})
        write(f"Database/Rooms/{file}", {
            "class": "GameRoom", "ID": room_id, "entryDisplayName": term, "entryDescription": f"{term}_Desc",
            "entryIcon": "Art/Icons/sofa", "RoomPrefab": "Templates/Rooms/Room", "RoomThemes": theme_rows,
            "RoomCharacters": character_rows},
            f"// {drawn['title'].capitalize()}. " + NOTE[3:])
    for language, terms in (("en", en), ("ko", ko)):
        (CONTENT / "Text" / language / "rooms.json").write_text(
            json.dumps({"class": "TextTable", "terms": dict(sorted(terms.items()))}, ensure_ascii=False, indent=1)
            + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
