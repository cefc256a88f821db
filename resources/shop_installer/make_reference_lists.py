#!/usr/bin/env python3
"""Writes the shop installer's reference lists (data/xml/country.xml,
timezone.xml, iso_to_timezone.xml, zone.xml) from Debian's iso-codes and
tzdata, in the shape the installer's lists read.

Usage: make_reference_lists.py ISO_3166_JSON TZDATA_ZI ZONE_TAB OUTPUT_FOLDER
"""
import json
import os
import sys
from xml.sax.saxutils import quoteattr


def write(path, lines):
    tmp = path + ".part"
    with open(tmp, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write("\n".join(lines))
        out.write("\n")
    os.replace(tmp, path)


def attrs(**values):
    return " ".join("%s=%s" % (k, quoteattr(v)) for k, v in values.items())


def main(iso_json, tzdata_zi, zone_tab, folder):
    os.makedirs(folder, exist_ok=True)
    with open(iso_json, encoding="utf-8") as source:
        countries = sorted(json.load(source)["3166-1"], key=lambda c: c["alpha_2"])

    # Every zone and link name tzdata knows, in name order.
    zones = set()
    with open(tzdata_zi, encoding="utf-8") as source:
        for line in source:
            parts = line.split()
            if len(parts) >= 2 and parts[0] == "Z":
                zones.add(parts[1])
            elif len(parts) >= 3 and parts[0] == "L":
                zones.add(parts[2])
    zones = sorted(zones)

    # A country's zone is the first the zone table lists for it (its most
    # populated region).
    country_zone = {}
    with open(zone_tab, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            code, _, zone = line.split("\t")[:3]
            country_zone.setdefault(code.strip(), zone.strip())

    continents = sorted({z.split("/")[0] for z in country_zone.values()})

    lines = ["<entity_country>",
             '  <fields id="name" class="Country">',
             '    <field name="iso_code"/>',
             '    <field name="id_zone" relation="zone"/>',
             "  </fields>",
             "  <entities>"]
    for c in countries:
        zone = country_zone.get(c["alpha_2"], "")
        lines.append("    <country %s/>" % attrs(id=c["name"], iso_code=c["alpha_2"],
                                                  id_zone=zone.split("/")[0]))
    lines += ["  </entities>", "</entity_country>"]
    write(os.path.join(folder, "country.xml"), lines)

    lines = ["<entity_timezone>", "  <entities>"]
    for z in zones:
        lines.append("    <timezone %s/>" % attrs(id=z.replace("/", "_"), name=z))
    lines += ["  </entities>", "</entity_timezone>"]
    write(os.path.join(folder, "timezone.xml"), lines)

    lines = ["<iso_to_timezone>"]
    for code in sorted(country_zone):
        lines.append("  <relation %s/>" % attrs(iso=code.lower(), zone=country_zone[code]))
    lines.append("</iso_to_timezone>")
    write(os.path.join(folder, "iso_to_timezone.xml"), lines)

    lines = ["<entity_zone>", "  <entities>"]
    for name in continents:
        lines.append("    <zone %s/>" % attrs(id=name, name=name))
    lines += ["  </entities>", "</entity_zone>"]
    write(os.path.join(folder, "zone.xml"), lines)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
