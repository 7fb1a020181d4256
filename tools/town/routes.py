"""Walking routes along the town's lanes, found on the plan's graph (layout.plan()).

A route is a list of [x, y, 0] waypoints: from a door (or a bench) out to the lane, along the lanes by the shortest way,
and in at the other end. Every leg runs along an axis, as the lanes do.
"""

import heapq
import math

import layout

PLAN = layout.plan()
NODES = [tuple(node) for node in PLAN["nodes"]]
NEIGHBOURS = {i: [] for i in range(len(NODES))}
for edge in PLAN["edges"]:
    a, b = edge["a"], edge["b"]
    length = math.dist(NODES[a], NODES[b])
    NEIGHBOURS[a].append((b, length))
    NEIGHBOURS[b].append((a, length))


def shortest(start, goal):
    """The nodes from start to goal and the length of the way, or (None, inf) when they do not meet."""
    best = {start: 0.0}
    came = {}
    queue = [(0.0, start)]
    while queue:
        cost, node = heapq.heappop(queue)
        if node == goal:
            path = [goal]
            while path[-1] != start:
                path.append(came[path[-1]])
            return path[::-1], cost
        if cost > best[node]:
            continue
        for other, length in NEIGHBOURS[node]:
            if cost + length < best.get(other, math.inf):
                best[other] = cost + length
                came[other] = node
                heapq.heappush(queue, (cost + length, other))
    return None, math.inf


def _corners(points):
    """Drops the points in the middle of a straight stretch."""
    kept = [points[0]]
    for before, here, after in zip(points, points[1:], points[2:]):
        straight = (before[0] == here[0] == after[0]) or (before[1] == here[1] == after[1])
        if not straight:
            kept.append(here)
    if len(points) > 1:
        kept.append(points[-1])
    return kept


def _waypoints(points):
    return [[round(x, 2), round(y, 2), 0] for x, y in points]


def door_to_door(a, b):
    """(waypoints, length) from building a's door to building b's, or (None, inf)."""
    buildings = PLAN["buildings"]
    path, length = shortest(buildings[a]["node"], buildings[b]["node"])
    if path is None:
        return None, math.inf
    lanes = _corners([NODES[i] for i in path])
    points = [tuple(buildings[a]["door"])] + lanes + [tuple(buildings[b]["door"])]
    return _waypoints(points), length


def distances(start):
    """The length of the shortest way from start to every node that it reaches."""
    best = {start: 0.0}
    queue = [(0.0, start)]
    while queue:
        cost, node = heapq.heappop(queue)
        if cost > best[node]:
            continue
        for other, length in NEIGHBOURS[node]:
            if cost + length < best.get(other, math.inf):
                best[other] = cost + length
                heapq.heappush(queue, (cost + length, other))
    return best


def arrival(b, reach):
    """The walk of a newcomer to building b: from the farthest lane point within reach, so that the camera, which
    meets the newcomer where it sets off, stays near the building."""
    buildings = PLAN["buildings"]
    found = distances(buildings[b]["node"])
    near = [(length, node) for node, length in found.items() if 1.2 <= length <= reach]
    far = [(length, node) for node, length in found.items() if length > reach]
    if near:
        _, start = max(near)
    elif far:
        _, start = min(far)
    else:
        return None, math.inf
    return node_to_door(start, b)


def node_to_door(node, b):
    buildings = PLAN["buildings"]
    path, length = shortest(node, buildings[b]["node"])
    if path is None:
        return None, math.inf
    return _waypoints(_corners([NODES[i] for i in path]) + [tuple(buildings[b]["door"])]), length


def door_to_bench(a, bench):
    """From building a's door to the spot in front of the bench, turning at the end to face the lane."""
    buildings = PLAN["buildings"]
    path, length = shortest(buildings[a]["node"], bench["node"])
    if path is None:
        return None, math.inf
    rest = tuple(bench["rest"])
    # Arrival counts a tenth short of a point, so the last step goes down past the first to face the lane.
    lanes = _corners([NODES[i] for i in path])
    points = [tuple(buildings[a]["door"])] + lanes + [rest, (rest[0], round(rest[1] - 0.2, 2))]
    return _waypoints(points), length



def _within(place, rect, margin):
    left, bottom, right, top = rect
    return left + margin < place[0] < right - margin and bottom + margin < place[1] < top - margin


def farthest_open(b, reach):
    """The lane points from building b's door to the farthest point within reach, and the length of the way. The way
    keeps to b's district and those that open before it, which stand open whenever b does, and ends short of their
    edges, where a closed neighbour's clouds may begin."""
    buildings = PLAN["buildings"]
    names = list(PLAN["districts"])
    open_by_then = set(names[:names.index(buildings[b]["district"]) + 1])
    start = buildings[b]["node"]
    best, came = {start: 0.0}, {}
    queue = [(0.0, start)]
    while queue:
        cost, node = heapq.heappop(queue)
        if cost > best[node]:
            continue
        for edge in PLAN["edges"]:
            if edge["district"] not in open_by_then or node not in (edge["a"], edge["b"]):
                continue
            other = edge["b"] if node == edge["a"] else edge["a"]
            length = cost + math.dist(NODES[node], NODES[other])
            if length < best.get(other, math.inf):
                best[other], came[other] = length, node
                heapq.heappush(queue, (length, other))
    inside = {node for node in best for name in open_by_then
              if _within(NODES[node], PLAN["districts"][name]["rect"], 0.3)}
    length, turn = max((length, node) for node, length in best.items() if length <= reach and node in inside)
    path = [turn]
    while path[-1] != start:
        path.append(came[path[-1]])
    return _corners([NODES[i] for i in reversed(path)]), length


def stroll(b, reach):
    """From building b's door out to the farthest open lane point within reach (farthest_open), and back in."""
    lanes, length = farthest_open(b, reach)
    out = [tuple(PLAN["buildings"][b]["door"])] + lanes
    return _waypoints(out + out[-2::-1]), 2 * length


def visit(b, reach):
    """From the farthest open lane point within reach (farthest_open) to building b's door, and back."""
    lanes, length = farthest_open(b, reach)
    there = lanes[::-1] + [tuple(PLAN["buildings"][b]["door"])]
    return _waypoints(there + there[-2::-1]), 2 * length
