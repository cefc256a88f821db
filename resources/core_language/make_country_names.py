#!/usr/bin/env python3
"""Writes the names of the countries in every language Debian's iso-codes
translates them into, as the program's country lists and the published
shop show them: one "<language>.tsv" per language ("CODE<tab>Name" lines,
in code order), with "en.tsv" from the list itself, and the resource list
naming them all.

The names are the short ones people use ("South Korea" rather than
"Korea, Republic of"), translated where the language's catalogue
translates them, else in English. Besides the current codes, two that
stored shops name stay: "AN" (the Netherlands Antilles, withdrawn) and
"FR_corsica" (Corsica, shipped to as a country of its own).

A language without a catalogue of its own (a code with a region only,
such as "zh") takes the first of its regions' catalogues.

Usage: make_country_names.py ISO_JSON_FOLDER LOCALE_FOLDER OUTPUT_FOLDER QRC
"""
import gettext
import json
import os
import sys


def read_json(folder, name, key):
    with open(os.path.join(folder, name), encoding="utf-8") as source:
        return json.load(source)[key]


def catalogue(locale_folder, language, domain):
    path = os.path.join(locale_folder, language, "LC_MESSAGES", domain + ".mo")
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as source:
        return gettext.GNUTranslations(source)


def translated(translations, *names):
    """The first of names the catalogue translates, else the first name."""
    if translations is not None:
        for name in names:
            text = translations.gettext(name)
            if text != name:
                return text
    return names[0]


def write(path, text):
    tmp = path + ".part"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)


def clean(text):
    return " ".join(text.replace("\t", " ").split())


def main(json_folder, locale_folder, folder, qrc):
    os.makedirs(folder, exist_ok=True)
    current = read_json(json_folder, "iso_3166-1.json", "3166-1")
    withdrawn = {c["alpha_2"]: c for c in read_json(json_folder, "iso_3166-3.json", "3166-3")
                 if "alpha_2" in c}
    regions = {c["code"]: c for c in read_json(json_folder, "iso_3166-2.json", "3166-2")}

    def names(language):
        countries = catalogue(locale_folder, language, "iso_3166-1") if language else None
        earlier = catalogue(locale_folder, language, "iso_3166-3") if language else None
        subdivisions = catalogue(locale_folder, language, "iso_3166-2") if language else None
        rows = {}
        for country in current:
            short = country.get("common_name", country["name"])
            rows[country["alpha_2"]] = translated(countries, short, country["name"])
        rows["AN"] = translated(earlier, withdrawn["AN"]["name"])
        rows["FR_corsica"] = "%s (%s)" % (translated(subdivisions, regions["FR-20R"]["name"]),
                                         rows["FR"])
        return "".join("%s\t%s\n" % (code, clean(rows[code])) for code in sorted(rows))

    languages = sorted(name for name in os.listdir(locale_folder)
                       if "@" not in name
                       and os.path.isfile(os.path.join(locale_folder, name, "LC_MESSAGES",
                                                       "iso_3166-1.mo")))
    files = {"en": names(None)}
    for language in languages:
        if language != "en":
            files[language] = names(language)
    # A language known only with its regions takes the first of them.
    for language in languages:
        base = language.split("_")[0]
        if base not in files:
            files[base] = files[language]

    for language, text in sorted(files.items()):
        write(os.path.join(folder, language + ".tsv"), text)
    entries = "".join("        <file>%s.tsv</file>\n" % language for language in sorted(files))
    write(qrc, '<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/country_names">\n'
          + entries + "    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
