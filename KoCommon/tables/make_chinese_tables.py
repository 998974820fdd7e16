#!/usr/bin/env python3
"""Generates the Chinese character tables of KoChar from public data.

Run by hand when the data changes; the output is committed, so neither the
build nor the tests need the data packages:

    KoCommon/tables/make_chinese_tables.py [--unihan DIR] [--st-characters FILE]

Reads the Unihan files of the Unicode Character Database (Debian package
unicode-data) and OpenCC's STCharacters table (Debian package opencc, or the
text file of the opencc npm package), checks the result and writes beside this
script:

    PinyinTable.inc       syllables of the GB2312 zone/position codes
    TraditionalTable.inc  simplified to traditional characters, one to one
    SOURCES               where the data came from, versions and licences
"""

import argparse
import bz2
import collections
import io
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The toneless syllables the table may hold, ü written V after L and N.
SYLLABLES = """
A AI AN ANG AO BA BAI BAN BANG BAO BEI BEN BENG BI BIAN BIAO BIE BIN BING BO BU
CA CAI CAN CANG CAO CE CEN CENG CHA CHAI CHAN CHANG CHAO CHE CHEN CHENG CHI
CHONG CHOU CHU CHUAI CHUAN CHUANG CHUI CHUN CHUO CI CONG COU CU CUAN CUI CUN CUO
DA DAI DAN DANG DAO DE DENG DI DIA DIAN DIAO DIE DING DIU DONG DOU DU DUAN DUI
DUN DUO E EN ER FA FAN FANG FEI FEN FENG FO FOU FU GA GAI GAN GANG GAO GE GEI
GEN GENG GONG GOU GU GUA GUAI GUAN GUANG GUI GUN GUO HA HAI HAN HANG HAO HE HEI
HEN HENG HONG HOU HU HUA HUAI HUAN HUANG HUI HUN HUO JI JIA JIAN JIANG JIAO JIE
JIN JING JIONG JIU JU JUAN JUE JUN KA KAI KAN KANG KAO KE KEN KENG KONG KOU KU
KUA KUAI KUAN KUANG KUI KUN KUO LA LAI LAN LANG LAO LE LEI LENG LI LIA LIAN LIANG
LIAO LIE LIN LING LIU LONG LOU LU LUAN LUE LUN LUO LV M MA MAI MAN MANG MAO ME
MEI MEN MENG MI MIAN MIAO MIE MIN MING MIU MO MOU MU N NA NAI NAN NANG NAO NE NEI
NEN NENG NI NIAN NIANG NIAO NIE NIN NING NIU NONG NOU NU NUAN NUE NUO NV O OU PA
PAI PAN PANG PAO PEI PEN PENG PI PIAN PIAO PIE PIN PING PO POU PU QI QIA QIAN
QIANG QIAO QIE QIN QING QIONG QIU QU QUAN QUE QUN RAN RANG RAO RE REN RENG RI
RONG ROU RU RUAN RUI RUN RUO SA SAI SAN SANG SAO SE SEN SENG SHA SHAI SHAN SHANG
SHAO SHE SHEN SHENG SHI SHOU SHU SHUA SHUAI SHUAN SHUANG SHUI SHUN SHUO SI SONG
SOU SU SUAN SUI SUN SUO TA TAI TAN TANG TAO TE TENG TI TIAN TIAO TIE TING TONG
TOU TU TUAN TUI TUN TUO WA WAI WAN WANG WEI WEN WENG WO WU XI XIA XIAN XIANG XIAO
XIE XIN XING XIONG XIU XU XUAN XUE XUN YA YAN YANG YAO YE YI YIN YING YO YONG
YOU YU YUAN YUE YUN ZA ZAI ZAN ZANG ZAO ZE ZEI ZEN ZENG ZHA ZHAI ZHAN ZHANG ZHAO
ZHE ZHEN ZHENG ZHI ZHONG ZHOU ZHU ZHUA ZHUAI ZHUAN ZHUANG ZHUI ZHUN ZHUO ZI ZONG
ZOU ZU ZUAN ZUI ZUN ZUO
""".split()

# Runs of level 1 that the derivation must reproduce: (first, last, syllable).
KNOWN_RUNS = [
    (1601, 1602, "A"), (1603, 1615, "AI"), (1616, 1624, "AN"), (1625, 1627, "ANG"),
    (1628, 1636, "AO"), (1637, 1654, "BA"), (5582, 5589, "ZUO"),
]
# Codes whose syllable is settled by where they stand (level 1) or known
# readings (level 2).
KNOWN_CODES = {
    1904: "CHANG", 3343: "LIAO", 4313: "SHUI", 5537: "ZHUO",  # 长 了 谁 着
    3431: "LV", 3452: "LUE", 3714: "NV", 3716: "NUE",  # 驴 略 女 虐
    2433: "GA", 2434: "GA",  # 噶 嘎
    5601: "CHU", 5603: "WU", 5604: "GAI", 5605: "NIAN",
}

LEVEL1 = [zone * 100 + position for zone in range(16, 56) for position in range(1, 95)
          if zone < 55 or position <= 89]
LEVEL2 = [zone * 100 + position for zone in range(56, 88) for position in range(1, 95)]
LEVEL2_ZONE_SIZE = 94

READING_FIELDS = ("kMandarin", "kTGHZ2013", "kXHC1983", "kHanyuPinyin")
MAINLAND_DICTIONARIES = ("kTGHZ2013", "kXHC1983")


def fail(message):
    sys.exit("make_chinese_tables: " + message)


def open_unihan(directory, name):
    """Opens one Unihan file as text, plain, bzip2-compressed or in Unihan.zip."""
    plain = os.path.join(directory, name)
    if os.path.exists(plain):
        return open(plain, encoding="utf-8")
    if os.path.exists(plain + ".bz2"):
        return bz2.open(plain + ".bz2", "rt", encoding="utf-8")
    archive = os.path.join(directory, "Unihan.zip")
    if os.path.exists(archive):
        return io.TextIOWrapper(zipfile.ZipFile(archive).open(name), encoding="utf-8")
    fail("no %s in %s" % (name, directory))


def read_unihan(directory, name, wanted):
    """Returns ({character: {field: value}}, Unicode version) of one file."""
    values = collections.defaultdict(dict)
    version = None
    with open_unihan(directory, name) as handle:
        for line in handle:
            match = re.match(r"# Unicode version: (\S+)", line)
            if match:
                version = match.group(1)
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field in wanted:
                values[chr(int(code[2:], 16))][field] = value
    return values, version


def syllable(reading):
    """A Unihan reading as an upper-case toneless syllable, ü as V or U."""
    text = unicodedata.normalize("NFC", reading.lower())
    for umlaut in "üǖǘǚǜ":
        text = text.replace(umlaut, "v")
    text = "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))
    text = text.upper()
    return {"LVE": "LUE", "NVE": "NUE"}.get(text, text)


def field_readings(field, value):
    """kMandarin lists readings; the dictionary fields prefix them with places."""
    if field == "kMandarin":
        return value.split()
    return [reading for entry in value.split() for reading in entry.split(":")[-1].split(",")]


def readings_of(fields, names):
    out = []
    for name in names:
        for reading in field_readings(name, fields.get(name, "")):
            text = syllable(reading)
            if text in SYLLABLES and text not in out:
                out.append(text)
    return out


def collation_key(text):
    """The order of GB2312 level 1: ü right after u (LU, LV, LUAN, LUE)."""
    return (text.replace("V", "U"), text)


def derive_level1(characters, readings):
    """Assigns each level-1 code one syllable so that the syllables never go
    back in collation order, preferring each character's first reading.

    A shortest-path walk over (code, syllable): a character's first reading
    costs 0, another of its readings 1, a syllable it does not have MISMATCH.
    """
    MISMATCH = 100000
    order = sorted({s for code in LEVEL1 for s in readings[code]}, key=collation_key)
    previous = [0] * len(order)
    choices = []
    for code in LEVEL1:
        cost = [MISMATCH] * len(order)
        for rank, text in enumerate(readings[code]):
            cost[order.index(text)] = 0 if rank == 0 else 1
        best, best_at = None, 0
        current, came_from = [], []
        for index in range(len(order)):
            if best is None or previous[index] < best:
                best, best_at = previous[index], index
            current.append(best + cost[index])
            came_from.append(best_at)
        choices.append(came_from)
        previous = current
    index = min(range(len(order)), key=previous.__getitem__)
    assigned = {}
    for code, came_from in reversed(list(zip(LEVEL1, choices))):
        assigned[code] = order[index]
        index = came_from[index]
    strangers = [code for code in LEVEL1 if assigned[code] not in readings[code]]
    if strangers:
        fail("level-1 codes given a syllable they do not read: %s" %
             ", ".join("%d %s" % (code, characters[code]) for code in strangers))
    return assigned


def mainland_reading(fields):
    """The reading of the mainland dictionaries, or kMandarin's first where they
    do not list the character; of several, kMandarin's first if it is one."""
    customary = [syllable(reading) for reading in field_readings("kMandarin", fields.get("kMandarin", ""))[:1]]
    candidates = readings_of(fields, MAINLAND_DICTIONARIES) or [text for text in customary if text in SYLLABLES]
    if not candidates:
        return None
    return customary[0] if customary and customary[0] in candidates else candidates[0]


def level1_runs(assigned):
    """(first code, last code, syllable) of each run."""
    runs = []
    for code in LEVEL1:
        if runs and runs[-1][2] == assigned[code]:
            runs[-1][1] = code
        else:
            runs.append([code, code, assigned[code]])
    return [tuple(run) for run in runs]


def check_pinyin(assigned, level2):
    used = set(assigned.values()) | set(level2.values())
    if used != set(SYLLABLES):
        fail("syllables missing: %s; not in the list: %s" %
             (sorted(set(SYLLABLES) - used), sorted(used - set(SYLLABLES))))
    runs = level1_runs(assigned)
    order = [text for _, _, text in runs]
    if order != sorted(set(order), key=collation_key):
        fail("level 1 is not one run per syllable in collation order")
    for run in KNOWN_RUNS:
        if run not in runs:
            fail("run %d-%d %s does not come out" % run)
    table = {**assigned, **level2}
    for code, text in KNOWN_CODES.items():
        if table.get(code) != text:
            fail("code %d reads %s, expected %s" % (code, table.get(code), text))


def load_st_characters(path):
    """OpenCC's text form: simplified, tab, its traditional forms."""
    if path.endswith(".ocd2"):
        with tempfile.TemporaryDirectory() as work:
            text = os.path.join(work, "STCharacters.txt")
            subprocess.run(["opencc_dict", "-f", "ocd2", "-t", "text", "-i", path, "-o", text], check=True)
            with open(text, encoding="utf-8") as handle:
                return handle.read().splitlines()
    with open(path, encoding="utf-8") as handle:
        return handle.read().splitlines()


def traditional_pairs(lines):
    """First target of each single-unit entry; entries that keep the character
    or leave the Basic Multilingual Plane are left out (the mapping is per unit)."""
    pairs = {}
    for line in lines:
        if not line.strip():
            continue
        simplified, targets = line.split("\t")
        traditional = targets.split()[0]
        if len(simplified) == 1 == len(traditional) and simplified != traditional \
                and max(ord(simplified), ord(traditional)) <= 0xFFFF:
            pairs[simplified] = traditional
    for simplified, traditional in {"汉": "漢", "语": "語", "发": "發", "国": "國"}.items():
        if pairs.get(simplified) != traditional:
            fail("%s should map to %s" % (simplified, traditional))
    return sorted(pairs.items())


HEADER = "// Generated by make_chinese_tables.py from %s; do not edit.\n"


def write_pinyin(path, assigned, level2, unicode_version):
    index = {text: rank for rank, text in enumerate(SYLLABLES)}
    lines = [HEADER % ("the Unihan database " + unicode_version),
             "// Included by ChineseTables.cpp.\n\n",
             "constexpr const char* kSyllables[] = {\n"]
    for start in range(0, len(SYLLABLES), 12):
        lines.append("    " + " ".join('"%s",' % text for text in SYLLABLES[start:start + 12]) + "\n")
    lines.append("};\n\n// Level 1, ordered by pinyin: the first code of each syllable's run.\n")
    lines.append("constexpr SyllableRun kLevel1Runs[] = {\n")
    for code, _, text in level1_runs(assigned):
        lines.append("    {%d, %d},  // %s\n" % (code, index[text], text))
    lines.append("};\n\n// Level 2, zones 56 to 87 of %d positions each: the syllable of every\n"
                 "// code, kNoSyllable where there is none.\n" % LEVEL2_ZONE_SIZE)
    lines.append("constexpr std::uint16_t kLevel2Syllables[] = {\n")
    for zone_start in range(0, len(LEVEL2), LEVEL2_ZONE_SIZE):
        zone = LEVEL2[zone_start:zone_start + LEVEL2_ZONE_SIZE]
        lines.append("    // zone %d\n" % (zone[0] // 100))
        for start in range(0, len(zone), 16):
            values = [str(index[level2[code]]) if code in level2 else "kNoSyllable" for code in zone[start:start + 16]]
            lines.append("    " + ", ".join(values) + ",\n")
    lines.append("};\n")
    with open(path, "w", encoding="utf-8") as handle:
        handle.writelines(lines)


def write_traditional(path, pairs, source):
    lines = [HEADER % source, "// Included by ChineseTables.cpp; sorted by the simplified character.\n\n",
             "constexpr CharacterPair kTraditional[] = {\n"]
    for start in range(0, len(pairs), 8):
        lines.append("    " + " ".join("{u'%s', u'%s'}," % pair for pair in pairs[start:start + 8]) + "\n")
    lines.append("};\n")
    with open(path, "w", encoding="utf-8") as handle:
        handle.writelines(lines)


def package_version(name):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", name], capture_output=True, text=True,
                              check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def write_sources(path, unicode_version, st_path, level2_count):
    text = f"""Sources of the generated tables (make_chinese_tables.py writes this file)

PinyinTable.inc
  Unicode Character Database, Unihan {unicode_version} (Debian unicode-data {package_version("unicode-data")}):
  Unihan_OtherMappings.txt (kGB0), Unihan_Readings.txt (kMandarin, kTGHZ2013,
  kXHC1983, kHanyuPinyin). Licence: Unicode, Inc. License Agreement - Data
  Files and Software (https://www.unicode.org/copyright.html).
  Level 1 (3755 codes): runs in GB2312 order, each character taking one of
  its readings. Level 2: {level2_count} of the 3008 codes have a syllable (the mainland
  reading); the others have none in the syllable list.

TraditionalTable.inc
  OpenCC STCharacters ({os.path.basename(st_path)}, Debian libopencc-data
  {package_version("libopencc-data")}): first traditional form of each entry, one to one.
  Licence: Apache License 2.0.
"""
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--unihan", default="/usr/share/unicode", help="folder of the Unihan files")
    parser.add_argument("--st-characters", default="/usr/share/opencc/STCharacters.ocd2",
                        help="OpenCC STCharacters, .ocd2 or text")
    parser.add_argument("--out", default=HERE, help="folder to write the tables to")
    args = parser.parse_args()

    mappings, unicode_version = read_unihan(args.unihan, "Unihan_OtherMappings.txt", {"kGB0"})
    characters = {int(fields["kGB0"]): character for character, fields in mappings.items()}
    reading_fields, _ = read_unihan(args.unihan, "Unihan_Readings.txt", set(READING_FIELDS))
    readings = {code: readings_of(reading_fields[characters[code]], READING_FIELDS) for code in LEVEL1}

    assigned = derive_level1(characters, readings)
    level2 = {}
    for code in LEVEL2:
        reading = mainland_reading(reading_fields[characters[code]])
        if reading:
            level2[code] = reading
    check_pinyin(assigned, level2)
    pairs = traditional_pairs(load_st_characters(args.st_characters))

    write_pinyin(os.path.join(args.out, "PinyinTable.inc"), assigned, level2, unicode_version)
    write_traditional(os.path.join(args.out, "TraditionalTable.inc"), pairs, "OpenCC STCharacters")
    write_sources(os.path.join(args.out, "SOURCES"), unicode_version, args.st_characters, len(level2))
    print("level 1: %d runs; level 2: %d of %d codes; traditional: %d pairs" %
          (len(level1_runs(assigned)), len(level2), len(LEVEL2), len(pairs)))


if __name__ == "__main__":
    main()
