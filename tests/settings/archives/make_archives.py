#!/usr/bin/env python3
"""Writes the broken archives that tst_gamecharset and the end-to-end test read: each holds the charset
member written in a way that a cut download, a copy or a fuzzer leaves it. Run in this folder."""
import bz2
import struct
import zipfile
import zlib

MEMBER = b"gfx/2d/bigchars.tga"


def charset_tga(side):
    """An uncompressed 32-bit TGA of side x side, a white dot in each cell."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, side, side, 32, 0x28)
    cell = side // 16
    pixels = bytearray(side * side * 4)
    for y in range(0, side, cell):
        for x in range(0, side, cell):
            pixels[(y * side + x) * 4:(y * side + x) * 4 + 4] = b"\xff\xff\xff\xff"
    return header + bytes(pixels)


def archive(method, stored, size, crc):
    """One member as the directory states it (method, sizes, checksum), whatever its data really is."""
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0, crc, len(stored), size,
                        len(MEMBER), 0) + MEMBER
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0, crc, len(stored),
                          size, len(MEMBER), 0, 0, 0, 0, 0, 0) + MEMBER
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central), len(local) + len(stored), 0)
    return local + stored + central + end


def deflated(data):
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    return compressor.compress(data) + compressor.flush()


tga = charset_tga(256)
crc = zlib.crc32(tga)
# A bzip2 member cut short, 176 bytes in all: a bzip2 reader loops on it for ever.
with open("bzip2-cut.pk3", "wb") as f:
    f.write(archive(12, bz2.compress(tga)[:40], len(tga), crc))
# A whole bzip2 member: the engine reads none.
with open("bzip2-whole.pk3", "wb") as f:
    f.write(archive(12, bz2.compress(tga), len(tga), crc))
# A deflated member cut short, its sizes stated whole.
with open("deflate-cut.pk3", "wb") as f:
    f.write(archive(8, deflated(tga)[:200], len(tga), crc))
# A deflated member whose checksum is wrong.
with open("deflate-crc.pk3", "wb") as f:
    f.write(archive(8, deflated(tga), len(tga), crc ^ 1))
# A stored member whose data runs short of its stated size.
with open("stored-cut.pk3", "wb") as f:
    f.write(archive(0, tga[:1000], len(tga), crc))
# A member of a method no zip reader here knows (LZMA).
with open("lzma.pk3", "wb") as f:
    f.write(archive(14, b"\x00" * 64, len(tga), crc))
# A whole archive whose charset is the game's size but holds only its header, or is cut at 1,000 bytes.
for name, data in (("header-only.pk3", tga[:18]), ("cut-1000.pk3", tga[:1000])):
    with open(name, "wb") as f:
        f.write(archive(8, deflated(data), len(data), zlib.crc32(data)))
# A map archive of 100 members without the charset, as players keep hundreds of.
with zipfile.ZipFile("map.pk3", "w", zipfile.ZIP_DEFLATED) as maps:
    for i in range(100):
        maps.writestr(f"textures/map/t{i:03}.tga", b"")
