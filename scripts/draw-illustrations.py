#!/usr/bin/python3
"""Draws the window's illustrations and icon into assets/ as simple line drawings.

Run it again after changing a drawing: bash -c '/usr/bin/python3 scripts/draw-illustrations.py'.
Needs python3-pil and fonts-dejavu-core. The three transformer and screw pictures are written as
baseline JPEG, because the window decodes them with libjpeg; the others as PNG.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

INK = (20, 20, 20)
PART = (40, 70, 160)
DIM = (170, 40, 40)
PAPER = (255, 255, 255)


def font(size):
    return ImageFont.truetype(FONT, size)


def canvas(w, h):
    img = Image.new("RGB", (w, h), PAPER)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(160, 160, 160))
    return img, d


def text(d, xy, s, size=12, fill=INK, anchor="mm"):
    d.text(xy, s, font=font(size), fill=fill, anchor=anchor)


def arrow_head(d, tip, angle, fill):
    a = 0.45
    length = 7
    p1 = (tip[0] - length * math.cos(angle - a), tip[1] - length * math.sin(angle - a))
    p2 = (tip[0] - length * math.cos(angle + a), tip[1] - length * math.sin(angle + a))
    d.polygon([tip, p1, p2], fill=fill)


def dimension(d, a, b, label, offset=(0, 0), size=12):
    """A dimension line with arrows at both ends and its label beside the middle."""
    d.line([a, b], fill=DIM, width=1)
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    arrow_head(d, b, ang, DIM)
    arrow_head(d, a, ang + math.pi, DIM)
    mid = ((a[0] + b[0]) / 2 + offset[0], (a[1] + b[1]) / 2 + offset[1])
    text(d, mid, label, size, DIM)


def narrow_dimension(d, a, b, label, label_at, size=12):
    """A dimension too short for arrows between its ends: the arrows point at it from outside."""
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    ux, uy = math.cos(ang), math.sin(ang)
    d.line([a, b], fill=DIM, width=1)
    d.line([(a[0] - 14 * ux, a[1] - 14 * uy), a], fill=DIM, width=1)
    d.line([b, (b[0] + 14 * ux, b[1] + 14 * uy)], fill=DIM, width=1)
    arrow_head(d, a, ang, DIM)
    arrow_head(d, b, ang + math.pi, DIM)
    text(d, label_at, label, size, DIM)


def extension(d, a, b):
    """A thin line carrying a dimension away from the part it measures."""
    d.line([a, b], fill=DIM, width=1)


def panel(d, box, label=None, size=12):
    d.rectangle(box, outline=PART, width=2)
    if label:
        text(d, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), label, size, PART)


def tabs_along(d, x0, x1, y, up, count=3, depth=6):
    """Tabs standing out of a horizontal edge, drawn as small rectangles."""
    step = (x1 - x0) / (2 * count + 1)
    for i in range(count):
        a = x0 + step * (2 * i + 1)
        if up:
            d.rectangle([a, y - depth, a + step, y], outline=PART, width=2)
        else:
            d.rectangle([a, y, a + step, y + depth], outline=PART, width=2)


def unfolded_box(path, title, names):
    img, d = canvas(340, 290)
    text(d, (170, 14), title, 13)
    cw, ch, hh = 120, 60, 45  # width, depth, height on the drawing
    x0 = 110
    lid = [x0, 30, x0 + cw, 30 + ch]
    rear = [x0, lid[3], x0 + cw, lid[3] + hh]
    bottom = [x0, rear[3], x0 + cw, rear[3] + ch]
    front = [x0, bottom[3], x0 + cw, bottom[3] + hh]
    left = [x0 - hh, rear[3], x0, bottom[3]]
    right = [x0 + cw, rear[3], x0 + cw + hh, bottom[3]]
    for box, name in zip([lid, rear, left, bottom, right, front], names):
        panel(d, box, name, 11)
    tabs_along(d, lid[0], lid[2], lid[3], up=False)
    tabs_along(d, bottom[0], bottom[2], bottom[3], up=False)
    dimension(d, (x0, front[3] + 14), (x0 + cw, front[3] + 14), "W", (0, 10))
    dimension(d, (right[2] + 16, bottom[1]), (right[2] + 16, bottom[3]), "D", (12, 0))
    dimension(d, (left[0] - 14, rear[1]), (left[0] - 14, rear[3]), "H", (-12, 0))
    img.save(path)


def slot(path, notched):
    img, d = canvas(240, 220)
    text(d, (120, 14), "прямые углы" if notched else "скругление фрезы", 12)
    x0, y0, x1, y1 = 50, 72, 190, 126
    d.rectangle([20, 40, 220, 190], outline=(180, 180, 180))
    if notched:
        # relief notches at the four corners, cut into the material beyond the long sides
        n, depth = 16, 8
        d.line([(x0, y0), (x0, y0 - depth), (x0 + n, y0 - depth), (x0 + n, y0), (x1 - n, y0),
                (x1 - n, y0 - depth), (x1, y0 - depth), (x1, y1 + depth), (x1 - n, y1 + depth), (x1 - n, y1),
                (x0 + n, y1), (x0 + n, y1 + depth), (x0, y1 + depth), (x0, y0)], fill=PART, width=2)
        line_y = y0 - depth - 12
        extension(d, (x1 - n, y0 - depth - 2), (x1 - n, line_y - 4))
        extension(d, (x1, y0 - depth - 2), (x1, line_y - 4))
        narrow_dimension(d, (x1 - n, line_y), (x1, line_y), "d", (x1 - n - 26, line_y))
        text(d, (120, 165), "d = диаметр фрезы", 12, DIM)
    else:
        d.rounded_rectangle([x0, y0, x1, y1], radius=12, outline=PART, width=2)
        text(d, (120, 165), "R = d / 2", 12, DIM)
    img.save(path)


def jumper(path, divided):
    img, d = canvas(340, 230)
    text(d, (170, 14), "перемычка опоры дна" if divided else "опора дна без перемычки", 12)
    side = [20, 40, 190, 200]
    panel(d, side)
    text(d, (105, 60), "боковина", 11, PART)
    opening = [55, 130, 155, 150]
    d.rectangle(opening, outline=PART, width=2)
    if divided:
        d.rectangle([97, 130, 113, 150], fill=PART)
    bottom = [205, 110, 325, 170]
    panel(d, bottom, "дно", 11)
    tabs_along(d, bottom[0], bottom[2], bottom[1], up=True, count=2)
    img.save(path)


def feet(path):
    img, d = canvas(220, 150)
    labels = ["No", "1", "2"]
    for i, label in enumerate(labels):
        x = 12 + i * 70
        top, bottom = 30, 110
        pts = [(x, top), (x + 56, top), (x + 56, bottom)]
        if i == 0:
            pts += [(x, bottom)]
        elif i == 1:
            pts += [(x + 36, bottom), (x + 36, bottom + 12), (x + 20, bottom + 12), (x + 20, bottom), (x, bottom)]
        else:
            pts += [(x + 56, bottom + 12), (x + 44, bottom + 12), (x + 44, bottom), (x + 12, bottom),
                    (x + 12, bottom + 12), (x, bottom + 12)]
        d.line(pts + [(x, top)], fill=PART, width=2)
        text(d, (x + 28, 16), label, 12)
    img.save(path)


def tab_slot(path):
    img, d = canvas(380, 240)
    text(d, (190, 14), "зуб и паз", 13)
    # a strip of material with two tabs standing out of its top edge
    y = 130
    x = [30, 90, 170, 250, 330]
    d.line([(x[0], y), (x[1], y), (x[1], y - 40), (x[2], y - 40), (x[2], y), (x[3], y), (x[3], y - 40),
            (x[4] - 10, y - 40), (x[4] - 10, y), (350, y), (350, y + 40), (30, y + 40), (30, y)], fill=PART, width=2)
    dimension(d, (x[1], y - 56), (x[2], y - 56), "длина зуба", (0, -10), 11)
    dimension(d, (x[2], y - 20), (x[3], y - 20), "пропуск", (0, -10), 11)
    dimension(d, (360, y), (360, y + 40), "t", (10, 0))
    # the matching slots in the other part
    for a in (x[1], x[3]):
        d.rectangle([a, 200, a + 80, 212], outline=PART, width=2)
    text(d, (190, 226), "пазы ответной детали", 11)
    img.save(path)


def spiral(path):
    img, d = canvas(560, 360)
    cx, cy = 200, 185
    r0, pitch, step = 40, 24, math.radians(15)
    pts = []
    a = 0.0
    while a < 2 * math.pi * 4.5:
        r = r0 + pitch * a / (2 * math.pi)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        a += step
    d.line(pts, fill=PART, width=2)
    # R from the centre to the start, Fi between the first two vectors, St from one turn to the next
    d.line([(cx, cy), pts[0]], fill=DIM)
    text(d, (cx + 20, cy + 10), "R", 12, DIM)
    d.line([(cx, cy), pts[1]], fill=DIM)
    d.arc([cx - 26, cy - 26, cx + 26, cy + 26], -15, 0, fill=DIM)
    text(d, (cx + 22, cy - 19), "Fi", 11, DIM)
    k = int(2 * math.pi / step)
    dimension(d, pts[k], pts[2 * k], "St", (0, -11))
    text(d, (470, 140), "Векторы сгладить", 13, anchor="mm")
    text(d, (470, 160), "в редакторе", 13, anchor="mm")
    text(d, (470, 190), "Smooth the vectors", 11, anchor="mm")
    text(d, (470, 206), "in an editor", 11, anchor="mm")
    img.save(path)


def screw(path):
    img, d = canvas(220, 200)
    text(d, (110, 14), "винт и гайка", 12)
    edge_y = 40
    d.line([(10, edge_y), (210, edge_y)], fill=PART, width=2)
    # T-slot cut into the panel from its edge: the screw's channel, the nut's pocket, the screw's tail
    sx, sw = 102, 16
    ny, nh, nw = 92, 22, 64
    tail = ny + nh + 28
    nl, nr = sx + sw / 2 - nw / 2, sx + sw / 2 + nw / 2
    d.line([(sx, edge_y), (sx, ny), (nl, ny), (nl, ny + nh), (sx, ny + nh), (sx, tail), (sx + sw, tail),
            (sx + sw, ny + nh), (nr, ny + nh), (nr, ny), (sx + sw, ny), (sx + sw, edge_y)], fill=PART, width=2)
    # L1 and L2 on the left, L3 on the right, L4 under the tail, L5 over the pocket
    extension(d, (nl - 3, ny), (34, ny))
    extension(d, (nl - 3, ny + nh), (34, ny + nh))
    dimension(d, (40, edge_y), (40, ny), "L1", (-14, 0))
    dimension(d, (40, ny), (40, ny + nh), "L2", (-14, 0))
    extension(d, (nr + 3, ny + nh), (186, ny + nh))
    extension(d, (sx + sw + 3, tail), (186, tail))
    dimension(d, (180, ny + nh), (180, tail), "L3", (16, 0))
    extension(d, (sx, tail + 3), (sx, 172))
    extension(d, (sx + sw, tail + 3), (sx + sw, 172))
    narrow_dimension(d, (sx, 166), (sx + sw, 166), "L4", (sx + sw + 30, 166))
    extension(d, (nl, ny - 3), (nl, 66))
    extension(d, (nr, ny - 3), (nr, 66))
    dimension(d, (nl, 72), (nr, 72), "", (0, 0))
    text(d, (nr + 16, 72), "L5", 12, DIM)
    img.save(path, "JPEG", quality=92, progressive=False)


def transformer(path, variant):
    img, d = canvas(620, 320)
    text(d, (310, 14), "Вариант %d" % variant, 13)
    # the core: an E-shaped outline, window h x b, limb y, depth y1
    x0, y0 = 30, 50
    d.rectangle([x0, y0, x0 + 230, y0 + 190], outline=INK, width=2)
    d.rectangle([x0 + 40, y0 + 40, x0 + 90, y0 + 150], outline=INK, width=2)
    d.rectangle([x0 + 140, y0 + 40, x0 + 190, y0 + 150], outline=INK, width=2)
    dimension(d, (x0 + 65, y0 + 40), (x0 + 65, y0 + 150), "h", (10, 0))
    dimension(d, (x0 + 40, y0 + 165), (x0 + 90, y0 + 165), "b", (0, 10))
    dimension(d, (x0 + 90, y0 + 25), (x0 + 140, y0 + 25), "y", (0, -9))
    dimension(d, (x0 + 250, y0), (x0 + 250, y0 + 60), "y1", (14, 0))
    # the frame: cheek 1 with its window, pieces 2 and 3
    fx = 330
    panel(d, [fx, 50, fx + 120, 170])
    d.rectangle([fx + 35, 85, fx + 85, 135], outline=PART, width=2)
    text(d, (fx + 60, 62), "1", 13, PART)
    if variant == 1:
        panel(d, [fx + 140, 50, fx + 260, 90], "2", 13)
        panel(d, [fx + 140, 110, fx + 260, 150], "3", 13)
        tabs_along(d, fx + 140, fx + 260, 90, up=False, count=2, depth=5)
        tabs_along(d, fx + 140, fx + 260, 150, up=False, count=2, depth=5)
    else:
        panel(d, [fx + 140, 50, fx + 260, 90], "2", 13)
        panel(d, [fx + 140, 110, fx + 260, 150], "3", 13)
        for yy in (50, 110):
            d.rectangle([fx + 130, yy + 10, fx + 140, yy + 30], outline=PART, width=2)
            d.rectangle([fx + 260, yy + 10, fx + 270, yy + 30], outline=PART, width=2)
    d.line([(fx, 195), (fx + 40, 195)], fill=PART, width=2)
    d.line([(fx, 203), (fx + 40, 203)], fill=PART, width=2)
    text(d, (fx + 50, 199), "δ - толщина материала", 12, DIM, anchor="lm")
    text(d, (fx + 130, 240), "1 - щёчка, 2 и 3 - стенки каркаса", 12)
    img.save(path, "JPEG", quality=92, progressive=False)


def icon(path):
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle([4, 4, 59, 59], fill=(245, 235, 210), outline=(120, 80, 30), width=3)
    for x in (14, 32, 50):
        d.rectangle([x - 5, 4, x + 1, 12], fill=(120, 80, 30))
    d.line([(12, 48), (52, 20)], fill=(40, 70, 160), width=4)
    d.ellipse([46, 14, 58, 26], outline=(40, 70, 160), width=3)
    img.save(path)


def main():
    os.makedirs(ASSETS, exist_ok=True)
    out = lambda name: os.path.join(ASSETS, name)
    unfolded_box(out("demountable-box.png"), "разборный корпус",
                 ["крышка", "тыл", "бок", "дно", "бок", "фасад"])
    unfolded_box(out("simple-box.png"), "простой корпус",
                 ["крышка", "тыл", "бок", "дно", "бок", "фасад"])
    slot(out("slot-rounded.png"), notched=False)
    slot(out("slot-notched.png"), notched=True)
    jumper(out("support-jumper.png"), divided=True)
    jumper(out("support-open.png"), divided=False)
    feet(out("side-feet.png"))
    tab_slot(out("tab-slot.png"))
    spiral(out("spiral.png"))
    screw(out("screw-nut.jpg"))
    transformer(out("transformer-1.jpg"), 1)
    transformer(out("transformer-2.jpg"), 2)
    icon(out("icon.png"))


if __name__ == "__main__":
    main()
