# -*- coding: utf-8 -*-
"""The English help (en/Quelmar.html), the English page on the date brought
back to one year (en/AideDate.html) and the English credits (en/Credits.rtf),
written for Quelmar beside their French originals in help_pages.py."""

import html

from help_pages import (DEEP_MODEL_CITATION, DEEP_MODEL_TITLE, FOOT, PLATE_MODEL_CITATION, PLATE_MODEL_SOURCE, PLATE_MODEL_TITLE, STYLE,
                        rtf_escape)


def head(title):
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"windows-1252\">\n"
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n" % (html.escape(title), STYLE))


def help_page():
    return head("Quelmar help") + """<h1>Quelmar: the history of the Earth</h1>
<p>Quelmar shows the history of the Earth, from its formation 4,569 million years ago
up to 30 million years into the future. Dates are given in millions of years
(<b>Ma</b>): negative in the past, 0 for today, positive in the future.
For every date, Quelmar shows the geological period, its colour, pictures and pages of
information, and a three-dimensional spiral of time that carries the great events.</p>

<h2>Contents</h2>
<ul>
<li><a href="#knobs">Choosing the date: the three rotary knobs</a></li>
<li><a href="#displays">The displays</a></li>
<li><a href="#period">The period and its pictures</a></li>
<li><a href="#spiral">The spiral of time</a></li>
<li><a href="#personal">The personal spiral and .cal files</a></li>
<li><a href="#data">The data sets</a></li>
<li><a href="#interface">Interface configurations and the lock</a></li>
<li><a href="#scale">The stratigraphic scale window</a></li>
<li><a href="#help">Help, credits and starting</a></li>
</ul>

<h2 id="knobs">Choosing the date: the three rotary knobs</h2>
<p>The three rotary knobs, at the top left, set the date. Click a knob and, without
letting go, turn around its centre. Clockwise, the date moves towards the future;
anticlockwise, it goes back into the past.</p>
<table>
<tr><th>Knob</th><th>One full turn is</th><th>Use</th></tr>
<tr><td>&ldquo;100 Ma&rdquo;</td><td>100 million years</td><td>long moves</td></tr>
<tr><td>&ldquo;1 Ma&rdquo;</td><td>1 million years</td><td>medium setting</td></tr>
<tr><td>&ldquo;0.01 Ma&rdquo;</td><td>10,000 years</td><td>fine setting</td></tr>
</table>
<p>While you turn a knob, the finer knobs stay still and their diode blinks; they catch
up with the date as soon as you let go. The coarser knobs follow the date all the time.
The date always stays between &minus;4,569 Ma (formation of the Earth) and +30 Ma: at a
limit, the knob stops.</p>
<p>The round <b>&ldquo;0&rdquo;</b> button (&ldquo;Reset to zero&rdquo;) brings the date
back to the present.</p>

<h2 id="displays">The displays</h2>
<ul>
<li>The <b>segment displays</b> give the sign of the date, then the millions of years
(four digits) and, after the decimal mark, the thousands of years (three digits,
truncated). For example &ldquo;- 0066 , 000 Ma&rdquo; for the end of the Cretaceous.</li>
<li>The <b>date brought back to one year</b> lays the whole history of the Earth on a
single year: the formation of the Earth on 1 January at midnight, the present on
31 December at 23:59:59. Future dates fall in January of the next year and are followed
by &ldquo;FUTURE&rdquo;. The button beside it opens a <a href="AideDate.html">page that
explains it</a>.</li>
<li>The coloured <b>frieze</b> under the knobs shows the eons and eras from &minus;4,550 to
+30 Ma; its cursor follows the date to the nearest million years. It is for display
only.</li>
<li>Under the date on one year, a band shows the <b>event</b> that the marker of the
spiral touches (see below).</li>
</ul>

<h2 id="period">The period and its pictures</h2>
<p>The panel at the top right names the period that holds the date, one line per level:
EON, ERA, SYSTEM, SERIES and STAGE (levels that do not exist are left out). A period
starts at its start date and lasts until the start of the next one; the last one goes on
into the future. The box beside it shows the <b>standard colour</b> of the period, the
one of the international chart. The &ldquo;Show...&rdquo; button opens <a
href="#scale">the stratigraphic scale</a>.</p>
<p>On the left, two frames show a picture of the <b>biosphere</b> (the life of the time)
and a picture of the <b>palaeogeography</b> (the Earth and its continents), each with its
caption. The pictures are reduced to fit their frame, never enlarged. The small button to
the right of each caption (&ldquo;More information...&rdquo;) opens a page of information
in your web browser; it is greyed out when the period has none.</p>

<h2 id="spiral">The spiral of time</h2>
<p>The three-dimensional view shows the history of the Earth as a spiral: its centre is
the formation of the Earth, its outer end the present. Time runs along it on a
logarithmic scale of age, so that recent periods take up most of its length. A thinner
helix carries the spiral on into the future (up to +30 Ma) and ends in an arrow, the
arrow of time.</p>
<ul>
<li>The <b>translucent red sphere</b> marks the current date.</li>
<li>Each <b>small blue-green sphere</b> is an event of the data set. When the red sphere
touches an event, its text is shown under the date on one year.</li>
<li>When the mouse is over an event, its sphere turns yellow and its text is shown under
the 3D view.</li>
</ul>
<h3>The mouse in the 3D view</h3>
<table>
<tr><th>Gesture</th><th>Effect</th></tr>
<tr><td>drag with the left button</td><td>turns the spiral (3 pixels = 1 degree)</td></tr>
<tr><td>drag with the right button</td><td>moves the spiral in the view</td></tr>
<tr><td>wheel</td><td>zooms in or out (the date does not change)</td></tr>
</table>
<p>The menu <span class="menu">Spiral &gt; Point of view</span> opens the small &ldquo;Spiral
view&rdquo; window: the &ldquo;Axis 1&rdquo; and &ldquo;Axis 2&rdquo; knobs turn the
spiral, the &ldquo;Zoom&rdquo; slider sets the magnification, the two scroll bars move
it, and &ldquo;Origin&rdquo; brings back the starting view.</p>
<p>The menu <span class="menu">Spiral &gt; Export picture</span> shows a picture of the
current view. A right click on the picture changes five colours (background, spiral of
the past, spiral of the future, position sphere, event spheres); &ldquo;Save&rdquo;
writes it as a BMP, GIF or JPEG file.</p>

<h2 id="palaeo">The continents through time</h2>
<p>The menu <span class="menu">File &gt; Palaeogeography</span> opens the
&ldquo;Palaeogeography&rdquo; window: the continents at the date of the knobs, on a globe
that turns as you drag it with the mouse, or on a map of the whole world (&ldquo;Flat
map&rdquo;). &ldquo;Origin&rdquo; brings the globe back to its starting position;
&ldquo;Export...&rdquo; saves the view as a PNG picture or an SVG drawing.</p>
<p>The list beside &ldquo;Flat map&rdquo; chooses the plate model: M&uuml;ller et al. 2019,
back to 410 million years, in the mantle reference frame, or Merdith et al. 2021, back to
1,000 million years, in a palaeomagnetic reference frame. The chosen model stays the same
while the date changes, and Quelmar takes it up again at the next start; its name, span and
frame are written under the globe and in the saved pictures. Before the model's oldest age
the globe stays empty and a message names the model that reaches that far back.</p>

<h2 id="personal">The personal spiral and .cal files</h2>
<p>The menu <span class="menu">Spiral &gt; Personal</span> (checked) turns the spiral
into your own: the list of events becomes yours and the following commands become
available.</p>
<ul>
<li><span class="menu">Edit event</span>: when the red sphere touches no event, adds an
event at the current date (type its text, then &ldquo;Add&rdquo;); when it touches one,
lets you change its text (&ldquo;Modify&rdquo;) or delete it (&ldquo;Delete&rdquo;).</li>
<li><span class="menu">Save</span>: writes your events into a <b>.cal</b> file (a text
file in the INI format: one section per date, with the text of the event).</li>
<li><span class="menu">Open</span>: replaces the list with the events of a .cal
file.</li>
</ul>
<p>Unchecking &ldquo;Personal&rdquo; leaves the personal spiral and loads the events of
the data set again. If your changes are not saved, Quelmar first asks &ldquo;Leave the
personal spiral without saving it?&rdquo;; it asks the same question when you close the
program.</p>
<p>A .cal file is shown as it was written, in whatever language its events were
written.</p>

<h2 id="data">The data sets</h2>
<p>A data set pairs a stratigraphic scale with a list of events. The menu
<span class="menu">Data</span> offers the sets that come with Quelmar:</p>
<ul>
<li>the full scale and all events (the set loaded at start);</li>
<li>the full scale and the big five mass extinctions;</li>
<li>the eons and eras with the history of life;</li>
<li>the eons and eras with the planet and its climates;</li>
<li>the full scale and the human lineage.</li>
</ul>
<p>Changing the set keeps the current date. The bundled sets exist in French and in
English: Quelmar in English reads the English set, in the folder &ldquo;en&rdquo;
beside the French one; data sets of your own are shown as they are. The data files
(Donnees.ini, the scale and event files) are text files beside the program; the
program Tessaron edits them and makes new ones.</p>

<h2 id="interface">Interface configurations and the lock</h2>
<p>An interface configuration (a <b>.cfg</b> file) hides some parts of the window, for
example for an exercise in which the period must be found: the frieze, the
&ldquo;Show...&rdquo; button, the name of the period, its colour, the date on one year,
the event touched, the picture of the biosphere and the picture of the
palaeogeography.</p>
<ul>
<li><span class="menu">File &gt; Set up... &gt; Open configuration</span> applies a
configuration; this command is open to everyone.</li>
<li><span class="menu">Unlock</span> asks for the password. Once unlocked, the
&ldquo;Interface setup&rdquo; window opens: click a part of the picture of the window to
hide it or show it. <span class="menu">Set up the interface</span> opens this window
again and <span class="menu">Save configuration</span> writes the state into a .cfg
file.</li>
<li><span class="menu">Lock</span> locks these commands again.</li>
</ul>
<p>The password is read from the file MotDePasse.ini beside the program; ask the person
who installed Quelmar.</p>

<h2 id="scale">The stratigraphic scale window</h2>
<p>The &ldquo;Show...&rdquo; button of the period panel opens the whole stratigraphic
scale of the data set: a table, from the most recent period to the oldest, each row in
the colour of its period, with its start date, its eon, era, system, series and stage.
Choose a row, then <span class="menu">File &gt; Go to the period</span> (or the same
command of the right click): the rotary knobs move to the start of that period and every
display follows.</p>

<h2 id="help">Help, credits and starting</h2>
<p>The menu <span class="menu">?</span> opens this help (<b>F1</b>), the credits (sources
of the data and libraries used) and the &ldquo;About&rdquo; box.</p>
<p>At start, Quelmar takes one argument: the name of a .cfg file beside the program (the
configuration is applied at opening), &ldquo;0&rdquo; to do without the 3D view, or
&ldquo;DEBUG&rdquo; to show the error messages of the computations.</p>
<p class="note">The ages come from the International Chronostratigraphic Chart of the
International Commission on Stratigraphy (ICS), version 2024/12.</p>
""" + FOOT


def aide_date(calendar_text):
    examples = [
        (-4569, "Formation of the Earth"),
        (-4510, "Birth of the Moon"),
        (-3480, "Dresser stromatolites, accepted traces of life"),
        (-2440, "Great Oxidation Event"),
        (-538.8, "Start of the Cambrian"),
        (-231.4, "First known dinosaurs"),
        (-66, "Chicxulub impact"),
        (-3.2, "Lucy"),
        (-0.3, "Oldest known Homo sapiens"),
        (-0.036, "Chauvet Cave"),
        (-0.0115, "Beginnings of farming"),
        (0, "Today"),
        (15, "Los Angeles level with San Francisco"),
    ]
    rows = "".join("<tr><td>%s</td><td>%s</td><td>%s</td></tr>\n"
                   % (html.escape(what, quote=False), ("%g" % ma).replace("-", "\u2212"),
                      calendar_text(ma)) for ma, what in examples)
    return head("The date brought back to one year") + """<h1>The date brought back to one year</h1>
<p>Geological spans of time are hard to imagine. Quelmar brings them back to a familiar
scale: the whole history of the Earth, from its formation 4,569 million years ago up to
today, is spread over <b>a single year</b> of the calendar.</p>
<ul>
<li>The Earth forms on <b>1 January at midnight</b>.</li>
<li>The present falls on <b>31 December at 23:59:59</b>, the last second of the year.</li>
<li>Time flows evenly in between.</li>
</ul>
<h2>What a span is worth</h2>
<table>
<tr><th>Geological span</th><th>Span on the year</th></tr>
<tr><td>1 million years (1 Ma)</td><td>about 1 h 55 min</td></tr>
<tr><td>about 12.5 million years</td><td>1 day</td></tr>
<tr><td>about 380 million years</td><td>1 month</td></tr>
<tr><td>0.001 Ma, or 1,000 years</td><td>about 7 seconds</td></tr>
</table>
<p>The whole of human history thus fits in the last hours of 31 December: the first
Homo sapiens appear at about 23:25, and farming is less than a minute and a half
old.</p>
<p>Dates in the future go on into the next year: they fall in the first days of January
and are followed by &ldquo;FUTURE&rdquo;. The limit of +30 Ma is 3 January at about
9:31.</p>
<h2>Some examples</h2>
<table>
<tr><th>Event</th><th>Date (Ma)</th><th>Date brought back to one year</th></tr>
""" + rows + """</table>
<p class="note">The calculation counts 365 days in the year; the seconds are
truncated.</p>
<p class="note"><a href="Quelmar.html">Quelmar help</a></p>
""" + FOOT


PLATE_MODEL_LICENCE = ("EarthByte plate model, Creative Commons Attribution-ShareAlike 4.0 "
                       "licence (CC BY-SA 4.0).")

DEEP_MODEL_SOURCE = ", Earth-Science Reviews 214: 103477, doi:10.1016/j.earscirev.2020.103477."
DEEP_MODEL_LICENCE = ("Plate model back to 1,000 million years, in a palaeomagnetic reference frame, "
                      "Creative Commons Attribution 4.0 licence (CC BY 4.0). Its files are delivered as "
                      "their authors distribute them, in the folder Plaques\\Merdith2021, with the text "
                      "of this licence.")
FOSSIL_CREDIT = ("Fossil data: Paleobiology Database (paleobiodb.org), CC BY 4.0, "
                 "from the package evolved 1.0.0.")
FOSSIL_DETAILS = ("168,066 finds of four groups (dinosaurs and birds, trilobites, ammonoids, "
                  "mammals), downloaded from the Paleobiology Database on 11 March 2022 and "
                  "gathered by Januario, Auler, Viol and Rabosky in the teaching package "
                  "evolved 1.0.0. Quelmar has added, for each place, the plate that carries it "
                  "in each of its plate models; the files so made (folder Fossiles) are under "
                  "the CC BY-SA 4.0 licence.")


def credits_rtf():
    def par(text, style=""):
        return "{\\pard\\sa120%s %s\\par}\n" % (style, text)

    def heading(text):
        return "{\\pard\\sb200\\sa80\\cf1\\b\\fs24 %s\\par}\n" % rtf_escape(text)

    e = rtf_escape
    body = [
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\n",
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\n",
        "{\\colortbl;\\red0\\green96\\blue96;\\red64\\green64\\blue64;}\n",
        "\\viewkind4\\uc1\\f0\\fs20\n",
        "{\\pard\\qc\\sa120\\cf1\\b\\fs32 Quelmar\\par}\n",
        "{\\pard\\qc\\sa200\\i %s\\par}\n" % e("The history of the Earth on a spiral of time"),
        heading("The program"),
        par(e("Quelmar and its data editor Tessaron were written by the Quelmar development "
              "team. The texts, the pages of information and the pictures that come with the "
              "program were written and drawn by the same team; the pictures are schematic "
              "illustrations.")),
        heading("The geological time scale"),
        par(e("Ages, English names and colours of the periods: ") + "{\\b "
            + e("ICS International Chronostratigraphic Chart, version 2024/12") + "}"
            + e(", read from the chart data published by the International Commission on "
                "Stratigraphy.")),
        par(e("Cohen, K.M., Harper, D.A.T., Gibbard, P.L. & Car, N. (2025), ") + "{\\i "
            + e("The ICS International Chronostratigraphic Chart this decade") + "}"
            + e(", Episodes 48: 105\u2013115, modified 2024-12.")),
        par(e("\u00a9 International Commission on Stratigraphy, Creative Commons Attribution "
              "4.0 licence (CC BY 4.0). Quelmar starts the Hadean at 4,569 million years, the "
              "age it gives the Earth, instead of 4,567 on the chart.")),
        heading("The maps of the continents"),
        par(e(PLATE_MODEL_CITATION) + "{\\i " + e(PLATE_MODEL_TITLE) + "}" + e(PLATE_MODEL_SOURCE.replace(" : ", ": "))),
        par(e(PLATE_MODEL_LICENCE + " The files of the model are delivered as their authors "
              "distribute them, in the folder Plaques, with the text of this licence.")),
        par(e(DEEP_MODEL_CITATION) + "{\\i " + e(DEEP_MODEL_TITLE) + "}" + e(DEEP_MODEL_SOURCE)),
        par(e(DEEP_MODEL_LICENCE)),
        heading("The fossils"),
        par("{\\b " + e(FOSSIL_CREDIT) + "}"),
        par(e(FOSSIL_DETAILS)),
        heading("The events"),
        par(e("The texts of the events were written for Quelmar. Their dates come from "
              "published papers and books, among them: Science, Nature, Science Advances, "
              "PNAS, PLOS Biology, Geology, Episodes (Walker et al. 2018), New Phytologist, "
              "Geological Magazine, Journal of Ecology, Paleontological Research; "
              "encyclopedias (English Wikipedia, Encyclop\u00e6dia Britannica, Encyclop\u00e6dia "
              "Universalis Junior); and institutions: ICS, UNESCO, USGS, IUGS, Smithsonian "
              "Magazine, Royal Society, Joggins Fossil Centre, Vulcania, Bradshaw Foundation, "
              "PBS NOVA, National Geographic Education. Several ages are central values of "
              "published ranges.")),
        par(e("The places of the events come from the same papers and from the Earth Impact "
              "Database (Planetary and Space Science Centre, University of New Brunswick) for "
              "the impact craters, from UNESCO for the World Heritage sites, from the Global "
              "Volcanism Program of the Smithsonian Institution for the volcanoes and from the "
              "USGS; they are rounded to a hundredth of a degree.")),
        heading("The libraries used"),
        par("{\\b Qt 6} " + e("\u2014 The Qt Company and contributors; GNU LGPL version 3.")),
        par("{\\b libjpeg-turbo} " + e("\u2014 reading and writing JPEG pictures; IJG and "
                                            "modified BSD licences. This software is based in "
                                            "part on the work of the Independent JPEG Group.")),
        par("{\\b zlib} " + e("\u2014 Jean-loup Gailly and Mark Adler; zlib licence.")),
        par("{\\b giflib} " + e("\u2014 GIF pictures; MIT licence.")),
        par("{\\b shapelib} " + e("\u2014 Frank Warmerdam and contributors; reading the outlines "
                                      "of the continents (shapefiles); MIT licence or GNU LGPL "
                                      "version 2 or later, at your choice.")),
        par("{\\b ImageMagick} " + e("\u2014 ImageMagick Studio LLC; MagickCore 6, reading "
                                         "pictures of the older formats; ImageMagick licence.")),
        par("{\\b libsodium} " + e("\u2014 Frank Denis; Argon2id hashes of the interface "
                                       "passwords; ISC licence.")),
        par("{\\b libimagequant} " + e("\u2014 Kornel Lesi\u0144ski; colour reduction of the "
                                           "exported GIF pictures; GNU GPL version 3 or "
                                           "later.")),
        heading("Licence"),
        par(e("Quelmar and Tessaron are free software: you can redistribute them and modify "
              "them under the terms of the GNU General Public License (GNU GPL), version 3 or "
              "any later version, which governs them because they use libimagequant. They come "
              "with no warranty at all. The text of the licence is delivered with the program "
              "(file LICENSE) and can be read at https://www.gnu.org/licenses/gpl-3.0.html.")),
        "{\\pard\\sb200\\qc\\cf2\\fs16 %s\\par}\n" % e("Thanks to everyone who shares their data "
                                                       "and their software."),
        "}\n",
    ]
    return "".join(body)
