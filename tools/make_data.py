#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Writes the bundled data set of Quelmar into data/ from the reference facts
in tools/reference (ICS chart, units, events) and the texts of data_texts.py.

    /usr/bin/python3 tools/make_data.py            # from the repository root

Then draw the pictures and the frieze with the drawing tool built with the
project (it reads tools/pictures.json and data/Echelle.ini):

    build/tools/DrawData tools/pictures.json data

Standard library only. Data files are Windows-1252 with CR LF line ends.
"""

import csv
import datetime
import html
import json
import os
import sys
from decimal import Decimal

from data_texts import ERAS, UNITS

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
REF = os.path.join(TOOLS, "reference")
OUT = os.path.join(ROOT, "data")

EARTH_AGE = Decimal("4569")     # the program's Earth: the first period starts there
CHART = "Charte chronostratigraphique internationale de l'ICS, version 2024/12"
MAX_CAPTION = 31                # a caption must fit the 290-pixel static text


def read_csv(name):
    with open(os.path.join(REF, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


# --- Texts and files ---------------------------------------------------------

def date_text(ma):
    """A date as the program writes it: Ma, decimal comma, no needless zeros
    ("-538,8", "-0,0042", "-66", "15")."""
    d = Decimal(ma).normalize()
    text = format(d, "f")
    if text == "-0":
        text = "0"
    return text.replace(".", ",")


def french_number(ma):
    """A number for prose: decimal comma and a non-breaking space between
    thousands ("4 567", "538,8")."""
    text = format(Decimal(ma).normalize(), "f")
    whole, _, frac = text.partition(".")
    sign = "-" if whole.startswith("-") else ""
    whole = whole.lstrip("-")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    out = sign + "\u00a0".join(groups)
    return out + ("," + frac if frac else "")


def colour_ref(rgb):
    """"#RRGGBB" -> the decimal 0x00BBGGRR integer of the scale files."""
    r, g, b = int(rgb[1:3], 16), int(rgb[3:5], 16), int(rgb[5:7], 16)
    return r | (g << 8) | (b << 16)


def write_bytes(rel, data):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def write_ini(rel, sections):
    """sections: list of (name, [(key, value), ...]). Strict Windows-1252: a
    character the code page lacks is a fault of the source text."""
    lines = []
    for name, keys in sections:
        lines.append("[%s]" % name)
        for key, value in keys:
            if "\n" in value or "\r" in value:
                raise ValueError("value on several lines: %r" % value)
            lines.append("%s=%s" % (key, value))
        lines.append("")
    write_bytes(rel, crlf("\n".join(lines)).encode("cp1252"))


def write_html(rel, text):
    write_bytes(rel, crlf(text).encode("cp1252", errors="xmlcharrefreplace"))


def cp1252_text(text):
    """Replaces the few characters of the reference texts that Windows-1252
    lacks by their nearest letter."""
    return text.replace("ł", "l").replace("ź", "z").replace("ń", "n")


# --- The scale ---------------------------------------------------------------

def unit_of(row, units):
    for unit in units:
        column, name = unit["match"]
        if row[column] == name:
            return unit
    return None


def picture_keys(unit):
    """The six picture and link keys of a unit (empty when it has none)."""
    if unit is None:
        return [("labelbio", ""), ("imagebio", ""), ("lienbio", ""),
                ("labelpaleo", ""), ("imagepaleo", ""), ("lienpaleo", "")]
    page = "Html/%s.html" % unit["stem"]
    return [("labelbio", unit["labelbio"]), ("imagebio", unit["bio"]["file"]), ("lienbio", page),
            ("labelpaleo", unit["labelpaleo"]), ("imagepaleo", unit["paleo"]["file"]), ("lienpaleo", page)]


def start_text(base):
    return "-" + str(EARTH_AGE) if Decimal(base) == Decimal("4567") else date_text("-" + base)


def scale_sections(chart):
    sections = []
    for row in chart:
        keys = [("eon", row["eon_fr"]), ("ere", row["era_fr"]), ("systeme", row["system_fr"]),
                ("serie", row["series_fr"]), ("etage", row["stage_fr"]),
                ("couleur", str(colour_ref(row["color_rgb"])))]
        keys += picture_keys(unit_of(row, UNITS))
        sections.append((start_text(row["base_ma"]), keys))
    return sections


def era_unit(era):
    """An era of the coarse scale as a unit with pictures of its own: the
    scenes of the system it names in "pictures", drawn again into files named
    after the era and titled with the era's name and span, so that a row never
    shows the name and dates of another period."""
    source = next(u for u in UNITS if u["stem"] == era["pictures"])
    unit = dict(source, stem=era["stem"], name=era["name"], match=era["match"],
                labelbio=era["labelbio"], labelpaleo=era["labelpaleo"])
    for kind in ("bio", "paleo"):
        plan = dict(source[kind])
        plan["file"] = "Images/%s_%s%s" % (era["stem"], kind, os.path.splitext(plan["file"])[1])
        unit[kind] = plan
    return unit


def coarse_sections(units_csv):
    """Eons and eras only: the Hadean (an eon without era) and the ten eras."""
    eons = [u for u in units_csv if u["rank"] == "eon"]
    eras = [u for u in units_csv if u["rank"] == "era"]
    eon_of = lambda base: next(e for e in eons
                               if Decimal(e["top_ma"]) < Decimal(base) <= Decimal(e["base_ma"]))
    era_pictures = {e["name"]: era_unit(e) for e in ERAS}
    rows = [(eons[0], None)] + [(era, eon_of(era["base_ma"])) for era in eras]
    sections = []
    for unit, eon in rows:
        if eon is None:
            keys = [("eon", unit["name_fr"]), ("ere", "")]
        else:
            keys = [("eon", eon["name_fr"]), ("ere", unit["name_fr"])]
        keys += [("systeme", ""), ("serie", ""), ("etage", ""),
                 ("couleur", str(colour_ref(unit["color_rgb"])))]
        pictures = next((u for u in UNITS if u["name"] == unit["name_fr"]), None)
        if pictures is None:
            pictures = era_pictures[unit["name_fr"]]
        keys += picture_keys(pictures)
        sections.append((start_text(unit["base_ma"]), keys))
    return sections


def check_scale(sections):
    """Start dates distinct and read back in increasing order, as the viewer sorts them."""
    values = [Decimal(name.replace(",", ".")) for name, _ in sections]
    if len(set(values)) != len(values):
        raise SystemExit("two scale rows share a start date")
    if values != sorted(values):
        raise SystemExit("scale rows are not in date order")
    for name, keys in sections:
        for key, value in keys:
            if key.startswith("label") and len(value) > MAX_CAPTION:
                raise SystemExit("caption too long for its panel: %s" % value)


# --- Events ------------------------------------------------------------------

def place_text(degrees):
    """A latitude or longitude as the data files write it: decimal comma."""
    return date_text(degrees)


def event_keys(e):
    """The text of an event, and its place today when the fact has one."""
    keys = [("Evenement", cp1252_text(e["text_fr"]))]
    lat, lon = e["latitude"], e["longitude"]
    if lat or lon:
        if not (lat and lon and e["place_source"]):
            raise SystemExit("event place without latitude, longitude or source: %s" % e["text_fr"])
        if not (-90 <= Decimal(lat) <= 90 and -180 <= Decimal(lon) <= 180):
            raise SystemExit("event place out of range: %s" % e["text_fr"])
        keys += [("Latitude", place_text(lat)), ("Longitude", place_text(lon))]
    return keys


def event_sections(events):
    sections = [(date_text(e["date_ma"]), event_keys(e)) for e in events]
    names = [Decimal(n.replace(",", ".")) for n, _ in sections]
    if len(set(names)) != len(names):
        raise SystemExit("two events share a date: they would be one section")
    for n in names:
        if not Decimal(-4569) <= n <= Decimal(30):
            raise SystemExit("event outside the knobs' range: %s" % n)
    return sections


BIG_FIVE = {Decimal("-445"), Decimal("-372"), Decimal("-251.9"), Decimal("-201.4"), Decimal("-66")}


# --- Pages -------------------------------------------------------------------

PAGE_STYLE = """body { font-family: Arial, Helvetica, sans-serif; margin: 1.5em auto; max-width: 46em;
       color: #102020; background: #f4fbfb; line-height: 1.45; }
h1 { color: #006060; border-bottom: 4px solid %s; padding-bottom: .2em; }
h2 { color: #006060; margin-top: 1.4em; }
.figure { display: inline-block; margin: .5em 1em .5em 0; vertical-align: top; }
.figure img { border: 2px solid #008080; max-width: 320px; height: auto; display: block; }
.caption { font-size: .9em; font-style: italic; }
table { border-collapse: collapse; }
td, th { border: 1px solid #8cc; padding: .2em .6em; text-align: left; }
.note { font-size: .85em; color: #405050; }"""


def escape(text):
    return html.escape(text, quote=False)


def page_head(title, colour="#008080"):
    return ("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n"
            "<meta charset=\"windows-1252\">\n"
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n"
            % (escape(title), PAGE_STYLE % colour))


PAGE_FOOT = "</body>\n</html>\n"


def unit_rows(chart, unit):
    column, name = unit["match"]
    return [r for r in chart if r[column] == name]


def unit_span(chart, unit):
    """(base, top) in Ma, positive: the base of the first row and the base of
    the row that follows the unit (0 for the last one)."""
    rows = unit_rows(chart, unit)
    base = rows[0]["base_ma"]
    following = chart.index(rows[-1]) + 1
    top = chart[following]["base_ma"] if following < len(chart) else "0"
    return base, top


def subdivisions(chart, unit):
    """The next finer level of the unit, each with the start of its oldest row."""
    levels = ["eon_fr", "era_fr", "system_fr", "series_fr", "stage_fr"]
    finer = levels[levels.index(unit["match"][0]) + 1]
    seen, out = set(), []
    for row in unit_rows(chart, unit):
        if row[finer] and row[finer] not in seen:
            seen.add(row[finer])
            out.append((row[finer], row["base_ma"]))
    return out


def events_in(events, base, top, last):
    """Events from the unit's start (included) to its end (excluded); the last
    unit also keeps the future."""
    lo, hi = -Decimal(base), -Decimal(top)
    return [e for e in events
            if lo <= Decimal(e["date_ma"]) and (Decimal(e["date_ma"]) < hi or last)]


def figure(picture, caption):
    return ("<div class=\"figure\"><img src=\"../%s\" alt=\"%s\"><span class=\"caption\">%s</span></div>\n"
            % (picture["file"], escape(caption).replace('"', "&quot;"), escape(caption)))


def span_text(base, top):
    if Decimal(base) == Decimal("4567"):
        start = ("il y a 4\u00a0567 millions d'années (4\u00a0569 pour Quelmar, "
                 "qui prend cet âge pour celui de la Terre)")
    else:
        start = "il y a %s millions d'années" % french_number(base)
    end = ("aujourd'hui, et la période continue" if Decimal(top) == 0
           else "il y a %s millions d'années" % french_number(top))
    return "Début : %s. Fin : %s." % (start, end)


def unit_page(chart, events, unit, last):
    base, top = unit_span(chart, unit)
    colour = unit_rows(chart, unit)[0]["color_rgb"]
    parts = [page_head(unit["name"] + " - Quelmar", colour)]
    parts.append("<h1>%s</h1>\n<p>%s</p>\n" % (escape(unit["name"]), span_text(base, top)))
    parts.append(figure(unit["bio"], unit["labelbio"]))
    parts.append(figure(unit["paleo"], unit["labelpaleo"]))
    parts.append("<h2>La vie</h2>\n<p>%s</p>\n" % escape(unit["vie"]))
    parts.append("<h2>La Terre</h2>\n<p>%s</p>\n" % escape(unit["terre"]))
    subs = subdivisions(chart, unit)
    if subs:
        parts.append("<h2>Subdivisions</h2>\n<table>\n<tr><th>Nom</th><th>Début (Ma)</th></tr>\n")
        for name, sub_base in subs:
            parts.append("<tr><td>%s</td><td>%s</td></tr>\n" % (escape(name), french_number(sub_base)))
        parts.append("</table>\n")
    # The program's Earth is older than the chart's Hadean: its first events belong here.
    dated = events_in(events, str(EARTH_AGE) if Decimal(base) == Decimal("4567") else base, top, last)
    if dated:
        parts.append("<h2>Dates clés</h2>\n<ul>\n")
        for e in dated:
            d = Decimal(e["date_ma"])
            when = ("dans %s Ma" % french_number(d)) if d > 0 else ("il y a %s Ma" % french_number(-d))
            parts.append("<li><b>%s</b> : %s</li>\n" % (when, escape(cp1252_text(e["text_fr"]))))
        parts.append("</ul>\n")
    parts.append("<p class=\"note\">Âges : %s. Images : illustrations schématiques "
                 "dessinées pour Quelmar. <a href=\"../Quelmar.html\">Aide de Quelmar</a></p>\n" % CHART)
    parts.append(PAGE_FOOT)
    return "".join(parts)


def era_page(chart, era):
    rows = unit_rows(chart, era)
    base, top = unit_span(chart, era)
    pictures = era_unit(era)
    parts = [page_head(era["name"] + " - Quelmar", rows[0]["color_rgb"])]
    parts.append("<h1>%s</h1>\n<p>%s</p>\n" % (escape(era["name"]), span_text(base, top)))
    parts.append(figure(pictures["bio"], era["labelbio"]))
    parts.append(figure(pictures["paleo"], era["labelpaleo"]))
    parts.append("<p>%s</p>\n<h2>Ses systèmes</h2>\n<ul>\n" % escape(era["texte"]))
    for name, sub_base in subdivisions(chart, era):
        stem = next(u["stem"] for u in UNITS if u["name"] == name)
        parts.append("<li><a href=\"%s.html\">%s</a>, à partir de %s Ma</li>\n"
                     % (stem, escape(name), french_number(sub_base)))
    parts.append("</ul>\n<p class=\"note\">Âges : %s.</p>\n" % CHART)
    parts.append(PAGE_FOOT)
    return "".join(parts)


# --- Date on one year ----------------------------------------------------------

MONTHS = ["Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout",
          "Septembre", "Octobre", "Novembre", "Decembre"]


def calendar_text(ma):
    """The viewer's text for a date: the year of the Earth laid on one
    calendar year, day 0 being 30 December 1899."""
    value = 366.999999 - ma * 364.999999 / (-4569)
    ms = round(value * 86400000)
    day, rest = divmod(ms, 86400000)
    date = datetime.date(1899, 12, 30) + datetime.timedelta(days=day)
    h, rest = divmod(rest, 3600000)
    m, rest = divmod(rest, 60000)
    s = rest // 1000
    text = "%02d %s %02dh%02d:%02d" % (date.day, MONTHS[date.month - 1], h, m, s)
    return text + (" FUTUR" if ma > 0 else "")


def check_calendar():
    for ma, expected in [(-4569, "01 Janvier 00h00:00"), (-66, "26 Decembre 17h27:36"),
                         (0, "31 Decembre 23h59:59"), (30, "03 Janvier 09h31:04 FUTUR"),
                         (-0.01, "31 Decembre 23h58:50")]:
        if calendar_text(ma) != expected:
            raise SystemExit("calendar text of %s: %s" % (ma, calendar_text(ma)))


# --- Main --------------------------------------------------------------------

def main():
    chart = read_csv("ics_chart.csv")
    units_csv = read_csv("ics_units.csv")
    events = read_csv("events.csv")
    check_calendar()

    scale = scale_sections(chart)
    check_scale(scale)
    write_ini("Echelle.ini", scale)
    coarse = coarse_sections(units_csv)
    check_scale(coarse)
    write_ini("EchelleEres.ini", coarse)

    write_ini("Evenement.ini", event_sections(events))
    write_ini("Extinctions.ini", event_sections(
        [e for e in events if Decimal(e["date_ma"]) in BIG_FIVE]))
    write_ini("Vie.ini", event_sections([e for e in events if e["category"] in ("life", "humans")]))
    write_ini("Planete.ini", event_sections(
        [e for e in events if e["category"] in ("planet", "climate", "tectonics", "extinction")]))
    write_ini("Humains.ini", event_sections([e for e in events if e["category"] == "humans"]))

    write_ini("Donnees.ini", [
        ("Échelle complète et tous les événements", [("Echelle", "Echelle.ini"), ("Evenement", "Evenement.ini")]),
        ("Échelle complète et les cinq grandes extinctions", [("Echelle", "Echelle.ini"), ("Evenement", "Extinctions.ini")]),
        ("Éons et ères, l'histoire de la vie", [("Echelle", "EchelleEres.ini"), ("Evenement", "Vie.ini")]),
        ("Éons et ères, la planète et ses climats", [("Echelle", "EchelleEres.ini"), ("Evenement", "Planete.ini")]),
        ("Échelle complète et la lignée humaine", [("Echelle", "Echelle.ini"), ("Evenement", "Humains.ini")]),
    ])

    for k, unit in enumerate(UNITS):
        write_html("Html/%s.html" % unit["stem"], unit_page(chart, events, unit, k == len(UNITS) - 1))
    for era in ERAS:
        write_html("Html/%s.html" % era["stem"], era_page(chart, era))

    from help_pages import aide_date, credits_rtf, help_page
    write_html("Quelmar.html", help_page())
    write_html("AideDate.html", aide_date(calendar_text))
    write_bytes("Credits.rtf", crlf(credits_rtf()).encode("ascii"))

    write_plan(chart, units_csv)
    print("data set written to", OUT)


def write_plan(chart, units_csv):
    """The drawing plan of the pictures and the colours of the frieze's bands,
    read by the drawing tool."""
    pictures = []
    for unit in UNITS + [era_unit(era) for era in ERAS]:
        base, top = unit_span(chart, unit)
        span = "%s à %s Ma" % (french_number(start_text(base)[1:].replace(",", ".")), french_number(top))
        for kind in ("bio", "paleo"):
            plan = dict(unit[kind])
            plan["kind"] = plan.get("kind", "map" if kind == "paleo" else "life")
            plan["title"] = unit["name"]
            plan["span"] = span
            plan["caption"] = unit["label" + kind]
            pictures.append(plan)
    colours = {u["name_fr"]: u["color_rgb"] for u in units_csv if u["rank"] in ("eon", "era")}
    plan = dict(frieze=dict(file="Echelle_geol.dat", scale="Echelle.ini", width=822, height=36,
                            left=-4550, right=30, colours=colours),
                pictures=pictures)
    with open(os.path.join(TOOLS, "pictures.json"), "w", encoding="utf-8") as f:
        json.dump(plan, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    sys.path.insert(0, TOOLS)
    main()
