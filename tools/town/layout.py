"""The plan of the town: districts, buildings, lanes, benches and the road. World units, y up.

Run it to print the plan as JSON, with the lanes as a graph that routes can be found on.
"""

import json
from dataclasses import dataclass

DOORSTEP = 0.35  # from the middle of a lane to the base of what faces it
FRONT_LANE = -2.0  # the lane beside the road
ROAD_Y = -3.17
ROAD_END = 38  # beyond anything the camera can see
CONFINER = (-30, -8, 30, 22)
START_SIZE = 6.5
BUS_STOP_X = -19.2


@dataclass
class District:
    """`rect` is (left, bottom, right, top); `requires` is the building that opens it.

    A building is (slug, x, y of the lane it faces, x of its door); a lane is a line of corners, each leg along an
    axis; a bench is (x, y of the lane it faces).
    """
    name: str
    rect: tuple
    requires: str
    buildings: list
    lanes: list
    benches: list


# Districts join as a tree, in the order they open, so no route between open districts crosses a closed one.
DISTRICTS = [
    District("green", (-9, -2.5, 9, 7.5), None,
             [("town-hall", 0, 1.6, 0), ("curl-salon", -2.4, -2, 0.72), ("wool-mill", -4.2, 1.6, 0),
              ("yarn-house", -6.5, -2, 0), ("bun-bakery", 4.2, 1.6, -0.68), ("tea-garden", 2.5, -2, 0),
              ("post-office", 6.5, -2, 0)],
             [[(-9, -2), (9, -2)], [(-9, 1.6), (9, 1.6)], [(0, -2), (0, 1.6)], [(-8.6, -2), (-8.6, 1.6)],
              [(8.6, -2), (8.6, 1.6)], [(-7.2, 1.6), (-7.2, 7.5)]],
             [(-6.2, 1.6), (7.2, 1.6), (4.6, -2)]),
    District("orchard", (9, -2.5, 28, 7.5), "tea-garden",
             [("braid-studio", 12, -2, 0.6), ("jam-cottage", 16.1, -2, 0), ("acorn-bank", 14.8, 2.6, 0),
              ("honey-hut", 22.4, -2, 0), ("tv-house", 21.4, 2.6, 0), ("treehouse", 25.6, 2.6, 0)],
             [[(9, -2), (26.6, -2), (26.6, 2.6), (10.6, 2.6), (10.6, 1.6), (9, 1.6)], [(18.6, -2), (18.6, 7.5)]],
             [(12.2, 2.6), (19.8, -2), (25.2, -2)]),
    District("lakeside", (9, 7.5, 28, 20), "treehouse",
             [("dye-works", 12, 9.2, -0.16), ("gazette", 16, 9.2, 0), ("boat-shed", 21.6, 15.2, -0.34),
              ("bandstand", 12.2, 15.2, 0), ("balloon-port", 16.4, 15.2, 0), ("bubble-baths", 25.7, 15.2, 0)],
             [[(18.6, 7.5), (18.6, 15.2)], [(10.6, 9.2), (26, 9.2)], [(10.6, 15.2), (27, 15.2)]],
             [(20.4, 9.2), (25, 9.2), (19, 15.2)]),
    District("station-quarter", (-28, -2.5, -9, 7.5), "bubble-baths",
             [("station", -22, -2, 0), ("ribbon-factory", -16.5, 2.6, -0.2), ("kitchen", -16.4, -2, 0),
              ("hat-shop", -12.1, -2, 0), ("star-stage", -12.4, 2.6, 0), ("snooze-inn", -22.4, 2.6, 0)],
             [[(-9, -2), (-26.6, -2)], [(-9, 1.6), (-10, 1.6), (-10, 2.6), (-26.6, 2.6)],
              [(-19.2, -2), (-19.2, 7.5)]],
             [(-25.2, -2), (-25.6, 2.6), (-14.3, -2)]),
    District("fairground", (-28, 7.5, -9, 20), "snooze-inn",
             [("mole-stall", -22.4, 9.2, 0), ("floss-stand", -16.6, 9.2, 0.62), ("dice-pavilion", -12.4, 9.2, 0),
              ("toy-workshop", -24.2, 14.8, 0), ("carousel", -19.2, 14.8, 0), ("big-wheel", -14.2, 14.8, 0)],
             [[(-19.2, 7.5), (-19.2, 14.8)], [(-26.6, 9.2), (-10.6, 9.2)], [(-26.6, 14.8), (-10.6, 14.8)]],
             [(-25.6, 9.2), (-16.7, 14.8), (-11.4, 14.8)]),
    District("hilltop", (-9, 7.5, 9, 20), "big-wheel",
             [("cloud-spinnery", -4.2, 9.2, -0.24), ("glasshouse", 4.2, 9.2, 0), ("clock-tower", -4.8, 15.4, 0),
              ("golden-comb", 4.9, 15.4, 0), ("observatory", 0, 15.4, 0)],
             [[(-7.2, 7.5), (-7.2, 9.2), (7.4, 9.2)], [(0, 9.2), (0, 15.4)], [(-7.2, 15.4), (7.2, 15.4)]],
             [(1.3, 9.2), (7, 9.2), (-2.7, 15.4)]),
]


def point(x, y):
    return [round(x, 2), round(y, 2)]


def legs(district):
    """Every straight stretch of the district's lanes, as (left, bottom, right, top) of its middle line."""
    return [(min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1]))
            for lane in district.lanes for a, b in zip(lane, lane[1:])]


def _graph():
    """Nodes at each corner, crossing, door and bench, and an edge between neighbours along each leg."""
    stretches = [(district.name, leg) for district in DISTRICTS for leg in legs(district)]
    places = {corner for _, leg in stretches for corner in (leg[:2], leg[2:])}
    places |= {(a[0], b[1]) for _, a in stretches for _, b in stretches
               if a[0] == a[2] and b[1] == b[3] and b[0] <= a[0] <= b[2] and a[1] <= b[1] <= a[3]}
    for district in DISTRICTS:
        places |= {tuple(point(x + door, y)) for _, x, y, door in district.buildings} | set(district.benches)
    nodes = sorted(places)
    edges = []
    for name, (left, bottom, right, top) in stretches:
        along = [i for i, (x, y) in enumerate(nodes) if left <= x <= right and bottom <= y <= top]
        edges += [dict(a=a, b=b, district=name) for a, b in zip(along, along[1:])]
    return nodes, edges


def plan():
    nodes, edges = _graph()
    far, near = round(ROAD_Y + 0.2, 2), round(ROAD_Y - 0.4, 2)
    return dict(
        camera=dict(start=[0, 0.95], size=START_SIZE, confiner=CONFINER),
        districts={d.name: dict(rect=d.rect, requires=d.requires) for d in DISTRICTS},
        buildings={slug: dict(district=d.name, position=point(x, y + DOORSTEP), door=point(x + door, y + DOORSTEP),
                              node=nodes.index(tuple(point(x + door, y))))
                   for d in DISTRICTS for slug, x, y, door in d.buildings},
        benches=[dict(district=d.name, position=point(x, y + DOORSTEP + 0.05), rest=point(x, y + DOORSTEP - 0.05),
                      node=nodes.index((x, y))) for d in DISTRICTS for x, y in d.benches],
        traffic=[[[ROAD_END, far], [-ROAD_END, far]], [[-ROAD_END, near], [ROAD_END, near]]],
        busStop=dict(lane=0, position=[BUS_STOP_X, far], kerb=[BUS_STOP_X, -2.5],
                     node=nodes.index((BUS_STOP_X, FRONT_LANE))),
        nodes=nodes, edges=edges)


if __name__ == "__main__":
    print(json.dumps(plan()))
