"""Reads DXF drawings with ezdxf as a CAD program would and reports, for each file given:
the errors of readfile, of the audit and of recover, the tables whose declared number of
entries differs from the entries they hold, and the entities per type and layer.

Output in UTF-8, one item a line: "file <path>", "error <where>: <message>",
"count <type> <layer> <n>", "text <layer> <text>".
"""
import collections
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagger import ascii_tags_loader


def declared_tables(path):
    """Yields (table, declared, held) for every TABLE of the file."""
    with open(path, "rt", encoding="cp1252", newline=None) as stream:
        tags = list(ascii_tags_loader(stream))
    for i, tag in enumerate(tags):
        if tag.code == 0 and tag.value == "TABLE":
            name = tags[i + 1].value
            declared = int(tags[i + 2].value) if tags[i + 2].code == 70 else None
            held = 0
            for later in tags[i + 1:]:
                if later.code == 0 and later.value == "ENDTAB":
                    break
                if later.code == 0 and later.value == name:
                    held += 1
            yield name, declared, held


def report(path):
    print("file", path)
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # any failure to read is an error of the file
        print("error readfile:", error)
        return
    auditor = doc.audit()
    for entry in auditor.errors:
        print("error audit:", entry.message)
    try:
        _, recovered = recover.readfile(path)
        for entry in recovered.errors:
            print("error recover:", entry.message)
    except Exception as error:
        print("error recover:", error)
    for name, declared, held in declared_tables(path):
        if declared != held:
            print("error table %s declares %s entries and holds %d" % (name, declared, held))
    counts = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())
    for (kind, layer), n in sorted(counts.items()):
        print("count", kind, layer, n)
    for text in doc.modelspace().query("TEXT"):
        print("text", text.dxf.layer, text.dxf.text)


sys.stdout.reconfigure(encoding="utf-8")
for argument in sys.argv[1:]:
    report(argument)
