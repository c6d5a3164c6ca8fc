# Draws the panel's 32x32 header icon: a monitor showing a shaded sphere, with a quality gauge.
import math, struct, zlib
W = H = 32
px = [[(0, 0, 0, 0)] * W for _ in range(H)]
def put(x, y, c):
    if 0 <= x < W and 0 <= y < H: px[y][x] = c
# monitor frame and screen
for y in range(3, 23):
    for x in range(2, 30):
        edge = x in (2, 29) or y in (3, 22)
        put(x, y, (60, 64, 72, 255) if edge else (28, 38, 58, 255))
# stand
for y in range(23, 27):
    for x in range(14, 18): put(x, y, (60, 64, 72, 255))
for x in range(9, 23): put(x, 27, (60, 64, 72, 255))
# lit sphere on the screen
cx, cy, r = 12.5, 12.5, 6.5
lx, ly, lz = -0.5, -0.6, 0.62
for y in range(4, 22):
    for x in range(3, 29):
        dx, dy = (x - cx) / r, (y - cy) / r
        d = dx * dx + dy * dy
        if d <= 1.0:
            dz = math.sqrt(1 - d)
            s = max(0.0, dx * lx + dy * ly + dz * lz)
            spec = s ** 24
            c = (int(min(255, 25 + 45 * s + 220 * spec)), int(min(255, 80 + 110 * s + 200 * spec)),
                 int(min(255, 130 + 110 * s + 200 * spec)), 255)
            put(x, y, c)
# quality gauge: three bars rising on the right
for i, h in enumerate((4, 8, 12)):
    x0 = 21 + i * 3
    for y in range(20 - h, 20):
        for x in range(x0, x0 + 2):
            put(x, y, (120, 200, 90, 255) if i < 2 else (240, 190, 60, 255))
raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *c) for c in row) for row in px)
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
open(__import__("sys").argv[1] if len(__import__("sys").argv) > 1 else "resources/icons/I_VisQualityMgtHdr.png", "wb").write(png)
