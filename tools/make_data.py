#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Writes the bundled data set of Quelmar into data/ from the reference facts
in tools/reference (ICS chart, units, events) and the texts of data_texts.py,
in French, and its English twin into data/en/ (see common/BundledDataSet.h):
the same rows, dates, colours, pictures and pages, with the chart's English
names and the texts of data_texts_en.py and help_pages_en.py.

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

import data_texts_en
from data_texts import ERAS, UNITS

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
REF = os.path.join(TOOLS, "reference")
OUT = os.path.join(ROOT, "data")

EARTH_AGE = Decimal("4569")     # the program's Earth: the first period starts there
MAX_CAPTION = 31                # a caption must fit the 290-pixel static text
MAX_EVENT = 86                  # an event's text must fit the line under the date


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


def prose_number(ma, thousands, decimal):
    """A number for prose, its thousands grouped."""
    text = format(Decimal(ma).normalize(), "f")
    whole, _, frac = text.partition(".")
    sign = "-" if whole.startswith("-") else ""
    whole = whole.lstrip("-")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    out = sign + thousands.join(groups)
    return out + (decimal + frac if frac else "")


def french_number(ma):
    """Decimal comma and a non-breaking space between thousands ("4 567", "538,8")."""
    return prose_number(ma, "\u00a0", ",")


def english_number(ma):
    """Decimal point and a comma between thousands ("4,567", "538.8")."""
    return prose_number(ma, ",", ".")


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


# --- The two languages ---------------------------------------------------------

class Language:
    """What differs between the French data set and its English twin. French
    is the data folder's own files; English is the same file names in the
    folder "en/", every name stored in its files (pictures, pages, the
    catalogue's files) written from the data folder, as all stored names are."""

    def __init__(self, code, folder, number, chart, months, calendar_format, future, **texts):
        self.code = code
        self.folder = folder
        self.number = number
        self.chart = chart
        self.months = months
        self.calendar_format = calendar_format
        self.future = future
        self.__dict__.update(texts)

    def column(self, french_column):
        """The column of the reference files that holds this language's form
        of a French column ("era_fr" -> "era_en", "name_fr" -> "name_en")."""
        return french_column[:-len("fr")] + self.code


FRENCH = Language(
    "fr", "", french_number,
    chart="Charte chronostratigraphique internationale de l'ICS, version 2024/12",
    months=["Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout",
            "Septembre", "Octobre", "Novembre", "Decembre"],
    calendar_format="%02d %s %02dh%02d:%02d", future=" FUTUR",
    span="%s à %s Ma",
    start_earth=("il y a 4\u00a0567 millions d'années (4\u00a0569 pour Quelmar, "
                 "qui prend cet âge pour celui de la Terre)"),
    ago="il y a %s millions d'années", until_today="aujourd'hui, et la période continue",
    start_end="Début : %s. Fin : %s.",
    life="La vie", earth="La Terre", subdivisions="Subdivisions", name_header="Nom",
    start_header="Début (Ma)", key_dates="Dates clés", future_date="dans %s Ma", past_date="il y a %s Ma",
    dated_item="<li><b>%s</b> : %s</li>\n",
    unit_note=("<p class=\"note\">Âges : %s. Images : illustrations schématiques "
               "dessinées pour Quelmar. <a href=\"../Quelmar.html\">Aide de Quelmar</a></p>\n"),
    systems="Ses systèmes", system_item="<li><a href=\"%s.html\">%s</a>, à partir de %s Ma</li>\n",
    era_note="</ul>\n<p class=\"note\">Âges : %s.</p>\n",
    catalogue=[
        "Échelle complète et tous les événements",
        "Échelle complète et les cinq grandes extinctions",
        "Éons et ères, l'histoire de la vie",
        "Éons et ères, la planète et ses climats",
        "Échelle complète et la lignée humaine",
    ],
    calendar_checks=[(-4569, "01 Janvier 00h00:00"), (-66, "26 Decembre 17h27:36"),
                     (0, "31 Decembre 23h59:59"), (30, "03 Janvier 09h31:04 FUTUR"),
                     (-0.01, "31 Decembre 23h58:50")],
)

ENGLISH = Language(
    "en", "en/", english_number,
    chart="ICS International Chronostratigraphic Chart, version 2024/12",
    months=["January", "February", "March", "April", "May", "June", "July", "August",
            "September", "October", "November", "December"],
    calendar_format="%02d %s %02d:%02d:%02d", future=" FUTURE",
    span="%s to %s Ma",
    start_earth=("4,567 million years ago (4,569 for Quelmar, which takes this "
                 "as the age of the Earth)"),
    ago="%s million years ago", until_today="today, and the period goes on",
    start_end="Start: %s. End: %s.",
    life="Life", earth="The Earth", subdivisions="Subdivisions", name_header="Name",
    start_header="Start (Ma)", key_dates="Key dates", future_date="in %s Ma", past_date="%s Ma ago",
    dated_item="<li><b>%s</b>: %s</li>\n",
    unit_note=("<p class=\"note\">Ages: %s. Pictures: schematic illustrations "
               "drawn for Quelmar. <a href=\"../Quelmar.html\">Quelmar help</a></p>\n"),
    systems="Its periods", system_item="<li><a href=\"%s.html\">%s</a>, from %s Ma</li>\n",
    era_note="</ul>\n<p class=\"note\">Ages: %s.</p>\n",
    catalogue=[
        "Full scale and all events",
        "Full scale and the big five mass extinctions",
        "Eons and eras, the history of life",
        "Eons and eras, the planet and its climates",
        "Full scale and the human lineage",
    ],
    calendar_checks=[(-4569, "01 January 00:00:00"), (0, "31 December 23:59:59"),
                     (30, "03 January 09:31:04 FUTURE")],
)

LANGUAGES = [FRENCH, ENGLISH]


def chart_name(chart, match, lang):
    """A unit's name in the language, from the first chart row of the unit."""
    column, name = match
    row = next(r for r in chart if r[column] == name)
    return row[lang.column(column)]


def localised_plan(plan, lang, texts, note_key):
    """A picture's drawing plan for the language: its file in the language's
    folder, drawn from the same random numbers as the French one, with the
    language's note and names on the map."""
    if lang is FRENCH:
        return plan
    out = dict(plan, file=lang.folder + plan["file"], seed=plan["file"])
    note = texts.get(note_key)
    if note is None and "note" in plan:
        raise SystemExit("%s: no %s in the language's texts" % (plan["file"], note_key))
    if note is None and out.get("kind", "map" if note_key == "paleonote" else "life") == "map":
        note = data_texts_en.MAP_NOTE
    if note is not None:
        out["note"] = note
    if "names" in plan:
        if len(texts["mapnames"]) != len(plan["names"]):
            raise SystemExit("%s: the map names %d places, not %d" % (plan["file"], len(plan["names"]), len(texts["mapnames"])))
        out["names"] = [[x, y, name, kind] for (x, y, _, kind), name in zip(plan["names"], texts["mapnames"])]
    return out


def units_of(lang, chart):
    """The units that carry pictures and pages, in the language."""
    if lang is FRENCH:
        return UNITS
    units = []
    for unit in UNITS:
        texts = data_texts_en.UNITS[unit["stem"]]
        units.append(dict(unit, name=chart_name(chart, unit["match"], lang),
                          labelbio=texts["labelbio"], labelpaleo=texts["labelpaleo"],
                          bio=localised_plan(unit["bio"], lang, texts, "bionote"),
                          paleo=localised_plan(unit["paleo"], lang, texts, "paleonote"),
                          vie=texts["life"], terre=texts["earth"]))
    return units


def eras_of(lang, chart):
    """The eras of the coarse scale, in the language."""
    if lang is FRENCH:
        return ERAS
    return [dict(era, name=chart_name(chart, era["match"], lang),
                 labelbio=data_texts_en.ERAS[era["stem"]]["labelbio"],
                 labelpaleo=data_texts_en.ERAS[era["stem"]]["labelpaleo"],
                 texte=data_texts_en.ERAS[era["stem"]]["text"])
            for era in ERAS]


# --- The scale ---------------------------------------------------------------

def unit_of(row, units):
    for unit in units:
        column, name = unit["match"]
        if row[column] == name:
            return unit
    return None


def picture_keys(unit, lang):
    """The six picture and link keys of a unit (empty when it has none)."""
    if unit is None:
        return [("labelbio", ""), ("imagebio", ""), ("lienbio", ""),
                ("labelpaleo", ""), ("imagepaleo", ""), ("lienpaleo", "")]
    page = "%sHtml/%s.html" % (lang.folder, unit["stem"])
    return [("labelbio", unit["labelbio"]), ("imagebio", unit["bio"]["file"]), ("lienbio", page),
            ("labelpaleo", unit["labelpaleo"]), ("imagepaleo", unit["paleo"]["file"]), ("lienpaleo", page)]


def start_text(base):
    return "-" + str(EARTH_AGE) if Decimal(base) == Decimal("4567") else date_text("-" + base)


def scale_sections(chart, lang):
    units = units_of(lang, chart)
    sections = []
    for row in chart:
        keys = [("eon", row[lang.column("eon_fr")]), ("ere", row[lang.column("era_fr")]),
                ("systeme", row[lang.column("system_fr")]), ("serie", row[lang.column("series_fr")]),
                ("etage", row[lang.column("stage_fr")]),
                ("couleur", str(colour_ref(row["color_rgb"])))]
        keys += picture_keys(unit_of(row, units), lang)
        sections.append((start_text(row["base_ma"]), keys))
    return sections


def era_unit(era, units, lang):
    """An era of the coarse scale as a unit with pictures of its own: the
    scenes of the system it names in "pictures", drawn again into files named
    after the era and titled with the era's name and span, so that a row never
    shows the name and dates of another period."""
    source = next(u for u in units if u["stem"] == era["pictures"])
    unit = dict(source, stem=era["stem"], name=era["name"], match=era["match"],
                labelbio=era["labelbio"], labelpaleo=era["labelpaleo"])
    for kind in ("bio", "paleo"):
        plan = dict(source[kind])
        plan["file"] = "%sImages/%s_%s%s" % (lang.folder, era["stem"], kind, os.path.splitext(plan["file"])[1])
        if "seed" in plan:
            plan["seed"] = plan["file"][len(lang.folder):]
        unit[kind] = plan
    return unit


def coarse_sections(units_csv, chart, lang):
    """Eons and eras only: the Hadean (an eon without era) and the ten eras."""
    units = units_of(lang, chart)
    eons = [u for u in units_csv if u["rank"] == "eon"]
    eras = [u for u in units_csv if u["rank"] == "era"]
    eon_of = lambda base: next(e for e in eons
                               if Decimal(e["top_ma"]) < Decimal(base) <= Decimal(e["base_ma"]))
    era_pictures = {e["match"][1]: era_unit(e, units, lang) for e in eras_of(lang, chart)}
    rows = [(eons[0], None)] + [(era, eon_of(era["base_ma"])) for era in eras]
    name = lang.column("name_fr")
    sections = []
    for unit, eon in rows:
        if eon is None:
            keys = [("eon", unit[name]), ("ere", "")]
        else:
            keys = [("eon", eon[name]), ("ere", unit[name])]
        keys += [("systeme", ""), ("serie", ""), ("etage", ""),
                 ("couleur", str(colour_ref(unit["color_rgb"])))]
        pictures = next((u for u in units if u["match"][1] == unit["name_fr"]), None)
        if pictures is None:
            pictures = era_pictures[unit["name_fr"]]
        keys += picture_keys(pictures, lang)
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


def event_text(e, lang):
    text = cp1252_text(e["text_" + lang.code])
    if not text or len(text) > MAX_EVENT:
        raise SystemExit("event text empty or too long for its line: %s %r" % (e["date_ma"], text))
    return text


def event_keys(e, lang):
    """The text of an event, and its place today when the fact has one."""
    keys = [("Evenement", event_text(e, lang))]
    lat, lon = e["latitude"], e["longitude"]
    if lat or lon:
        if not (lat and lon and e["place_source"]):
            raise SystemExit("event place without latitude, longitude or source: %s" % e["text_fr"])
        if not (-90 <= Decimal(lat) <= 90 and -180 <= Decimal(lon) <= 180):
            raise SystemExit("event place out of range: %s" % e["text_fr"])
        keys += [("Latitude", place_text(lat)), ("Longitude", place_text(lon))]
    return keys


def event_sections(events, lang):
    # The dates are the same in every language: section names are data, not prose.
    sections = [(date_text(e["date_ma"]), event_keys(e, lang)) for e in events]
    names = [Decimal(n.replace(",", ".")) for n, _ in sections]
    if len(set(names)) != len(names):
        raise SystemExit("two events share a date: they would be one section")
    for n in names:
        if not Decimal(-4569) <= n <= Decimal(30):
            raise SystemExit("event outside the knobs' range: %s" % n)
    return sections


BIG_FIVE = {Decimal("-445"), Decimal("-372"), Decimal("-251.9"), Decimal("-201.4"), Decimal("-66")}

# The event files and which events each holds.
EVENT_FILES = [
    ("Evenement.ini", lambda e: True),
    ("Extinctions.ini", lambda e: Decimal(e["date_ma"]) in BIG_FIVE),
    ("Vie.ini", lambda e: e["category"] in ("life", "humans")),
    ("Planete.ini", lambda e: e["category"] in ("planet", "climate", "tectonics", "extinction")),
    ("Humains.ini", lambda e: e["category"] == "humans"),
]

# The catalogue's data sets, in the order of each language's names.
DATA_SETS = [("Echelle.ini", "Evenement.ini"), ("Echelle.ini", "Extinctions.ini"),
             ("EchelleEres.ini", "Vie.ini"), ("EchelleEres.ini", "Planete.ini"),
             ("Echelle.ini", "Humains.ini")]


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


def page_head(title, lang, colour="#008080"):
    return ("<!DOCTYPE html>\n<html lang=\"%s\">\n<head>\n"
            "<meta charset=\"windows-1252\">\n"
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n"
            % (lang.code, escape(title), PAGE_STYLE % colour))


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


def subdivisions(chart, unit, lang):
    """The next finer level of the unit, each with the start of its oldest row."""
    levels = ["eon_fr", "era_fr", "system_fr", "series_fr", "stage_fr"]
    finer = levels[levels.index(unit["match"][0]) + 1]
    seen, out = set(), []
    for row in unit_rows(chart, unit):
        if row[finer] and row[finer] not in seen:
            seen.add(row[finer])
            out.append((row[lang.column(finer)], row["base_ma"]))
    return out


def events_in(events, base, top, last):
    """Events from the unit's start (included) to its end (excluded); the last
    unit also keeps the future."""
    lo, hi = -Decimal(base), -Decimal(top)
    return [e for e in events
            if lo <= Decimal(e["date_ma"]) and (Decimal(e["date_ma"]) < hi or last)]


def figure(picture, caption, lang):
    # The page is in the language's folder, beside its pictures.
    return ("<div class=\"figure\"><img src=\"../%s\" alt=\"%s\"><span class=\"caption\">%s</span></div>\n"
            % (picture["file"][len(lang.folder):], escape(caption).replace('"', "&quot;"), escape(caption)))


def span_text(base, top, lang):
    if Decimal(base) == Decimal("4567"):
        start = lang.start_earth
    else:
        start = lang.ago % lang.number(base)
    end = lang.until_today if Decimal(top) == 0 else lang.ago % lang.number(top)
    return lang.start_end % (start, end)


def unit_page(chart, events, unit, last, lang):
    base, top = unit_span(chart, unit)
    colour = unit_rows(chart, unit)[0]["color_rgb"]
    parts = [page_head(unit["name"] + " - Quelmar", lang, colour)]
    parts.append("<h1>%s</h1>\n<p>%s</p>\n" % (escape(unit["name"]), span_text(base, top, lang)))
    parts.append(figure(unit["bio"], unit["labelbio"], lang))
    parts.append(figure(unit["paleo"], unit["labelpaleo"], lang))
    parts.append("<h2>%s</h2>\n<p>%s</p>\n" % (lang.life, escape(unit["vie"])))
    parts.append("<h2>%s</h2>\n<p>%s</p>\n" % (lang.earth, escape(unit["terre"])))
    subs = subdivisions(chart, unit, lang)
    if subs:
        parts.append("<h2>%s</h2>\n<table>\n<tr><th>%s</th><th>%s</th></tr>\n"
                     % (lang.subdivisions, lang.name_header, lang.start_header))
        for name, sub_base in subs:
            parts.append("<tr><td>%s</td><td>%s</td></tr>\n" % (escape(name), lang.number(sub_base)))
        parts.append("</table>\n")
    # The program's Earth is older than the chart's Hadean: its first events belong here.
    dated = events_in(events, str(EARTH_AGE) if Decimal(base) == Decimal("4567") else base, top, last)
    if dated:
        parts.append("<h2>%s</h2>\n<ul>\n" % lang.key_dates)
        for e in dated:
            d = Decimal(e["date_ma"])
            when = (lang.future_date % lang.number(d)) if d > 0 else (lang.past_date % lang.number(-d))
            parts.append(lang.dated_item % (when, escape(event_text(e, lang))))
        parts.append("</ul>\n")
    parts.append(lang.unit_note % lang.chart)
    parts.append(PAGE_FOOT)
    return "".join(parts)


def era_page(chart, era, units, lang):
    rows = unit_rows(chart, era)
    base, top = unit_span(chart, era)
    pictures = era_unit(era, units, lang)
    parts = [page_head(era["name"] + " - Quelmar", lang, rows[0]["color_rgb"])]
    parts.append("<h1>%s</h1>\n<p>%s</p>\n" % (escape(era["name"]), span_text(base, top, lang)))
    parts.append(figure(pictures["bio"], era["labelbio"], lang))
    parts.append(figure(pictures["paleo"], era["labelpaleo"], lang))
    parts.append("<p>%s</p>\n<h2>%s</h2>\n<ul>\n" % (escape(era["texte"]), lang.systems))
    for name, sub_base in subdivisions(chart, era, lang):
        stem = next(u["stem"] for u in units if u["name"] == name)
        parts.append(lang.system_item % (stem, escape(name), lang.number(sub_base)))
    parts.append(lang.era_note % lang.chart)
    parts.append(PAGE_FOOT)
    return "".join(parts)


# --- Date on one year ----------------------------------------------------------

def calendar_text(ma, lang=FRENCH):
    """The viewer's text for a date: the year of the Earth laid on one
    calendar year, day 0 being 30 December 1899."""
    value = 366.999999 - ma * 364.999999 / (-4569)
    ms = round(value * 86400000)
    day, rest = divmod(ms, 86400000)
    date = datetime.date(1899, 12, 30) + datetime.timedelta(days=day)
    h, rest = divmod(rest, 3600000)
    m, rest = divmod(rest, 60000)
    s = rest // 1000
    text = lang.calendar_format % (date.day, lang.months[date.month - 1], h, m, s)
    return text + (lang.future if ma > 0 else "")


def check_calendar():
    for lang in LANGUAGES:
        for ma, expected in lang.calendar_checks:
            if calendar_text(ma, lang) != expected:
                raise SystemExit("calendar text of %s: %s" % (ma, calendar_text(ma, lang)))


# --- Main --------------------------------------------------------------------

def write_data_set(lang, chart, units_csv, events):
    """The catalogue, the scale and event files, the pages, the help pages
    and the credits of one language."""
    f = lang.folder
    scale = scale_sections(chart, lang)
    check_scale(scale)
    write_ini(f + "Echelle.ini", scale)
    coarse = coarse_sections(units_csv, chart, lang)
    check_scale(coarse)
    write_ini(f + "EchelleEres.ini", coarse)

    for name, holds in EVENT_FILES:
        write_ini(f + name, event_sections([e for e in events if holds(e)], lang))
    write_ini(f + "Donnees.ini", [(title, [("Echelle", f + scale_file), ("Evenement", f + event_file)])
                                  for title, (scale_file, event_file) in zip(lang.catalogue, DATA_SETS)])

    units = units_of(lang, chart)
    for k, unit in enumerate(units):
        write_html(f + "Html/%s.html" % unit["stem"], unit_page(chart, events, unit, k == len(units) - 1, lang))
    for era in eras_of(lang, chart):
        write_html(f + "Html/%s.html" % era["stem"], era_page(chart, era, units, lang))

    import help_pages
    import help_pages_en
    pages = help_pages if lang is FRENCH else help_pages_en
    write_html(f + "Quelmar.html", pages.help_page())
    write_html(f + "AideDate.html", pages.aide_date(lambda ma: calendar_text(ma, lang)))
    write_bytes(f + "Credits.rtf", crlf(pages.credits_rtf()).encode("ascii"))


def main():
    chart = read_csv("ics_chart.csv")
    units_csv = read_csv("ics_units.csv")
    events = read_csv("events.csv")
    check_calendar()
    for lang in LANGUAGES:
        write_data_set(lang, chart, units_csv, events)
    write_plan(chart, units_csv)
    print("data set written to", OUT)


def write_plan(chart, units_csv):
    """The drawing plan of the pictures and the colours of the friezes' bands,
    read by the drawing tool."""
    pictures = []
    friezes = []
    for lang in LANGUAGES:
        units = units_of(lang, chart)
        for unit in units + [era_unit(era, units, lang) for era in eras_of(lang, chart)]:
            base, top = unit_span(chart, unit)
            span = lang.span % (lang.number(start_text(base)[1:].replace(",", ".")), lang.number(top))
            for kind in ("bio", "paleo"):
                plan = dict(unit[kind])
                plan["kind"] = plan.get("kind", "map" if kind == "paleo" else "life")
                plan["title"] = unit["name"]
                plan["span"] = span
                plan["caption"] = unit["label" + kind]
                pictures.append(plan)
        colours = {u[lang.column("name_fr")]: u["color_rgb"] for u in units_csv if u["rank"] in ("eon", "era")}
        friezes.append(dict(file=lang.folder + "Echelle_geol.dat", scale=lang.folder + "Echelle.ini",
                            width=822, height=36, left=-4550, right=30, colours=colours))
    plan = dict(friezes=friezes, pictures=pictures)
    with open(os.path.join(TOOLS, "pictures.json"), "w", encoding="utf-8") as f:
        json.dump(plan, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    sys.path.insert(0, TOOLS)
    main()
