#!/usr/bin/env python3
"""Draws the program's pictures as SVG from one set of parts, in one hand (README.md beside it):
the commands of the menus and toolbars, the pointers of the 3-D view and the program's own.

    python3 disegna.py CARTELLA    writes CARTELLA/comandi/, CARTELLA/puntatori/, lapidara.svg
                                   and the resource list immagini.qrc
"""
import math
import os
import re
import sys

# The palette.
INK = '#24324a'      # outlines, glyphs, arrows of motion
PAPER = '#ffffff'    # sheets, halos behind the signs
BRICK = '#d2703f'    # masonry: panels, materials
BRICK_LIGHT = '#f3c3a3'  # the face of a brick, a lit wall
NODE = '#2b6cb8'     # nodes, selections, information
GREY = '#8d99ab'     # storeys, ground, copies, secondary lines
GREEN = '#2f9e44'    # insert, generate, run, a check passed
RED = '#d63a2f'      # delete, deselect, a check failed
AMBER = '#eba020'    # loads, folders, attention

W = 1.5              # the one line weight, in grid units (1 px at 16 px)


def attrs(**a):
    return ''.join(f' {k.rstrip("_").replace("_", "-")}="{v}"' for k, v in a.items() if v is not None)


def line(x1, y1, x2, y2, colour=INK, width=W, dash=None):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
            + attrs(stroke=colour, stroke_width=width, stroke_linecap='round', stroke_dasharray=dash) + '/>')


def path(d, stroke=INK, fill='none', width=W, dash=None, join='round'):
    return (f'<path d="{d}"' + attrs(fill=fill, stroke=stroke, stroke_width=width if stroke != 'none' else None,
                                     stroke_linecap='round', stroke_linejoin=join, stroke_dasharray=dash) + '/>')


def rect(x, y, w, h, fill=PAPER, stroke=INK, width=W, dash=None, rx=None):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}"'
            + attrs(rx=rx, fill=fill, stroke=stroke, stroke_width=width if stroke != 'none' else None,
                    stroke_linejoin='round', stroke_dasharray=dash) + '/>')


def circle(cx, cy, r, fill=PAPER, stroke=INK, width=W):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}"'
            + attrs(fill=fill, stroke=stroke, stroke_width=width if stroke != 'none' else None) + '/>')


def arrowhead(x, y, angle_deg, size=3.0, colour=INK):
    """A filled arrow head whose tip is at (x, y), pointing along angle_deg (0 = right, 90 = down)."""
    a = math.radians(angle_deg)
    bx, by = x - size * math.cos(a), y - size * math.sin(a)
    px, py = -math.sin(a) * size * 0.75, math.cos(a) * size * 0.75
    pts = f'{x:.2f},{y:.2f} {bx + px:.2f},{by + py:.2f} {bx - px:.2f},{by - py:.2f}'
    return f'<polygon points="{pts}" fill="{colour}" stroke="{colour}" stroke-width="1" stroke-linejoin="round"/>'


def arrow(x1, y1, x2, y2, colour=INK, head=3.0):
    a = math.degrees(math.atan2(y2 - y1, x2 - x1))
    shorten = head * 0.6
    length = math.hypot(x2 - x1, y2 - y1)
    ex, ey = x2 - (x2 - x1) / length * shorten, y2 - (y2 - y1) / length * shorten
    return line(x1, y1, f'{ex:.2f}', f'{ey:.2f}', colour) + arrowhead(x2, y2, a, head, colour)


# ---------------------------------------------------------------------------------------------
# The ideas: one picture each, placed by its caller.

def node(cx, cy, r=2.75, fill=NODE):
    return circle(cx, cy, r, fill=fill)


def wall(x, y, w, h, fill=BRICK, joints=True):
    """A masonry panel in elevation: a brick-red face with its courses."""
    parts = [rect(x, y, w, h, fill=fill)]
    if joints:
        rows = max(1, int(round(h / 4.5)))
        step = h / (rows + 1) if rows > 1 else h / 2
        for i in range(1, rows + 1):
            yy = y + step * i
            parts.append(line(x + 0.75, yy, x + w - 0.75, yy, BRICK_LIGHT, 1))
        # staggered head joints
        for i in range(rows + 1):
            y0 = y + step * i
            y1 = y + step * (i + 1) if i < rows else y + h
            xs = [x + w / 3, x + 2 * w / 3] if i % 2 == 0 else [x + w / 2]
            for xx in xs:
                parts.append(line(f'{xx:.2f}', f'{y0 + 0.75:.2f}', f'{xx:.2f}', f'{y1 - 0.75:.2f}', BRICK_LIGHT, 1))
    return ''.join(parts)


def panel(x=3, y=7, w=18, h=11):
    """The panel idea: a wall standing between its two nodes."""
    return wall(x, y, w, h) + node(x, y + h, 2.25) + node(x + w, y + h, 2.25)


def storey_mark(x, y, colour=INK):
    """The level mark of a drawing: an open triangle standing on the level line."""
    return path(f'M{x - 2.5} {y - 4} L{x + 2.5} {y - 4} L{x} {y} Z', stroke=colour, fill=PAPER)


def storey(y, x1=2, x2=22, colour=GREY):
    """A storey: the slab line with its level mark."""
    return line(x1, y, x2, y, colour) + storey_mark(x1 + 4, y - 0.75)


def load_arrow(x, y1, y2, colour=AMBER):
    return arrow(x, y1, x, y2, colour, 3.5)


def loads(x1, x2, y_top, y_bottom, n=3, colour=AMBER):
    """A distributed load: arrows with their top line."""
    parts = [line(x1, y_top, x2, y_top, colour)]
    for i in range(n):
        x = x1 + (x2 - x1) * i / (n - 1)
        parts.append(load_arrow(x, y_top, y_bottom, colour))
    return ''.join(parts)


def selection_box(x, y, w, h, colour=NODE):
    return rect(x, y, w, h, fill='none', stroke=colour, dash='2.5 2')


def brick(x, y, s=1.0):
    """The material idea: one brick drawn in cavalier projection."""
    p = lambda a, b: f'{x + a * s:.2f} {y + b * s:.2f}'
    return (path(f'M{p(0, 4)} L{p(12, 4)} L{p(12, 10)} L{p(0, 10)} Z', fill=BRICK)
            + path(f'M{p(0, 4)} L{p(4, 0)} L{p(16, 0)} L{p(12, 4)} Z', fill=BRICK_LIGHT)
            + path(f'M{p(12, 4)} L{p(16, 0)} L{p(16, 6)} L{p(12, 10)} Z', fill=BRICK))


def cube(x, y, s=1.0, top=PAPER, front=PAPER, side=PAPER, wire=False):
    """The view idea: the model as a box in cavalier projection, 16 x 16 units at s = 1."""
    p = lambda a, b: f'{x + a * s:.2f} {y + b * s:.2f}'
    if wire:
        return (path(f'M{p(0, 16)} L{p(5, 11)} L{p(16, 11)} M{p(5, 11)} L{p(5, 0)}', stroke=GREY)
                + path(f'M{p(0, 5)} L{p(11, 5)} L{p(11, 16)} L{p(0, 16)} Z')
                + path(f'M{p(0, 5)} L{p(5, 0)} L{p(16, 0)} L{p(11, 5)}')
                + path(f'M{p(11, 16)} L{p(16, 11)} L{p(16, 0)}'))
    return (path(f'M{p(0, 5)} L{p(11, 5)} L{p(11, 16)} L{p(0, 16)} Z', fill=front)
            + path(f'M{p(0, 5)} L{p(5, 0)} L{p(16, 0)} L{p(11, 5)} Z', fill=top)
            + path(f'M{p(11, 5)} L{p(16, 0)} L{p(16, 11)} L{p(11, 16)} Z', fill=side))


def sheet(x=4, y=2, w=16, h=20, fold=5):
    return path(f'M{x} {y} L{x + w - fold} {y} L{x + w} {y + fold} L{x + w} {y + h} L{x} {y + h} Z', fill=PAPER) + \
        path(f'M{x + w - fold} {y} L{x + w - fold} {y + fold} L{x + w} {y + fold}')


def text_lines(x1, x2, ys, colour=GREY):
    return ''.join(line(x1, y, x2, y, colour) for y in ys)


def magnifier(cx=10, cy=10, r=6.5):
    d = r / math.sqrt(2)
    return (line(cx + d + 0.5, cy + d + 0.5, cx + d + 6, cy + d + 6, INK, 3)
            + circle(cx, cy, r, fill=PAPER))


def window_with_pane(pane_fill=NODE):
    """The pane idea: the main window with a docked pane at its right."""
    return (rect(2, 3, 20, 18, fill=PAPER) + line(2.75, 7, 21.25, 7)
            + rect(14, 7, 8, 14, fill=pane_fill, stroke='none') + rect(2, 3, 20, 18, fill='none')
            + line(14, 7, 14, 20.25))


def seismic_wave(x1, x2, y, amp=3.0, colour=RED, n=4):
    step = (x2 - x1) / (2 * n)
    d = f'M{x1} {y}'
    for i in range(2 * n):
        xx = x1 + step * (i + 0.5)
        yy = y - amp if i % 2 == 0 else y + amp
        d += f' L{xx:.2f} {yy}'
    d += f' L{x2} {y}'
    return path(d, stroke=colour)


def ground(x1, x2, y):
    parts = [line(x1, y, x2, y, INK)]
    x = x1 + 1
    while x < x2 - 1:
        parts.append(line(x + 2, y + 0.75, x, y + 3, GREY, 1))
        x += 3
    return ''.join(parts)


def colour_map(x=3, y=3, w=14, h=18):
    """The result idea: a wall coloured by its value, in bands of the check colours."""
    b = h / 3
    return (rect(x, y, w, b, fill=RED, stroke='none') + rect(x, y + b, w, b, fill=AMBER, stroke='none')
            + rect(x, y + 2 * b, w, b, fill=GREEN, stroke='none') + rect(x, y, w, h, fill='none'))


# ---------------------------------------------------------------------------------------------
# The signs of the actions, in the lower right corner, each on a paper halo.

def halo_disc(colour):
    return circle(18, 18, 6.25, fill=PAPER, stroke='none') + circle(18, 18, 5, fill=colour, stroke='none')


def sign_plus(colour=GREEN):
    return halo_disc(colour) + line(18, 15, 18, 21, PAPER) + line(15, 18, 21, 18, PAPER)


def sign_minus(colour=RED):
    return halo_disc(colour) + line(15, 18, 21, 18, PAPER)


def sign_delete():
    return halo_disc(RED) + line(15.75, 15.75, 20.25, 20.25, PAPER) + line(20.25, 15.75, 15.75, 20.25, PAPER)


def sign_check():
    return halo_disc(GREEN) + path('M15.25 18.25 L17.25 20.25 L21 16', stroke=PAPER)


def sign_info():
    return halo_disc(NODE) + line(18, 17.5, 18, 21, PAPER) + circle(18, 15, 0.9, fill=PAPER, stroke='none')


def halo(parts, extra=3.0):
    """The parts drawn twice: first all in paper, each line wider by `extra`, then themselves."""
    def widen(m):
        return f'stroke-width="{float(m.group(1)) + extra:g}"'
    under = re.sub(r'stroke="(?!none)[^"]*"', f'stroke="{PAPER}"', parts)
    under = re.sub(r'fill="(?!none)[^"]*"', f'fill="{PAPER}"', under)
    under = re.sub(r'stroke-width="([0-9.]+)"', widen, under)
    under = under.replace('stroke="none"', f'stroke="{PAPER}" stroke-width="{extra:g}"')
    return under + parts


def sign_pencil():
    body = path('M13.5 22.5 L14 19.5 L20.5 13 L23 15.5 L16.5 22 Z', fill=AMBER) + line(19, 14.5, 21.5, 17)
    return halo(body)


def sign_copy():
    return halo(rect(12.5, 12.5, 7, 7, fill=PAPER, rx=0.5) + rect(16, 16, 7, 7, fill=PAPER, rx=0.5))


def sign_move():
    c = 18
    parts = line(c, 13, c, 23) + line(13, c, 23, c) + arrowhead(c, 12.5, -90, 2.5) + arrowhead(c, 23.5, 90, 2.5) + \
        arrowhead(12.5, c, 180, 2.5) + arrowhead(23.5, c, 0, 2.5)
    return halo(parts)


def sign_rotate():
    parts = path('M22.5 18 A4.5 4.5 0 1 1 18 13.5') + arrowhead(20.5, 13.5, 0, 3)
    return halo(parts)


def sign_list():
    parts = ''.join(line(16.5, y, 23, y) + circle(13.75, y, 1, fill=INK, stroke='none') for y in (14, 18, 22))
    return halo(rect(11.5, 11.5, 12.5, 12.5, fill=PAPER, stroke='none') + parts)


def sign_numeric():
    parts = line(16, 13, 15, 23) + line(21, 13, 20, 23) + line(13, 16, 23, 16) + line(13, 20, 23, 20)
    return halo(parts)


def sign_eye():
    parts = path('M12.5 18 Q18 12 23.5 18 Q18 24 12.5 18 Z', fill=PAPER) + circle(18, 18, 1.75, fill=INK, stroke='none')
    return halo(parts)


def sign_sigma():
    return halo(path('M22 13.5 L14 13.5 L18.5 18 L14 22.5 L22 22.5'))


def sign_swap():
    parts = line(13.5, 15, 21, 15) + arrowhead(23.5, 15, 0, 3) + line(15, 21, 22.5, 21) + arrowhead(12.5, 21, 180, 3)
    return halo(parts)


def sign_run():
    return halo_disc(GREEN) + path('M16.5 15 L21.5 18 L16.5 21 Z', stroke=PAPER, fill=PAPER, width=1)


# ---------------------------------------------------------------------------------------------
# The pictures of the commands.

def svg(body, size=24):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n' + body.replace('/>', '/>\n') + '</svg>\n')


def big_node():
    return node(8, 9, 4)


def node_pair(y=9):
    return line(4, y, 20, y, GREY) + node(4, y, 2.5) + node(20, y, 2.5)


def dimension(x1, x2, y):
    return (line(x1, y - 2.5, x1, y + 2.5) + line(x2, y - 2.5, x2, y + 2.5)
            + arrow((x1 + x2) / 2, y, x1 + 0.75, y, INK, 2.5) + arrow((x1 + x2) / 2, y, x2 - 0.75, y, INK, 2.5))


def thickness(x, y):
    """The thickness idea: a wall seen in plan with its width measured across."""
    return (rect(x, y + 3, 14, 6, fill=BRICK) + line(x + 17, y, x + 17, y + 12)
            + arrowhead(x + 17, y + 3, 90, 2.5) + arrowhead(x + 17, y + 9, -90, 2.5)
            + line(x + 14.5, y + 3, x + 18.5, y + 3, INK, 1) + line(x + 14.5, y + 9, x + 18.5, y + 9, INK, 1))


def house(x=3, y=3):
    """The building: two storeys of walls under a roof line."""
    return (wall(x, y + 7, 14, 12) + line(x - 1, y + 13, x + 15, y + 13, INK)
            + path(f'M{x - 1} {y + 7} L{x + 7} {y} L{x + 15} {y + 7} Z', fill=GREY))


def footing(x=4, y=4):
    return (wall(x + 4, y, 8, 10) + rect(x, y + 10, 16, 4, fill=GREY) + ground(x - 2, x + 18, y + 14))


def pointer_arrow(x, y, s=1.0):
    p = lambda a, b: f'{x + a * s:.2f} {y + b * s:.2f}'
    return path(f'M{p(0, 0)} L{p(0, 11)} L{p(3, 8.5)} L{p(5, 13)} L{p(7, 12)} L{p(5, 7.5)} L{p(9, 7.5)} Z', fill=PAPER)


def book():
    return (path('M12 5 C9 3 5 3 3 4 L3 19 C5 18 9 18 12 20 Z', fill=PAPER)
            + path('M12 5 C15 3 19 3 21 4 L21 19 C19 18 15 18 12 20 Z', fill=NODE)
            + line(12, 5, 12, 20))


def sliders():
    return (line(5, 4, 5, 20, GREY) + line(12, 4, 12, 20, GREY) + line(19, 4, 19, 20, GREY)
            + rect(2.5, 13, 5, 3, fill=NODE) + rect(9.5, 6, 5, 3, fill=AMBER) + rect(16.5, 10, 5, 3, fill=GREEN))


def corners(x1, y1, x2, y2, colour=INK):
    k = 4
    return (path(f'M{x1} {y1 + k} L{x1} {y1} L{x1 + k} {y1}', stroke=colour)
            + path(f'M{x2 - k} {y1} L{x2} {y1} L{x2} {y1 + k}', stroke=colour)
            + path(f'M{x1} {y2 - k} L{x1} {y2} L{x1 + k} {y2}', stroke=colour)
            + path(f'M{x2 - k} {y2} L{x2} {y2} L{x2} {y2 - k}', stroke=colour))


def bent_wall(axial):
    """A pier bent by its load, the axial force on top when `axial`."""
    top = 5 if axial else 3
    parts = path(f'M3 {top} L9 {top} Q14 {(top + 21) / 2} 9 21 L3 21 Q8 {(top + 21) / 2} 3 {top} Z', fill=BRICK)
    if axial:
        parts += load_arrow(6, 0, 4.5, INK)
    return parts


def force_at(y):
    """A result at one section of the piers: the map, the section and the arrow pointing at it."""
    return colour_map(3, 3, 12, 18) + line(1.5, y, 16.5, y, INK, 2.25) + arrow(23, y, 18, y, INK, 3.5)


def storey_pair():
    """A whole storey: its walls standing on the slab."""
    return wall(2, 10, 16, 8) + line(1, 18.75, 19, 18.75, INK)


def axes(x, y):
    """The axis triad of the view, X red, Y green, Z blue."""
    return (arrow(x, y, x + 9, y, RED, 3) + arrow(x, y, x + 6, y - 5, GREEN, 3) + arrow(x, y, x, y - 10, NODE, 3))


def floppy(fill=NODE):
    return (path('M3 3 L18 3 L21 6 L21 21 L3 21 Z', fill=fill) + rect(7, 3, 10, 6, fill=PAPER)
            + rect(6, 13, 12, 8, fill=PAPER) + line(13.5, 4.5, 13.5, 7.5))


def sign_floppy():
    return halo(path('M13 13 L21 13 L23 15 L23 23 L13 23 Z', fill=NODE) + rect(15.5, 13, 5, 3.5, fill=PAPER, width=1))


def sign_thickness():
    return halo(rect(12.5, 15.5, 6, 5, fill=BRICK) + line(21.5, 13, 21.5, 23)
                + line(19.5, 15.5, 23.5, 15.5, INK, 1) + line(19.5, 20.5, 23.5, 20.5, INK, 1))


def sign_brick():
    return halo(brick(12.5, 13.5, 0.65))


def sign_lambda():
    return halo(path('M14 23 L18.5 12.5 M16.5 17.5 L21.5 23'))


def cube_view(**faces):
    return cube(3.5, 3.5, 1.06, **faces)


def section_plane(plane):
    """A section of the view's box: the plane halfway through it, parallel to the face XZ (front)
    or YZ (side)."""
    corners = {'xz': [(2.5, 2.5), (13.5, 2.5), (13.5, 13.5), (2.5, 13.5)],
               'yz': [(5.5, 5), (10.5, 0), (10.5, 11), (5.5, 16)]}[plane]
    d = ' '.join(f'{"M" if i == 0 else "L"}{3.5 + a * 1.06:.2f} {3.5 + b * 1.06:.2f}' for i, (a, b) in enumerate(corners))
    return path(d + ' Z', stroke=RED, fill=RED).replace('/>', ' fill-opacity="0.45"/>')


SOLID = dict(top=BRICK_LIGHT, front=BRICK, side=BRICK)

COMMANDS = {
    # Standard actions: the desktop's picture first, these where the theme has none.
    'nuovo': sheet() + sign_plus(),
    'apri': (path('M2 6 L2 20 L18 20 L18 8 L10 8 L8 6 Z', fill=AMBER)
             + path('M2 20 L6 11 L22 11 L18 20 Z', fill=PAPER)),
    'salva': floppy(),
    'salva-con-nome': floppy() + sign_pencil(),
    'stampa': (rect(6, 2, 12, 7, fill=PAPER) + rect(2, 8, 20, 9, fill=GREY, rx=1.5)
               + rect(6, 14, 12, 8, fill=PAPER) + text_lines(8.5, 15.5, [17, 19.5], INK)
               + circle(18.5, 11, 0.9, fill=GREEN, stroke='none')),
    'esci': (path('M13 3 L4 3 L4 21 L13 21') + path('M4 3 L11 5 L11 22 L4 21 Z', fill=BRICK)
             + arrow(12, 12, 22, 12, INK, 4)),
    'zoom-piu': magnifier() + line(7, 10, 13, 10) + line(10, 7, 10, 13),
    'zoom-meno': magnifier() + line(7, 10, 13, 10),
    'zoom-estendi': corners(2, 2, 22, 22) + magnifier(10.5, 10.5, 4.5),
    'zoom-finestra': rect(2, 2, 13, 11, fill='none', stroke=NODE, dash='2.5 2') + magnifier(13.5, 13.5, 4.5),
    'zoom-precedente': magnifier() + arrow(13, 10, 7, 10, INK, 3),
    'aiuto': (circle(12, 12, 9.5, fill=NODE, stroke='none')
              + path('M8.75 9.5 C8.75 5.5 15.25 5.5 15.25 9.5 C15.25 12 12 12 12 14.5', stroke=PAPER, width=2.25)
              + circle(12, 18, 1.4, fill=PAPER, stroke='none')),
    'informazioni': (circle(12, 12, 9.5, fill=NODE, stroke='none') + line(12, 10.5, 12, 17.5, PAPER, 2.25)
                     + circle(12, 6.75, 1.4, fill=PAPER, stroke='none')),
    'manuale': book(),

    # File
    'salva-immagine': rect(2, 4, 20, 16, fill=PAPER) + cube(5, 6, 0.7, **SOLID) + sign_floppy(),

    # Dati di calcolo
    'dati-generali': (rect(4, 3, 16, 19, fill=PAPER, rx=1) + rect(8, 1.5, 8, 3.5, fill=GREY, rx=1)
                      + text_lines(7.5, 16.5, [9, 12.5, 16, 19.5])),
    'parametri-sismici': ground(2, 22, 18) + seismic_wave(2, 22, 10, 4.5, RED, 4),
    'quote': storey(8) + storey(15) + storey(22, colour=INK),
    'materiali': brick(3, 6, 1.15),
    'parametri-fondazione': footing(),

    # Nodi: the node, with the sign of the action.
    'nodo-inserisci': big_node() + sign_plus(),
    'nodo-modifica': big_node() + sign_pencil(),
    'nodi-cancella': big_node() + sign_delete(),
    'nodi-sposta': big_node() + sign_move(),
    'nodi-copia': big_node() + sign_copy(),
    'nodi-genera-n': (line(3, 12, 21, 12, GREY) + node(3.5, 12, 2.5) + node(20.5, 12, 2.5)
                      + circle(9.2, 12, 1.75, fill=GREEN) + circle(14.8, 12, 1.75, fill=GREEN)),
    'nodo-genera-distanza': (line(3, 15, 21, 15, GREY) + node(3.5, 15, 2.5) + node(20.5, 15, 2.5)
                             + circle(11, 15, 2, fill=GREEN) + line(3.5, 5.5, 3.5, 10.5, INK, 1)
                             + line(11, 5.5, 11, 10.5, INK, 1) + arrow(7, 8, 3.75, 8, INK, 2.5)
                             + arrow(7, 8, 10.75, 8, INK, 2.5)),
    'nodi-ruota': big_node() + sign_rotate(),
    'nodi-distanza': node_pair(15) + dimension(4, 20, 6),
    'nodo-numerico': big_node() + sign_numeric(),
    'nodi-duplicati': node(7, 9, 4) + node(10, 7, 4) + sign_check(),
    'nodi-riepilogo': big_node() + sign_list(),

    # Pannelli: the wall between its two nodes, with the sign of the action.
    'pannello-singolo': panel() + sign_plus(),
    'pannello-numerico': panel() + sign_numeric(),
    'pannello-consecutivo': (wall(2, 4, 10, 8) + wall(12, 4, 10, 8) + node(2, 12, 2.25) + node(12, 12, 2.25)
                             + node(22, 12, 2.25) + sign_plus()),
    'pannelli-copia': panel() + sign_copy(),
    'piano-copia': (wall(2, 2, 16, 6) + line(1, 8.75, 19, 8.75, GREY) + storey_pair() + sign_copy()),
    'pannelli-foratura': wall(3, 4, 18, 16) + rect(9, 8, 6, 8, fill=PAPER),
    'pannelli-cancella': panel() + sign_delete(),
    'disassamenti': (line(1, 7, 23, 7, GREY, W, '3 2') + rect(3, 9, 18, 6, fill=BRICK)
                     + line(3, 3, 3, 9) + line(21, 3, 21, 9) + line(3, 18, 3, 22, INK, 1)
                     + line(21, 18, 21, 22, INK, 1) + arrow(12, 20, 3.75, 20, INK, 2.5)
                     + arrow(12, 20, 20.25, 20, INK, 2.5)),
    'pannello-inverti': panel(3, 3, 18, 9) + sign_swap(),
    'pannelli-riepilogo': panel() + sign_list(),
    'spessore-attivo': thickness(2, 6),

    # Carichi: the load arrows, on a wall where they act on panels.
    'carichi-base': loads(4, 16, 3, 14) + line(2, 17, 18, 17, GREY) + sign_pencil(),
    'carichi-assegna': loads(4, 20, 1.5, 8) + wall(3, 9.5, 18, 11),
    'carichi-azzera': loads(4, 20, 1.5, 8) + wall(3, 9.5, 18, 11) + sign_delete(),
    'carichi-vedi': loads(4, 20, 1.5, 8) + wall(3, 9.5, 18, 11) + sign_eye(),
    'carichi-lista': loads(4, 16, 3, 14) + line(2, 17, 18, 17, GREY) + sign_list(),
    'combinazioni': load_arrow(4, 2, 13) + load_arrow(9.5, 2, 13, GREY) + load_arrow(15, 2, 13, NODE) + sign_sigma(),

    # Elaborazione
    'calcolo': house() + sign_run(),
    'verifica-muratura': wall(3, 4, 16, 14) + sign_check(),

    # Risultati: the wall coloured by its value, with the sign of what it shows.
    'mappa-spessori': colour_map() + sign_thickness(),
    'mappa-materiale': colour_map() + sign_brick(),
    'mappa-snellezza': colour_map() + sign_lambda(),
    'forza-testa': force_at(3),
    'forza-mezzeria': force_at(12),
    'forza-piede': force_at(21),
    'verifica-flessione': bent_wall(False) + sign_check(),
    'verifica-pressoflessione': bent_wall(True) + sign_check(),
    'verifica-sisma-ortogonale': rect(3, 2, 5, 20, fill=BRICK) + arrow(20, 7, 10, 7, RED, 4) + sign_check(),
    'verifica-sisma-slu': (wall(3, 8, 17, 8) + line(1, 16, 22, 16, INK) + seismic_wave(2, 22, 4, 2.5, RED, 4)
                           + sign_check()),
    'pressione-fondazione': (wall(8, 1, 8, 7) + rect(4, 8, 16, 4, fill=GREY)
                             + path('M4 14 L20 14 L20 22 L4 17 Z', fill=AMBER)
                             + line(8, 20, 8, 15.5, INK, 1) + line(14, 20.5, 14, 15.5, INK, 1)),
    'carpenterie': (sheet(3, 2, 18, 20, 5) + path('M6 8 L14 8 L14 18 L6 18 Z', stroke=BRICK, width=2.5)
                    + line(10, 8, 10, 18, BRICK, 2.5)),

    # Selezione: the dashed box around what it takes; red minus to leave it out.
    'selezione-box': selection_box(2, 2, 14, 12) + pointer_arrow(11, 9),
    'seleziona-nodi': (selection_box(2, 2, 20, 20) + node(7, 8, 2.5) + node(16, 7, 2.5) + node(9, 16, 2.5)
                       + node(17, 16, 2.5)),
    'seleziona-pannelli': selection_box(1.5, 3, 21, 18) + wall(4, 7, 16, 10),
    'seleziona-nodo-numerico': selection_box(2, 2, 13, 13) + node(8.5, 8.5, 3) + sign_numeric(),
    'seleziona-pannello-numerico': selection_box(1.5, 1.5, 16, 14) + wall(4, 5, 11, 7) + sign_numeric(),
    'seleziona-per-quota': selection_box(1.5, 1.5, 21, 21) + storey(15, 4, 20) + wall(4, 5, 16, 5),
    'seleziona-per-materiale': selection_box(1.5, 1.5, 21, 21) + brick(4, 6, 0.95),
    'seleziona-per-spessore': selection_box(1.5, 1.5, 21, 21) + thickness(2.5, 6),
    'deselezione-puntuale': selection_box(2, 2, 14, 12) + pointer_arrow(6, 5) + sign_minus(),
    'deseleziona-nodi': selection_box(2, 2, 16, 16) + node(7, 7, 2.5) + node(13, 12, 2.5) + sign_minus(),
    'deseleziona-pannelli': selection_box(1.5, 2, 18, 15) + wall(4, 5, 13, 9) + sign_minus(),
    'deseleziona-tutto': selection_box(2, 2, 18, 18) + sign_delete(),

    # Visualizza: the model as a box.
    'vista-standard': cube(8, 2, 0.85, **SOLID) + axes(3, 21),
    'vista-1x': corners(1.5, 1.5, 22.5, 22.5) + cube(6, 6, 0.75, **SOLID),
    'zoom-avvicina-allontana': magnifier() + arrow(10, 10, 10, 5.5, INK, 2.5) + arrow(10, 10, 10, 14.5, INK, 2.5),
    'zoom-fattore': magnifier() + line(7.5, 7.5, 12.5, 12.5) + line(12.5, 7.5, 7.5, 12.5),
    'ruota-vista': cube(2, 2, 0.85, **SOLID) + sign_rotate(),
    'pan': (line(12, 2, 12, 22) + line(2, 12, 22, 12) + arrowhead(12, 1.5, -90, 4) + arrowhead(12, 22.5, 90, 4)
            + arrowhead(1.5, 12, 180, 4) + arrowhead(22.5, 12, 0, 4) + circle(12, 12, 2.5, fill=PAPER)),
    'vista-xy': cube_view(top=NODE),
    'vista-xz': cube_view(front=NODE),
    'vista-yz': cube_view(side=NODE),
    'sezione-xz': cube_view(wire=True) + section_plane('xz'),
    'sezione-yz': cube_view(wire=True) + section_plane('yz'),
    'vista-wireframe': cube_view(wire=True),
    'vista-solida': cube_view(top=BRICK_LIGHT, front=BRICK, side='#a9552f'),

    # The panes: the window with its docked pane, and what the pane shows.
    'pannello-informazioni': window_with_pane() + sign_info(),
    'pannello-proprieta-nodi': window_with_pane() + node(18, 14, 2.5),
    'pannello-proprieta-pannelli': window_with_pane() + rect(15.5, 10, 5, 8, fill=BRICK),
    'pannello-parametri-vista': window_with_pane() + sign_eye(),

    # ?
    'filmati': (rect(2, 4, 20, 16, fill=INK, rx=1.5)
                + ''.join(rect(x, 5.5, 2, 1.5, fill=PAPER, stroke='none') + rect(x, 17, 2, 1.5, fill=PAPER, stroke='none')
                          for x in (4, 8, 12, 16))
                + path('M10 9 L15.5 12 L10 15 Z', fill=PAPER, stroke='none')),
    'assistenza': rect(2, 5, 20, 14, fill=PAPER) + path('M2.75 6 L12 13 L21.25 6'),
    'aggiornamento': (circle(11, 11, 8.5, fill=PAPER)
                      + path('M2.5 11 L19.5 11 M11 2.5 C6.5 6 6.5 16 11 19.5 M11 2.5 C15.5 6 15.5 16 11 19.5',
                             stroke=NODE, width=1)
                      + sign_rotate()),
    'pannello-controllo': sliders(),
}


# The program's own picture, on a 48 grid for the launcher and the welcome form: a brick house on
# a seismic ground, on a paper tile.

def brick_courses(x1, y1, x2, y2, h=3.0, gap=1.0, length=6.0):
    parts = [rect(x1, y1, x2 - x1, y2 - y1, fill=BRICK_LIGHT, stroke='none')]
    y, row = y1 + gap, 0
    while y + h <= y2 + 0.01:
        x = x1 + gap - (length / 2 if row % 2 else 0)
        while x < x2 - gap:
            a, b = max(x, x1 + gap), min(x + length, x2 - gap)
            if b - a > 0.5:
                parts.append(rect(a, y, b - a, h, fill=BRICK, stroke='none'))
            x += length + gap
        y += h + gap
        row += 1
    return ''.join(parts)


PROGRAM = (rect(2, 2, 44, 44, fill=PAPER, stroke=GREY, width=1.5, rx=8)
           + brick_courses(11, 21, 37, 37) + rect(21, 28, 6, 9, fill=INK, stroke='none')
           + rect(11, 21, 26, 16, fill='none', stroke=INK, width=2)
           + path('M7 21.5 L24 8 L41 21.5 Z', fill=INK, width=2)
           + seismic_wave(7, 41, 41.5, 2.25, RED, 6).replace(f'stroke-width="{W}"', 'stroke-width="2.5"'))


# ---------------------------------------------------------------------------------------------
# The pointers of the 3-D view: 32 x 32, every part on a paper halo so it reads on any colour.

def pointer_svg(body, hx, hy):
    """A pointer with its hot spot marked by the invisible element "hotspot": the pixel that holds
    the centre of that element is the one that clicks (a crosshair centred on 10.5 clicks pixel 10)."""
    mark = f'<rect id="hotspot" x="{hx - 0.5}" y="{hy - 0.5}" width="1" height="1" fill="none" stroke="none"/>'
    return svg(halo(body, 3.0) + mark, 32)


def crosshair(cx, cy):
    return (line(cx, cy - 8, cx, cy - 2) + line(cx, cy + 2, cx, cy + 8)
            + line(cx - 8, cy, cx - 2, cy) + line(cx + 2, cy, cx + 8, cy))


def badge(colour, glyph):
    return circle(22, 22, 6.5, fill=colour, stroke='none') + glyph


DIGITS = {
    'uno': 'M20 19.5 L22.5 17.5 L22.5 26.5',
    'due': 'M19.25 19.5 C19.25 16.5 25 16.5 25 19.5 C25 21.5 19.5 23.5 19.25 26.5 L25.25 26.5',
    'tre': ('M19.5 18.5 C20.5 16.75 25 16.75 24.75 19.5 C24.6 21.25 22.5 21.75 21.5 21.75 '
            'C23.5 21.75 25.25 22.5 25 24.75 C24.75 27.5 20.25 27.5 19.25 25.75'),
}


def pick(digit):
    return crosshair(10.5, 10.5) + badge(NODE, path(DIGITS[digit], stroke=PAPER, width=2))


def hand():
    d = ('M11 29 C8 26 5 22 4.5 19 C4 17 6 16.5 7 18 L9 21 L9 8 C9 6 12 6 12 8 L12 15 '
         'L12 5 C12 3 15 3 15 5 L15 15 L15 6 C15 4 18 4 18 6 L18 15 L18 8.5 C18 6.5 21 6.5 21 8.5 '
         'L21 20 C21 24 19.5 27 18 29 Z')
    return path(d, fill=PAPER) + ''.join(line(x, 15, x, 11, GREY, 1) for x in (12, 15, 18))


def broom():
    return (line(28, 4, 16, 16, INK, 2.5) + line(28, 4, 16, 16, AMBER, 1)
            + path('M13 13.5 L18.5 19 L13 27 C10 29 5 29 3 29 C3 27 3 22 5 19 Z', fill=AMBER)
            + path('M6 27 L12 21 M9 28 L14 23 M4.5 24.5 L10 19', width=1))


POINTERS = {
    'uno': (pick('uno'), 10.5, 10.5),
    'due': (pick('due'), 10.5, 10.5),
    'tre': (pick('tre'), 10.5, 10.5),
    'delsel': (crosshair(10.5, 10.5) + badge(RED, line(18.5, 22, 25.5, 22, PAPER, 2)), 10.5, 10.5),
    'mano': (hand(), 14, 15),
    'zoom': (line(17, 17, 27, 27, INK, 4) + circle(12, 12, 8.5, fill=PAPER, width=2)
             + line(12, 8.5, 12, 15.5) + line(8.5, 12, 15.5, 12), 12, 12),
    'ruota': (path('M26 16 A10 10 0 0 1 10 24') + path('M6 16 A10 10 0 0 1 22 8')
              + arrowhead(7.5, 25.5, 150, 4.5) + arrowhead(24.5, 6.5, -30, 4.5)
              + circle(16, 16, 2, fill=INK, stroke='none'), 16, 16),
    'scopa': (broom(), 3, 29),
}


# ---------------------------------------------------------------------------------------------
# The small pictures of list rows and tree nodes, on the command grid: a storey, the four kinds
# of base load, and the pages of the seismic data.

ROWS = {
    'riga-quota': wall(4, 4, 16, 9) + storey(18, 2, 22, INK),
    'carico-verticale': loads(4, 20, 3, 14) + line(2, 18, 22, 18, GREY),
    'carico-momento': (path('M5.5 15 A6.5 6.5 0 1 1 18.5 15', stroke=AMBER) + arrowhead(18.5, 16.5, 90, 3.5, AMBER)
                       + line(2, 20, 22, 20, GREY)),
    'carico-fuori-piano': (rect(15, 2, 6, 20, fill=BRICK) + arrow(2, 6, 13, 6, AMBER, 3.5)
                           + arrow(2, 12, 13, 12, AMBER, 3.5) + arrow(2, 18, 13, 18, AMBER, 3.5)),
    'carico-solaio': loads(4, 20, 1.5, 8) + rect(2, 9.5, 20, 3, fill=GREY) + wall(5, 12.5, 14, 9),
    'sisma-dati': ground(2, 22, 18) + seismic_wave(2, 22, 10, 4.5, RED, 4),
    'sisma-edificio': house(),
    'sisma-coefficienti': sliders(),
    'sisma-spettro': (line(3, 2, 3, 21, INK) + line(2, 20, 22, 20, INK)
                      + path('M3 15 L7 6 L12 6 C14 11 17 15 21 16.5', stroke=RED)),
}


# ---------------------------------------------------------------------------------------------
# The element classes of the material editor: the face of a block, solid, with a few holes,
# with many holes, on a 48 x 32 grid.

def form_svg(body, width, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + body.replace('/>', '/>\n') + '</svg>\n')


def block_face(holes):
    return rect(4, 6, 40, 20, fill=BRICK, width=3) + ''.join(
        rect(x, y, w, h, fill=PAPER, width=W, rx=0.5) for x, y, w, h in holes)


ELEMENTS = {
    'elemento-pieno': block_face([]),
    'elemento-semipieno': block_face([(11, 11, 6, 10), (21, 11, 6, 10), (31, 11, 6, 10)]),
    'elemento-forato': block_face([(x, y, 5, 3.5) for x in (8.5, 15.5, 22.5, 29.5, 36.5)
                                   for y in (9.5, 14.25, 19)]),
}


def write(path, text):
    with open(path, 'w') as f:
        f.write(text)


def main():
    out = sys.argv[1]
    files = ['lapidara.svg']
    write(os.path.join(out, 'lapidara.svg'), svg(PROGRAM, 48))
    for folder, pictures in (('comandi', {n: svg(b) for n, b in COMMANDS.items()}),
                             ('puntatori', {n: pointer_svg(*p) for n, p in POINTERS.items()}),
                             ('moduli', {n: form_svg(b, 48, 32) for n, b in ELEMENTS.items()}),
                             ('moduli', {n: svg(b) for n, b in ROWS.items()})):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, text in pictures.items():
            write(os.path.join(out, folder, name + '.svg'), text)
    # The pictures drawn by hand beside the generated ones are listed too.
    for folder in ('comandi', 'puntatori', 'moduli'):
        files += [f'{folder}/{n}' for n in os.listdir(os.path.join(out, folder)) if n.endswith('.svg')]
    entries = ''.join(f'    <file>{f}</file>\n' for f in sorted(files))
    write(os.path.join(out, 'immagini.qrc'),
          f'<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/immagini">\n{entries}  </qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
