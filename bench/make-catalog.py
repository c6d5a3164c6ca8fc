#!/usr/bin/env python3
"""Writes a catalogue of the same shape as the given one with N times its parameters.

Every parameter gets N-1 copies right after it in its group, named NAME_2 .. NAME_N, with the
same type, modes, ranges, conditions and link mode; every preset gives each copy the value it
gives the original. Groups stay as they are.

    make-catalog.py SOURCE.json FACTOR OUTPUT.json
"""
import json
import sys


def scaled(catalog, factor):
    parameters = []
    copies = {}
    for parameter in catalog["parameters"]:
        parameters.append(parameter)
        if parameter["type"] == "Group":
            continue
        names = []
        for index in range(2, factor + 1):
            copy = json.loads(json.dumps(parameter))
            copy["name"] = f'{parameter["name"]}_{index}'
            names.append(copy["name"])
            parameters.append(copy)
        copies[parameter["name"]] = names
    catalog["parameters"] = parameters
    for preset in catalog["presets"]:
        for values in preset.get("values", {}).values():
            for name, value in list(values.items()):
                for copy in copies.get(name, []):
                    values[copy] = value
    return catalog


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make-catalog.py SOURCE.json FACTOR OUTPUT.json")
    with open(sys.argv[1], encoding="utf-8") as source:
        catalog = json.load(source)
    with open(sys.argv[3], "w", encoding="utf-8") as output:
        json.dump(scaled(catalog, int(sys.argv[2])), output, indent=1)
        output.write("\n")


if __name__ == "__main__":
    main()
