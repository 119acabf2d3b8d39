#!/usr/bin/env python3
"""Writes the catalogue text built into the library.

Reads lights.csv (one row per light-model entry) and the fixed tables below,
checks that every reference resolves, and writes
src/knowledgebase/KnowledgeBaseJson.cpp. Run it by hand after changing the
table and commit both files; the build never runs it.

    python3 tools/knowledgebase/generate_knowledge_base.py
"""

import csv
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "src" / "knowledgebase" / "KnowledgeBaseJson.cpp"

SCHEMA_VERSION = "1.0.0"
VERSION = "0.1"

# Corners red, green, blue as CIE x, y.
GAMUTS = [
    ("Default", (1, 0), (0, 1), (0, 0)),
    ("A", (0.703, 0.296), (0.214, 0.709), (0.139, 0.081)),
    ("B", (0.674, 0.322), (0.408, 0.517), (0.168, 0.041)),
    ("C", (0.703, 0.296), (0.214, 0.709), (0.139, 0.081)),
]

MANUFACTURERS = [
    ("quillmoor", "Quillmoor Lightworks"),
    ("tessaly", "Tessaly Lamp Company"),
]

IMAGES = [
    ("1", "https://assets.example.com/icons/bulb-top.png"),
    ("2", "https://assets.example.com/icons/bulb-side.png"),
    ("3", "https://assets.example.com/icons/generic-light.png"),
]

# Which light types have a colour gamut, and the parameter ranges of each.
LIGHT_TYPES = {
    "EXTENDED_COLOR": (True, ["brightness", "ct", "alert", "effect"]),
    "COLOR": (True, ["brightness", "alert", "effect"]),
    "COLOR_TEMPERATURE": (False, ["brightness", "ct", "alert"]),
    "DIMMABLE": (False, ["brightness", "alert"]),
}

PARAMETER_RANGES = {
    "brightness": [0, 254],
    "ct": [100, 510],
    "alert": ["none", "select", "lselect"],
    "effect": ["none", "colorloop"],
}

FEATURES = {"SCENES", "DEEP_DIMMING", "EFFECTS", "STREAM_RENDERING", "STREAM_PROXYING"}

# Keeps each literal piece well below the per-literal limits of compilers.
CHUNK_LIMIT = 12000
DELIMITER = "kb"


def fail(message):
    sys.exit(f"generate_knowledge_base: {message}")


def read_rows():
    with open(HERE / "lights.csv", newline="", encoding="utf-8") as table:
        lines = [line for line in table if not line.startswith("#")]
    return list(csv.DictReader(lines))


def light_entry(row, line):
    light_type = row["light_type"]
    if light_type not in LIGHT_TYPES:
        fail(f"row {line}: unknown light type {light_type!r}")
    has_gamut, ranges = LIGHT_TYPES[light_type]
    gamut = row["gamut"]
    if has_gamut != bool(gamut):
        fail(f"row {line}: light type {light_type} {'needs' if has_gamut else 'takes no'} gamut")
    if gamut and gamut not in {g[0] for g in GAMUTS}:
        fail(f"row {line}: unknown gamut {gamut!r}")
    if row["manufacturer"] not in {m[0] for m in MANUFACTURERS}:
        fail(f"row {line}: unknown manufacturer {row['manufacturer']!r}")
    features = ["SCENES"] + row["features"].split()
    if not set(features) <= FEATURES:
        fail(f"row {line}: unknown feature in {features}")
    images = row["images"].split()
    if images not in (["3"], ["1", "2", "3"]):
        fail(f"row {line}: images must be '3' or '1 2 3'")

    entry = {
        "productName": row["product_name"],
        "manufacturerId": row["manufacturer"],
        "friendlyName": row["friendly_name"],
        "modelId": row["model_id"],
        "swVersion": row["sw_version"],
        "lightType": light_type,
    }
    if gamut:
        entry["gamutId"] = gamut
    entry["supportedFeatures"] = features
    entry["parameterRanges"] = {name: PARAMETER_RANGES[name] for name in ranges}
    entry["imageIds"] = images
    return entry


def catalogue(rows):
    lights = [light_entry(row, number) for number, row in enumerate(rows, start=1)]
    if not any(l["modelId"] == "DEF001" and l["swVersion"] == "00000001" and l.get("gamutId") == "Default"
               and l["lightType"] == "EXTENDED_COLOR" for l in lights):
        fail("the default entry DEF001 / 00000001 is missing")
    return {
        "schemaVersion": SCHEMA_VERSION,
        "version": VERSION,
        "lightsKb": {
            "gamuts": [
                {"gamutId": gamut_id, "values": {"red": list(red), "green": list(green), "blue": list(blue)}}
                for gamut_id, red, green, blue in GAMUTS
            ],
            "lights": lights,
        },
        "manufacturersKb": [{"manufacturerId": mid, "manufacturer": name} for mid, name in MANUFACTURERS],
        "imagesKb": [
            {"imageId": image_id, "type": "ICON", "color": "BLACK", "version": "1", "uri": uri}
            for image_id, uri in IMAGES
        ],
        "luminairesKb": [],
        "sensorsKb": [],
        "switchesKb": [],
        "bridgesKb": [],
    }


def literal_pieces(text):
    """Splits text at line ends into pieces of at most CHUNK_LIMIT bytes."""
    pieces, current = [], ""
    for line in text.splitlines(keepends=True):
        if current and len(current) + len(line) > CHUNK_LIMIT:
            pieces.append(current)
            current = ""
        current += line
    pieces.append(current)
    return pieces


def main():
    text = json.dumps(catalogue(read_rows()), indent=2, ensure_ascii=True) + "\n"
    if f"){DELIMITER}\"" in text:
        fail("the text contains the raw-literal delimiter")
    body = "\n".join(f'R"{DELIMITER}({piece}){DELIMITER}"' for piece in literal_pieces(text))
    OUTPUT.write_text(
        "// Generated by tools/knowledgebase/generate_knowledge_base.py from\n"
        "// tools/knowledgebase/lights.csv. Do not edit: change the table and run the\n"
        "// script again.\n"
        '#include "src/knowledgebase/KnowledgeBaseJson.h"\n'
        "\n"
        "namespace zubsdk {\n"
        "\n"
        "// clang-format off\n"
        f"const char KNOWLEDGE_BASE_JSON[] =\n{body};\n"
        "// clang-format on\n"
        "\n"
        "}  // namespace zubsdk\n",
        encoding="utf-8",
    )
    print(f"wrote {OUTPUT} ({len(text)} characters)")


if __name__ == "__main__":
    main()
